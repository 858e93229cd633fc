/*
 * Sends key events through a stage, reads the answers back from the key table, then checks the
 * test mode switch. KeyWorld gives the stage and the engine the same root clip, and its Press and
 * Release both post and dispatch, so a test can ask isDown straight afterwards. The table needs
 * the stage from InstallKeys before it can hear a press, which is why tests that press keys
 * install first. The switch tests press nothing and look at named clips under the root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/ui/Keys.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace {

// Engine is declared above Keys because Keys is built from it and members are initialised in
// declaration order.
struct KeyWorld {
    engine::Engine Engine;
    std::shared_ptr<platform::Stage> Stage = std::make_shared<platform::Stage>();
    engine::ClipPtr Root = std::make_shared<platform::Clip>();
    engine::Key Keys{Engine};

    KeyWorld() {
        Root->setName("root");
        Engine.Root = Root;
        Stage->setRoot(Root);
    }
    void Press(int code) {
        Stage->postKeyDown(code);
        Stage->dispatchInput();
    }
    void Release(int code) {
        Stage->postKeyUp(code);
        Stage->dispatchInput();
    }
};

}  // namespace

TEST(Keys, EscapeIsDownAfterItsPressAndUpAfterItsRelease) {
    KeyWorld world;
    world.Keys.InstallKeys(*world.Stage);
    EXPECT_TRUE(world.Keys.KeysInstalled);
    EXPECT_FALSE(world.Keys.isDown(engine::Key::ESCAPE));
    world.Press(27);
    EXPECT_TRUE(world.Keys.isDown(27));
    world.Release(27);
    EXPECT_FALSE(world.Keys.isDown(27));
    EXPECT_TRUE(world.Engine.HaltReasons().empty());
}

TEST(Keys, AnotherListenerOnTheStageHearsTheSameEscape) {
    KeyWorld world;
    int backKeys = 0;
    // This listener is added before the table's own, so the test fails if InstallKeys displaces
    // it.
    world.Stage->addEventListener(platform::EventType::KeyDown, [&](platform::Event& e) {
        if (e.keyCode == 27) ++backKeys;
    });
    world.Keys.InstallKeys(*world.Stage);
    world.Press(27);
    EXPECT_EQ(backKeys, 1);
    EXPECT_TRUE(world.Keys.isDown(27));
}

TEST(Keys, CodesBeyondTheTableGetAnEntryWhenPressed) {
    KeyWorld world;
    world.Keys.InstallKeys(*world.Stage);
    EXPECT_EQ(world.Keys.KeyStates.size(), 257u);
    // 300 lies outside the 257 entries made at installation, so asking must answer false until the
    // press adds an entry.
    EXPECT_FALSE(world.Keys.isDown(300));
    world.Press(300);
    EXPECT_TRUE(world.Keys.isDown(300));
}

// Engine start installs the table; a frame script that asks before that hears no key and the game
// goes on.
TEST(Keys, AskingBeforeInstallingAnswersFalseWithATrace) {
    KeyWorld world;
    EXPECT_FALSE(world.Keys.isDown(27));
    EXPECT_TRUE(world.Engine.HaltReasons().empty());
    EXPECT_EQ(world.Root->alpha(), 1);
    // Contains looks for this exact text, so rewording the trace breaks the test.
    EXPECT_TRUE(world.Engine.MemoryTraceSink()->Contains("isDown(27) asked before the keys were installed"));
    world.Keys.InstallKeys(*world.Stage);
    world.Press(27);
    EXPECT_TRUE(world.Keys.isDown(27));
}

TEST(Keys, RemovedKeysNoLongerListenAndCanBeInstalledAgain) {
    KeyWorld world;
    world.Keys.InstallKeys(*world.Stage);
    world.Keys.RemoveKeys();
    EXPECT_FALSE(world.Keys.KeysInstalled);
    // The question is about the whole stage, so it works only because this test adds no other
    // KeyDown listener.
    EXPECT_FALSE(world.Stage->hasEventListener(platform::EventType::KeyDown));
    world.Keys.InstallKeys(*world.Stage);
    world.Press(65);
    EXPECT_TRUE(world.Keys.isDown(65));
}

TEST(Keys, TheInteractionServiceKeepsOneTable) {
    engine::Engine engine;
    auto ui = std::make_unique<engine::UiService>();
    // The pointer is taken before the move, since ui is null afterwards and the engine owns the
    // service.
    engine::UiService* service = ui.get();
    engine.UseUi(std::move(ui));
    EXPECT_EQ(&service->Keyboard(), &service->Keyboard());
}

// The name becomes the ending of the generated test's name, so it may hold only letters, digits
// and underscores and must differ between cases.
struct TestModeCase {
    const char* name;
    bool withCurtain;
};

class TestModeSwitch : public ::testing::TestWithParam<TestModeCase> {};

TEST_P(TestModeSwitch, HidesTheBlackBackgroundAndCurtainWherePresentAndShowsThemAgain) {
    KeyWorld world;
    auto black = std::make_shared<platform::Clip>();
    black->setName("mcFondoNegro");
    world.Root->addChild(black);
    // Stays null in the case without a curtain, where SetTestMode must cope with a root that has
    // no mcCortina.
    std::shared_ptr<platform::Clip> curtain;
    if (GetParam().withCurtain) {
        curtain = std::make_shared<platform::Clip>();
        curtain->setName("mcCortina");
        world.Root->addChild(curtain);
    }
    engine::SetTestMode(world.Engine, true);
    EXPECT_TRUE(world.Engine.DebugView.TestMode);
    EXPECT_FALSE(black->visible());
    if (curtain) {
        EXPECT_FALSE(curtain->visible());
    }
    engine::SetTestMode(world.Engine, false);
    EXPECT_FALSE(world.Engine.DebugView.TestMode);
    EXPECT_TRUE(black->visible());
    if (curtain) {
        EXPECT_TRUE(curtain->visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Roots, TestModeSwitch,
                         ::testing::Values(TestModeCase{"WithCurtain", true}, TestModeCase{"WithoutCurtain", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TestModeSwitch, TheInteractionServiceAppliesTheSwitchToTheRoot) {
    engine::Engine engine;
    engine.Root = std::make_shared<platform::Clip>();
    auto black = std::make_shared<platform::Clip>();
    black->setName("mcFondoNegro");
    engine.Root->addChild(black);
    engine.UseUi(std::make_unique<engine::UiService>());
    // No stage or key table exists here: the switch needs just the service and the engine's root.
    engine.Ui().ApplyTestMode(true);
    EXPECT_TRUE(engine.DebugView.TestMode);
    EXPECT_FALSE(black->visible());
}
