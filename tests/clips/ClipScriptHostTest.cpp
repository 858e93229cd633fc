/*
 * Checks what the frame actions of library clips do to the engine's tasks and to the clips
 * themselves, and how a popup is painted. The clip tests build a ClipWorld, start a play or make a
 * clip, and then move time on by hand with advance and Flush, since queued frame actions run only
 * when the queue is flushed. The popup tests need no engine: they paint a hand-made popup with
 * ShowPopup and read back its shapes, filters and colours. Several tests set RestoringGame to
 * check that loading a save is not disturbed by the clips' own actions.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "clips/ClipScriptHost.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/LanguageEntry.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/tasks/ItemTasks.h"
#include "engine/ui/PopupRecords.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/library/ClipLibrary.h"
#include "platform/library/SyncCheck.h"

namespace {

// "Abre" runs from frame 2 to 6 and is marked as sync, while "Cierra" (7 to 9) is not; the
// SyncCheck test relies on that difference. mcPopUpFrames has the same action as mcTextoIdioma but
// no language labels.
const char* kLibrary = R"({ "symbols": {
  "mcPuertaGraph": { "template": "prop", "size": [60, 100],
    "labels": { "Normal": 1, "Abre": { "frames": [2, 6], "sync": true }, "Cierra": [7, 9] } },
  "mcTextoIdioma": { "frames": 3, "labels": { "Spanish": 1, "English": 2, "Frances": 3 },
    "actions": { "1": "languageFrame" } },
  "mcPopUpFrames": { "frames": 2, "actions": { "1": "languageFrame" } },
  "mcPreloader": { "frames": 2, "actions": { "1": { "call": "LoadingProgress" }, "2": { "call": "PreloaderTick" } } }
} })";

// Needed after each jump, advance or new clip whose frame actions a test wants to see carried out.
void Flush() { platform::FrameActionQueue::current().flush(); }

// Plays the clip on until it stops or `frames` ticks have passed.
void Advance(const engine::ClipPtr& clip, int frames) {
    // The flush inside the loop lets a stop on the frame just reached take effect before the next
    // tick; without it the clip would run past its sync frame.
    for (int n = 0; n < frames && clip->isPlaying(); ++n) {
        clip->advance();
        Flush();
    }
}

// An engine with a door item whose drawing comes from the library, and the library bound to it.
struct ClipWorld {
    // Declared before Host, whose initializer takes a reference to it.
    engine::Engine E;
    platform::ClipLibrary Library;
    clips::ClipScriptHost Host{E};
    engine::Item* Door = nullptr;
    engine::Friend* Sequence = nullptr;
    engine::ClipPtr Drawing;

    // Builds the tree Root, mcCuartoLaguna, mcPuerta, mcGraph. Drawing is the innermost clip, the
    // one with the labels, while the item is made from mcPuerta around it.
    ClipWorld() {
        Library.loadText("test.json", kLibrary);
        // The host is set before the first clip is made, so that the clip's frame actions have
        // somewhere to go.
        Library.setHost(&Host);
        E.Root = std::make_shared<platform::Clip>(1);
        auto roomClip = std::make_shared<platform::Clip>(1);
        roomClip->setName("mcCuartoLaguna");
        E.Root->addChild(roomClip);
        E.CreateDummyRecords();
        E.curScene = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", roomClip));
        auto door = std::make_shared<platform::Clip>(1);
        door->setName("mcPuerta");
        Drawing = Library.instantiateClip("mcPuertaGraph");
        Drawing->setName("mcGraph");
        door->addChild(Drawing);
        roomClip->addChild(door);
        // Runs what the new drawing queued on its first frame, so that nothing left over from the
        // setup mixes with a test's own steps.
        Flush();
        Door = E.AddItem(door, "PUERTA", "W");
        Sequence = Door->AddSequence("mouse_puerta", "", "");
        engine::RegisterItemTasks(E);
        E.Storage().BuildItemIndexText();
    }

    // Starts a play of the door's drawing as a task of Sequence. The flow's state is set by hand
    // because the test calls Start itself; the flush then runs the actions of the frame the play
    // landed on.
    engine::Task* StartPlay(const std::string& label, const std::string& mode) {
        engine::Task* task = Sequence->AddAction("ABRE", "ITEM", "GOTOANDPLAY", engine::Value(""), "");
        task->ItemName = "PUERTA";
        task->FrameLabel = label;
        task->SyncMode = mode;
        E.curFlowFriend = Sequence;
        Sequence->State = 1;
        task->Start();
        Flush();
        return task;
    }
};

// From frame 2 the clip needs four ticks to reach frame 6. The limit of 10 leaves room to run on,
// so the frame check proves that the clip really stopped there.
TEST(SyncFrames, TheEndOfASyncStretchCompletesTheRunningTask) {
    ClipWorld w;
    engine::Task* task = w.StartPlay("Abre", "SYNC");
    EXPECT_EQ(task->State, engine::TaskState::Running);
    Advance(w.Drawing, 10);
    EXPECT_EQ(task->State, engine::TaskState::Done);  // no footprint, so no refresh follows
    EXPECT_EQ(w.Drawing->currentFrame(), 6);
    EXPECT_FALSE(w.Drawing->isPlaying());
}

// Five ticks are enough to reach the sync frame, four ticks from the start, yet the task must not
// be completed by it.
TEST(SyncFrames, NothingHappensWhileASaveIsRestored) {
    ClipWorld w;
    engine::Task* task = w.StartPlay("Abre", "SYNC");
    w.E.RestoringGame = true;
    Advance(w.Drawing, 5);
    EXPECT_EQ(task->State, engine::TaskState::Running);
}

// The same two jumps are made with the flag on and then off. The second half shows that the stop
// on "Normal" does work, so the first half cannot pass merely because the clip has no stop.
TEST(SyncFrames, ClipsKeepTheirRestoredFramesWhileASaveIsRestored) {
    ClipWorld w;
    w.E.RestoringGame = true;
    w.Drawing->gotoAndStop(3);
    w.Drawing->gotoAndPlay("Normal");  // its frame says stop
    Flush();
    EXPECT_TRUE(w.Drawing->isPlaying()) << "a restored play state is not undone by the clip's own stop";
    w.E.RestoringGame = false;
    w.Drawing->gotoAndStop(3);
    w.Drawing->gotoAndPlay("Normal");
    Flush();
    EXPECT_FALSE(w.Drawing->isPlaying());
}

// The task does not wait for the drawing: it is Done before a single tick. The sync frame must
// still stop the clip at 6 and leave the finished task as it is.
TEST(SyncFrames, AnAsyncPlayIsDoneAtOnceAndItsClipStopsAtTheSyncFrame) {
    ClipWorld w;
    engine::Task* task = w.StartPlay("Abre", "ASYNC");
    EXPECT_EQ(task->State, engine::TaskState::Done);
    w.E.NewVersion = 1;  // a later frame than the start
    Advance(w.Drawing, 10);
    EXPECT_EQ(w.Drawing->currentFrame(), 6);
    EXPECT_FALSE(w.Drawing->isPlaying());
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

// Every frame action but the main class's named scripts is skipped while a save is restored.
TEST(SyncFrames, FrameActionsDoNothingWhileASaveIsRestored) {
    struct Case {
        const char* what;
        std::function<void(ClipWorld&, const engine::ClipPtr& text)> act;
    };
    // Each entry calls one action directly, so the check does not depend on a clip happening to
    // reach the right frame.
    const Case cases[] = {
        {"sync end", [](ClipWorld& w, const engine::ClipPtr&) { w.Host.syncEnd(*w.Drawing); }},
        {"sync frame reached", [](ClipWorld& w, const engine::ClipPtr&) { w.E.SyncFrameReached(w.Drawing); }},
        {"walk cycle", [](ClipWorld& w, const engine::ClipPtr&) { w.Host.playWalk(*w.Drawing, "Lateral"); }},
        {"language frame", [](ClipWorld& w, const engine::ClipPtr& text) { w.Host.languageFrame(*text); }},
        {"sound", [](ClipWorld& w, const engine::ClipPtr&) { w.Host.playSound(*w.Drawing, "sndPuerta"); }},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps one action's effects out of the next.
        ClipWorld w;
        engine::Task* task = w.StartPlay("Abre", "SYNC");
        w.Host.LanguageName = [] { return std::string("Frances"); };
        engine::ClipPtr text = w.Library.instantiateClip("mcTextoIdioma");
        Flush();
        // The flush above has let the language action run for "Frances", whose label is frame 3.
        // Back on frame 1, the clip would show by moving that the action had run again.
        text->gotoAndStop(1);
        const int drawingFrame = w.Drawing->currentFrame();
        // Counted before the action, so that a single new trace line makes the case fail.
        const std::size_t traced = w.E.MemoryTraceSink()->Lines.size();
        w.E.RestoringGame = true;
        c.act(w, text);
        Flush();
        EXPECT_EQ(task->State, engine::TaskState::Running) << c.what;
        EXPECT_EQ(w.Drawing->currentFrame(), drawingFrame) << c.what;
        EXPECT_EQ(text->currentFrame(), 1) << c.what;
        EXPECT_EQ(w.E.MemoryTraceSink()->Lines.size(), traced) << c.what << ": nothing was asked of any service";
    }
}

struct LanguageCase {
    const char* symbol;
    const char* language;
    int frame;
};

class LanguageFrames : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageFrames, TextClipsShowTheirLanguageAndPopupsStayOnFrameOneForSpanishAndEnglish) {
    ClipWorld w;
    // Held as a string that the lambda copies, so the host's function owns the name it returns.
    std::string language = GetParam().language;
    // Set before the clip is made, because the action on frame 1 asks for the language in the
    // flush that follows.
    w.Host.LanguageName = [language] { return language; };
    engine::ClipPtr clip = w.Library.instantiateClip(GetParam().symbol);
    Flush();
    EXPECT_EQ(clip->currentFrame(), GetParam().frame);
    EXPECT_FALSE(clip->isPlaying());
}

// The text clip goes to the frame labelled with the language, so "Frances" gives 3. The popup clip
// knows just two frames: "Spanish" and "English" stay on 1, and "Aleman" goes to 2.
INSTANTIATE_TEST_SUITE_P(Cases, LanguageFrames,
                         ::testing::Values(LanguageCase{"mcTextoIdioma", "Frances", 3},
                                           LanguageCase{"mcTextoIdioma", "English", 2},
                                           LanguageCase{"mcPopUpFrames", "Spanish", 1},
                                           LanguageCase{"mcPopUpFrames", "English", 1},
                                           LanguageCase{"mcPopUpFrames", "Aleman", 2}));

// Making the clip runs frame 1 (progress 1), the first advance runs frame 2 (ticks 1), and the
// second wraps round to frame 1 again (progress 2).
TEST(NamedScripts, PreloaderFramesCallTheMainClassScripts) {
    ClipWorld w;
    int progress = 0, ticks = 0;
    w.Host.Scripts["LoadingProgress"] = [&progress] { ++progress; };
    w.Host.Scripts["PreloaderTick"] = [&ticks] { ++ticks; };
    engine::ClipPtr preloader = w.Library.instantiateClip("mcPreloader");
    Flush();
    preloader->advance();
    Flush();
    preloader->advance();
    Flush();
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(ticks, 1);
}

// Four plays go in and three problems come out, in the order of the plays: "Abre" ends on its sync
// frame and is not reported. The last line checks that the library is still bound to its host
// after the check.
TEST(SyncCheck, ReportsMissingLabelsAndStretchesWithoutSyncFrame) {
    ClipWorld w;
    std::vector<std::string> problems = platform::CheckSyncPlays(
        w.Library, {{"CUARTO_LAGUNA", "mcPuertaGraph", "Abre"},
                    {"CUARTO_LAGUNA", "mcPuertaGraph", "Cierra"},
                    {"CUARTO_LAGUNA", "mcPuertaGraph", "Rota"},
                    {"CUARTO_LAGUNA", "mcNoExiste", "Abre"}});
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("\"Cierra\": the stretch (frames 7 to 9) ends on no sync frame"), std::string::npos);
    EXPECT_NE(problems[1].find("\"Rota\": the clip has no such label"), std::string::npos);
    EXPECT_NE(problems[2].find("mcNoExiste \"Abre\": no such clip"), std::string::npos);
    EXPECT_EQ(w.Library.host(), &w.Host);
}

// A popup with its size reference, two drawing layers, the skin background and its text.
engine::ClipPtr MakePopup() {
    auto popup = std::make_shared<platform::Clip>(2);
    popup->setName("mcPopUp");
    auto add = [&popup](const std::string& name) {
        auto child = std::make_shared<platform::Clip>(1);
        child->setName(name);
        popup->addChild(child);
        return child;
    };
    // The size reference, 100 by 40 at (10, 20). The positions and sizes expected in the tests
    // below are worked out from these numbers.
    engine::ClipPtr bar = add("mcBarFondo2");
    bar->graphics().beginFill(0x000000);
    bar->graphics().drawRect(0, 0, 100, 40);
    bar->graphics().endFill();
    bar->setX(10);
    bar->setY(20);
    add("mc_globe_mcx");
    add("mc_globe_mcx2");
    add("mcFondoAshpine");
    auto text = std::make_shared<platform::TextField>();
    text->setName("txtPopUp");
    popup->addChild(text);
    return popup;
}

platform::Graphics& Layer(const engine::ClipPtr& popup, const char* name) {
    return engine::ChildClip(popup, name)->graphics();
}

platform::Rgb TextColor(const engine::ClipPtr& popup) {
    return engine::ChildNamed(popup, "txtPopUp")->asText()->format().color;
}

// The second identical call must not add a second glow to the text, hence exactly one filter after
// two shows.
TEST(PopupLooks, ShadowWithoutSkinHasNoBubbleAndAGlowAddedOnce) {
    engine::ClipPtr popup = MakePopup();
    clips::ShowPopup(popup, "A", true, true, false);
    clips::ShowPopup(popup, "A", true, true, false);
    EXPECT_TRUE(Layer(popup, "mc_globe_mcx").isEmpty());
    EXPECT_TRUE(Layer(popup, "mc_globe_mcx2").isEmpty());
    EXPECT_FALSE(engine::ChildNamed(popup, "mcFondoAshpine")->visible());
    EXPECT_EQ(TextColor(popup), 0xFFFFFFu);
    EXPECT_EQ(engine::ChildNamed(popup, "txtPopUp")->filters().size(), 1u);
}

// From the reference bar, the band keeps the width of 100, takes half of the height of 40, and
// lies 3 to the left and 3 down: x is 10 - 3 and y is 20 + 3.
TEST(PopupLooks, ShadowInTheSkinIsABlackBandHalfAsHigh) {
    engine::ClipPtr popup = MakePopup();
    clips::ShowPopup(popup, "A", false, true, true);
    const auto& shapes = Layer(popup, "mc_globe_mcx2").shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].fill.color, 0x000000u);
    EXPECT_DOUBLE_EQ(shapes[0].box.width, 100);
    EXPECT_DOUBLE_EQ(shapes[0].box.height, 20);
    EXPECT_DOUBLE_EQ(shapes[0].box.x, 7);
    EXPECT_DOUBLE_EQ(shapes[0].box.y, 23);
    EXPECT_EQ(TextColor(popup), 0xEFE5D7u);
}

// The skin's background is placed 3 to the left of the bar and 5 above it: 10 - 3 gives 7 and 20 -
// 5 gives 15.
TEST(PopupLooks, SkinWithoutShadowShowsTheSkinBackground) {
    engine::ClipPtr popup = MakePopup();
    clips::ShowPopup(popup, "B", true, false, true);
    engine::DisplayPtr back = engine::ChildNamed(popup, "mcFondoAshpine");
    EXPECT_TRUE(back->visible());
    EXPECT_DOUBLE_EQ(back->x(), 7);
    EXPECT_DOUBLE_EQ(back->y(), 15);
    EXPECT_EQ(TextColor(popup), 0xEFE5D7u);
}

// The rounded bubble is 4 wider than the bar, and its height is (40 + 4) * 0.95 = 41.8, compared
// with a tolerance because of the product. Background "A" gives the yellow and "B" the white.
TEST(PopupLooks, PlainBubbleIsPaleYellowForTheSpeakerAndWhiteOtherwise) {
    engine::ClipPtr popup = MakePopup();
    clips::ShowPopup(popup, "A", true, false, false);
    const auto& rounded = Layer(popup, "mc_globe_mcx").shapes();
    ASSERT_EQ(rounded.size(), 1u);
    EXPECT_EQ(rounded[0].fill.color, 0xFFFFCCu);
    EXPECT_DOUBLE_EQ(rounded[0].box.width, 104);
    EXPECT_NEAR(rounded[0].box.height, 44 * 0.95, 1e-9);
    EXPECT_EQ(TextColor(popup), 0x000000u);
    // Without rounding the other layer is used, so the show must also empty the layer that the
    // rounded bubble was drawn in.
    clips::ShowPopup(popup, "B", false, false, false);
    EXPECT_TRUE(Layer(popup, "mc_globe_mcx").isEmpty());
    const auto& square = Layer(popup, "mc_globe_mcx2").shapes();
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].fill.color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(square[0].line.thickness, 2);
}

// Each show sets the whole look: what the one before left (a caption's glow, the skin background)
// does not stay.
TEST(PopupLooks, EachShowSetsTheWholeLook) {
    struct Look {
        bool shadow, skin;
    };
    struct Case {
        Look first, then;
        std::size_t filters;
        bool skinBack;
        platform::Rgb color;
    };
    // What counts is the second look alone: the glow is there for shadow without skin, the skin
    // background for skin without shadow. With both, neither is there.
    const Case cases[] = {
        {{true, false}, {false, false}, 0, false, 0x000000},  // caption, then a panel
        {{true, false}, {true, true}, 0, false, 0xEFE5D7},    // caption, then a skin caption
        {{true, false}, {false, true}, 0, true, 0xEFE5D7},    // caption, then a skin panel
        {{false, true}, {false, false}, 0, false, 0x000000},  // skin panel, then a plain one
        {{false, true}, {true, false}, 1, false, 0xFFFFFF},   // skin panel, then a caption
        {{false, false}, {true, false}, 1, false, 0xFFFFFF},  // panel, then a caption
    };
    for (const Case& c : cases) {
        engine::ClipPtr popup = MakePopup();
        clips::ShowPopup(popup, "A", true, c.first.shadow, c.first.skin);
        clips::ShowPopup(popup, "A", true, c.then.shadow, c.then.skin);
        std::string label = std::to_string(c.first.shadow) + std::to_string(c.first.skin) + " then " +
                            std::to_string(c.then.shadow) + std::to_string(c.then.skin);
        EXPECT_EQ(engine::ChildNamed(popup, "txtPopUp")->filters().size(), c.filters) << label;
        EXPECT_EQ(engine::ChildNamed(popup, "mcFondoAshpine")->visible(), c.skinBack) << label;
        EXPECT_EQ(TextColor(popup), c.color) << label;
    }
}

// A game saved while a caption showed comes back with the caption's glow; the panel shown next
// carries none of it.
TEST(PopupLooks, PanelAfterARestoredCaptionHasNoGlow) {
    engine::ClipPtr popup = MakePopup();
    // Has the signature RestorePopup asks for, but ignores the last flag and paints without the
    // skin.
    const engine::PopupPainter painter = [](const engine::ClipPtr& p, const std::string& background, bool rounded,
                                            bool shadow, bool) {
        clips::ShowPopup(p, background, rounded, shadow, false);
    };
    engine::SavedPopup caption;
    caption.Text = engine::Value("Llave");
    caption.Shadow = true;
    caption.Width = 40;
    caption.Height = 20;
    engine::RestorePopup(popup, caption, painter);
    // Makes sure the restored caption does have its glow; otherwise the empty filter list below
    // would prove nothing.
    ASSERT_EQ(engine::ChildNamed(popup, "txtPopUp")->filters().size(), 1u);
    painter(popup, "B", true, false, false);
    EXPECT_TRUE(engine::ChildNamed(popup, "txtPopUp")->filters().empty());
    EXPECT_EQ(TextColor(popup), 0x000000u);
    EXPECT_FALSE(Layer(popup, "mc_globe_mcx").isEmpty());
}

}  // namespace
