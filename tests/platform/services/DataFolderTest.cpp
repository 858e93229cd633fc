#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/services/DataFolder.h"

namespace {

// A test program runs from the build tree: no data is installed beside it, so the folder is the one
// the build was configured with, unless the environment names another.
TEST(DataFolder, TheEnvironmentNamesItElseTheConfiguredFolderServesTheBuildTree) {
    unsetenv("ADV_DATA_DIR");
    const std::filesystem::path configured = platform::dataFolder();
    EXPECT_TRUE(std::filesystem::is_regular_file(configured / "main" / "main.json")) << configured;
    EXPECT_TRUE(std::filesystem::is_regular_file(configured / "sounds.json")) << configured;

    setenv("ADV_DATA_DIR", "/somewhere/else", 1);
    EXPECT_EQ(platform::dataFolder(), std::filesystem::path("/somewhere/else"));
    setenv("ADV_DATA_DIR", "", 1);
    EXPECT_EQ(platform::dataFolder(), configured);
    unsetenv("ADV_DATA_DIR");
}

}  // namespace
