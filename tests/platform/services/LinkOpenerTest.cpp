/*
 * Checks which links may be opened: http and https with a host and without spaces or control
 * characters. RecordingLinkOpener notes its decisions and starts nothing, and checkLink must agree
 * with it on each case.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/services/LinkOpener.h"

namespace platform {
namespace {

struct LinkCase {
    std::string url;
    bool opens;
    std::string reason;  // part of the refusal
};

TEST(LinkOpener, OnlyCleanHttpAndHttpsLinksOpen) {
    const LinkCase cases[] = {
        {"https://example.org/game?lang=en", true, ""},
        {"http://example.org", true, ""},
        {"HTTPS://EXAMPLE.ORG/", true, ""},
        {"ftp://example.org/file", false, "only http and https"},
        {"javascript:alert(1)", false, "only http and https"},
        {"file:///etc/passwd", false, "only http and https"},
        {"example.org", false, "only http and https"},
        {"", false, "empty"},
        {"https://", false, "no host"},
        {"http:///path", false, "no host"},
        {"https://example.org/\nrm -rf", false, "control character at position 20"},
        {std::string("https://exa\0mple.org", 20), false, "control character"},
        {"https://example.org/\x7f", false, "control character"},
        {"https://example.org/a b", false, "space"},
    };
    RecordingLinkOpener opener;
    int opened = 0;
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.url);
        Status s = opener.open(c.url);
        EXPECT_EQ(s.ok(), c.opens) << s.reason();
        if (c.opens) ++opened;
        else EXPECT_NE(s.reason().find(c.reason), std::string::npos) << s.reason();
        EXPECT_EQ(checkLink(c.url).ok(), c.opens);
    }
    // Guards the front() call below, which needs at least one opened link.
    ASSERT_EQ(opener.opened().size(), static_cast<std::size_t>(opened));
    EXPECT_EQ(opener.opened().front(), "https://example.org/game?lang=en");
    // Each link lands in one list or the other: 14 cases less 3 opened leave 11 refused.
    EXPECT_EQ(opener.refused().size(), std::size(cases) - opened);
}

TEST(XdgLinkOpener, RefusesBeforeStartingAnything) {
    XdgLinkOpener opener;
    // This opener hands links to the system, so the test gives it only one that must be refused.
    Status s = opener.open("javascript:alert(1)");
    ASSERT_FALSE(s);
    EXPECT_NE(s.reason().find("only http and https"), std::string::npos);
}

}  // namespace
}  // namespace platform
