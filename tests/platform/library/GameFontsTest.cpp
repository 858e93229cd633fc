#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/DataFolder.h"

namespace platform {
namespace {

void collectFonts(const nlohmann::json& j, std::set<std::string>& fonts) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "font" && it.value().is_string()) fonts.insert(it.value().get<std::string>());
            collectFonts(it.value(), fonts);
        }
    } else if (j.is_array()) {
        for (const auto& item : j) collectFonts(item, fonts);
    }
}

// The browser page packs only the sans faces (frontends/web/WebPage.cmake): a text of the game in
// another family would be measured and drawn with a font the page does not have.
TEST(GameFonts, EveryTextOfTheGameIsInTheFamilyThePagePacks) {
    std::set<std::string> fonts;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dataFolder())) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        collectFonts(nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true), fonts);
        ++files;
    }
    EXPECT_GT(files, 10);
    fonts.erase("sans");
    EXPECT_TRUE(fonts.empty()) << "families besides sans: " << *fonts.begin() << "; pack their fonts in the page";
}

}  // namespace
}  // namespace platform
