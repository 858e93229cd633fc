/*
 * Checks the web links the shell opens and how it adapts the menu clips to a brand. The link tests
 * build a Links world, which fills the shell's configuration with fixed hosts and names, call an
 * opener through a member pointer and compare the addresses kept by the recording double. The clip
 * tests hang named clips under the root before the shell runs, because they read the visibility or
 * frame it leaves on them. Worlds are built inside the tests, so one test's changes do not reach
 * another.
 */
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "shell/Presentation.h"

using shelltest::ShellWorld;

namespace {

TEST(EncodeQueryValue, EveryBlankBecomesPlusAndTheRestIsPercentEncoded) {
    // The fourth text holds the two UTF-8 bytes of an accented e and becomes %C3%A9, so encoding
    // goes byte by byte. In the last row the marks - _ . ~ pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"Kelvory Games", "Kelvory+Games"},
        {"Kelvory Games Studio", "Kelvory+Games+Studio"},
        {"a&b=c", "a%26b%3Dc"},
        {"n\xC3\xA9", "n%C3%A9"},
        {"plain-name_1.0~", "plain-name_1.0~"},
    };
    for (const auto& [text, encoded] : cases) EXPECT_EQ(shell::EncodeQueryValue(text), encoded) << text;
}

TEST(StorePackageId, NumberSegmentsGetALetterInFront) {
    // Only a segment made wholly of digits gets the letter: "7" becomes "A7", while "3d" stays. An
    // empty segment between two dots becomes a bare "A", and an id without dots counts as one
    // segment.
    const std::pair<const char*, const char*> cases[] = {
        {"app.demo.7", "pre.app.demo.A7"},
        {"app.3d", "pre.app.3d"},
        {"app..x", "pre.app.A.x"},
        {"12", "pre.A12"},
    };
    for (const auto& [id, package] : cases) EXPECT_EQ(shell::StorePackageId("pre.", id), package) << id;
}

// A world with the links of a brand and a language, recorded by the link opener's test double.
struct Links {
    ShellWorld w;
    Links(const std::string& brand, const std::string& language, bool installed = true) {
        // A reference, so the assignments below land in the shell's own configuration and not in a
        // copy.
        engine::MainConfig& c = w.Shell->Config();
        c.GameServer = brand;
        c.Language = language;
        c.IsMobileApp = installed;
        c.FirstTopLevelDomain = "com";
        c.SecondTopLevelDomain = "net";
        c.SocialPageId = "12345";
        c.SocialHost = "social.test";
        c.ShortVideoHost = "video.test";
        c.PhotoHost = "photo.test";
        c.StoreHost = "store.test";
        c.StorePackagePrefix = "pre.";
        c.PhotoHandle = "kelvorygames";
        c.SocialPageName = "Kelvory Games Studio";
        // The id ends in a number segment, so the expected store addresses also go through the
        // letter rule: app.demo.7 turns into pre.app.demo.A7.
        w.Platform->system.appId = "app.demo.7";
    }
    // Returns everything recorded since the world was built, not only the links of this call. An
    // exact comparison therefore needs a fresh Links or a first call.
    std::vector<std::string> Open(void (shell::ShellService::*open)()) {
        (w.Shell->*open)();
        return w.Platform->recordingLinks()->opened();
    }
};

using Opener = void (shell::ShellService::*)();
using Urls = std::vector<std::string>;

// Each row names a brand, a language, an opener and the full list of addresses expected. The
// "Klingon" row shows that an unknown language falls back to hl=en, and the "Italiano" row that
// the privacy path can be the general one where Spanish has its own.
TEST(BrandLinks, EachLinkOfEachBrandAndLanguage) {
    struct Case {
        const char* brand;
        const char* language;
        Opener open;
        Urls opened;
    };
    const Case cases[] = {
        {"kelvory", "English", &shell::ShellService::OpenBrandHome, {"http://www.kelvory.com"}},
        {"ashpine", "English", &shell::ShellService::OpenBrandHome, {"http://www.ashpine.net"}},
        {"kelvory", "English", &shell::ShellService::OpenSocialPage, {"https://social.test/12345"}},
        {"brightfen", "English", &shell::ShellService::OpenSocialPage, {"https://social.test/brightfengames"}},
        {"ashpine", "English", &shell::ShellService::OpenShortVideoPage, {"https://video.test/@ashpine_games"}},
        {"kelvory", "Portugues", &shell::ShellService::OpenPhotoPage, {"https://photo.test/kelvorygames/?hl=pt"}},
        {"kelvory", "Portugues", &shell::ShellService::OpenStorePage,
         {"https://store.test/store/apps/details?id=pre.app.demo.A7&hl=pt"}},
        {"kelvory", "Klingon", &shell::ShellService::OpenStorePage,
         {"https://store.test/store/apps/details?id=pre.app.demo.A7&hl=en"}},
        {"kelvory", "Frances", &shell::ShellService::OpenMakerPage,
         {"https://store.test/store/apps/developer?id=Kelvory+Games+Studio&hl=fr"}},
        {"kelvory", "Spanish", &shell::ShellService::OpenPrivacyPolicy,
         {"https://www.kelvory.com/politica-de-privacidad/"}},
        {"wrenlocks", "Italiano", &shell::ShellService::OpenPrivacyPolicy, {"https://www.wrenlocks.com/privacypolicy/"}},
        // Brands without a handle open nothing.
        {"brightfen", "English", &shell::ShellService::OpenShortVideoPage, {}},
        {"wrenlocks", "English", &shell::ShellService::OpenSocialPage, {}},
        {"wrenlocks", "English", &shell::ShellService::OpenShortVideoPage, {}},
    };
    for (const Case& c : cases) {
        // A new world for each row keeps the recorded links of earlier rows out of this one's
        // list.
        Links l(c.brand, c.language);
        // The empty check guards the index, since rows that expect no link have no first element
        // to print.
        EXPECT_EQ(l.Open(c.open), c.opened) << c.brand << " " << c.language << " " << (c.opened.empty() ? "" : c.opened[0]);
    }
}

// With IsMobileApp false the same opener that leads to the store's developer page goes to the
// brand's home address instead.
TEST(BrandLinks, MoreGamesOutsideTheInstalledAppIsTheBrandHome) {
    Links l("kelvory", "English", false);
    EXPECT_EQ(l.Open(&shell::ShellService::OpenMakerPage), Urls{"http://www.kelvory.com"});
}

TEST(BrandLinks, MoreGamesWithoutAMakerNameOpensNothingAndSaysWhy) {
    Links l("kelvory", "English");
    // The name is cleared after the world is complete, so the opener must read the configuration
    // at the moment of the call.
    l.w.Shell->Config().SocialPageName = "";
    EXPECT_TRUE(l.Open(&shell::ShellService::OpenMakerPage).empty());
    // An empty list alone would also fit a call that did nothing at all; the trace text shows that
    // the absent name was noticed.
    EXPECT_TRUE(l.w.E.MemoryTraceSink()->Contains("no more-games page"));
}

TEST(BrandLinks, TheShortVideoPageTurnsTheStageUprightOnLeaving) {
    Links l("kelvory", "English");
    l.Open(&shell::ShellService::OpenShortVideoPage);
    // Only the pending request is checked here, not the turning of the stage itself.
    EXPECT_TRUE(l.w.E.OrientationResetPending);
}

TEST(BrandLinks, ARefusedLinkIsTraced) {
    Links l("kelvory", "English");
    l.w.Shell->Config().PhotoHandle = "bad handle\n";
    l.w.Shell->Config().PhotoHost = "photo test";  // a blank the opener refuses
    l.Open(&shell::ShellService::OpenPhotoPage);
    EXPECT_TRUE(l.w.Platform->recordingLinks()->opened().empty());
    EXPECT_TRUE(l.w.E.MemoryTraceSink()->Contains("LINK refused"));
}

// The link table above expects no social or short-video page for this brand, so those buttons go,
// while the photo and rating buttons stay.
TEST(BrandPresentation, ButtonsOfPagesTheBrandLacksAreHidden) {
    Links l("wrenlocks", "English");
    engine::ClipPtr menu = shelltest::AddClip(l.w.Root, "mcPresentation");
    // AddClip makes clips visible by default, so a hidden one can only be the shell's doing.
    for (const char* name : {"mcBotonFacebook", "mcFacebookIntro", "mcTikTok", "mcBotonInstagram", "mcRateIntro"})
        shelltest::AddClip(menu, name);
    l.w.Shell->ApplyBrandPresentation();
    EXPECT_FALSE(engine::ChildNamed(menu, "mcBotonFacebook")->visible());
    EXPECT_FALSE(engine::ChildNamed(menu, "mcFacebookIntro")->visible());
    EXPECT_FALSE(engine::ChildNamed(menu, "mcTikTok")->visible());
    EXPECT_TRUE(engine::ChildNamed(menu, "mcBotonInstagram")->visible());
    EXPECT_TRUE(engine::ChildNamed(menu, "mcRateIntro")->visible());
}

TEST(BrandPresentation, OutsideTheInstalledAppTheRateAndMoreGamesControlsAreHidden) {
    // This brand has its pages, so the hiding checked below comes from the false installed flag
    // and not from the brand.
    Links l("kelvory", "English", false);
    engine::ClipPtr menu = shelltest::AddClip(l.w.Root, "mcPresentation");
    for (const char* name : {"mcRateIntro", "mcMoreGames", "mcCalificanosClaroTexto"}) shelltest::AddClip(menu, name);
    l.w.Shell->ApplyBrandPresentation();
    for (const char* name : {"mcRateIntro", "mcMoreGames", "mcCalificanosClaroTexto"})
        EXPECT_FALSE(engine::ChildNamed(menu, name)->visible()) << name;
}

TEST(BrandPresentation, TheSiteButtonShowsTheBrandsFrame) {
    Links l("ashpine", "English");
    engine::ClipPtr menu = shelltest::AddClip(l.w.Root, "mcPresentation");
    engine::ClipPtr site = shelltest::AddClip(menu, "mcSiteButton");
    engine::ClipPtr link = shelltest::AddClip(site, "mcTessalyLink", true, 4);
    link->addLabel("kelvory", 1);
    // The brand's label sits on frame 2, so stopping there shows that the frame was chosen by the
    // brand's name.
    link->addLabel("ashpine", 2);
    // Starts hidden, so that finding it visible afterwards proves the shell showed it.
    engine::ClipPtr logo = shelltest::AddClip(link, "mcLogo", false);
    l.w.Shell->ApplyBrandPresentation();
    EXPECT_EQ(link->currentFrame(), 2);
    EXPECT_TRUE(logo->visible());
}

}  // namespace

namespace {

TEST(BrandPresentation, TheOptionsScreenHidesTheShortVideoButtonOfABrandWithoutOne) {
    Links l("brightfen", "English");
    // ShellWorld has already made this clip. The lookup returns a general display object, and the
    // cast is needed because AddClip takes a clip as parent.
    engine::ClipPtr options = std::dynamic_pointer_cast<platform::Clip>(engine::ChildNamed(l.w.Root, "mcExit"));
    engine::ClipPtr video = shelltest::AddClip(options, "mcTikTok");
    engine::ClipPtr social = shelltest::AddClip(options, "mcFacebook");
    // The options screen is adapted on entering the game frame; the test does not call
    // ApplyBrandPresentation itself.
    l.w.Shell->OnTitleFrame(7);
    EXPECT_FALSE(video->visible());
    EXPECT_TRUE(social->visible());
}

}  // namespace
