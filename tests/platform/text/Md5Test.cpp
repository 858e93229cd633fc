#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/text/Md5.h"

namespace platform {
namespace {

// Known digests (RFC 1321's suite, the lengths about the 64-byte blocks' padding, UTF-8 texts),
// which the page's test checks its own digest against too.
nlohmann::json KnownDigests() {
    std::ifstream in(ADV_TEST_FIXTURES "/text/md5.json");
    return nlohmann::json::parse(in);
}

std::string TextOf(const nlohmann::json& c) {
    std::string text;
    for (int n = c.value("times", 1); n > 0; --n) text += c.at("text").get<std::string>();
    return text;
}

TEST(Md5, TheDesktopsAndThePagesDigestGiveTheKnownDigests) {
    const nlohmann::json cases = KnownDigests();
    ASSERT_GE(cases.size(), 10u);
    for (const nlohmann::json& c : cases) {
        const std::string text = TextOf(c);
        EXPECT_EQ(md5Hex(text), c.at("md5").get<std::string>()) << text.size() << " bytes";
        EXPECT_EQ(pageMd5Hex(text), c.at("md5").get<std::string>()) << text.size() << " bytes";
    }
}

// Every byte value, at every length about a block's padding: the page's digest is libcrypto's.
TEST(Md5, ThePagesDigestIsLibcryptosOverEveryByte) {
    std::string bytes;
    for (int n = 0; n < 300; ++n) {
        EXPECT_EQ(pageMd5Hex(bytes), md5Hex(bytes)) << n << " bytes";
        bytes += static_cast<char>((n * 37 + 11) & 0xFF);
    }
}

}  // namespace
}  // namespace platform
