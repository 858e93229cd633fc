/*
 * Tests how long captions stay up, where they are placed and which source may hold a popup, using
 * a small scene built in memory. Placement tests fill a request, show it and compare the popup
 * clip with positions worked out from its own measured size, so no font metrics are written into
 * the expected values. Countdown tests show a dialogue panel first and then step the world's
 * Frame, which moves the counters and runs the countdown. The later groups cover the item under
 * the pointer, the widening of text fields and the buttons that a popup overlaps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PanelWorld.h"
#include "engine/model/Services.h"
#include "engine/ui/Panels.h"
#include "platform/display/TextField.h"

namespace {

using paneltest::Box;
using paneltest::PanelWorld;

// The defaults describe a caption with no background, no owning task and no position keyword, so a
// test names just what it varies. The task pointer is borrowed and must outlive the request.
engine::CaptionRequest Request(const std::string& text, const engine::DisplayPtr& anchor, const std::string& source,
                               const std::string& background = "", engine::Task* task = nullptr,
                               const std::string& position = "") {
    engine::CaptionRequest request;
    request.Text = text;
    request.Anchor = anchor;
    request.Source = source;
    request.Background = background;
    request.PanelTask = task;
    request.Position = position;
    return request;
}

// ---- Reading time

struct ReadingCase {
    // Number of 'a' characters; each is one byte and one counted unit, so the two agree here.
    int length;
    // Speed setting. The rows for 100 characters add 90, 140 and 220 frames to the fixed 50, which
    // makes the rates 0.9, 1.4 and 2.2 frames per unit for settings 0, 1 and 2.
    int readingTime;
    int frames;
};

class ReadingTimes : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingTimes, FiftyFramesPlusTheRoundedLengthTimesTheSpeed) {
    engine::Engine e;
    e.ReadingTime = GetParam().readingTime;
    EXPECT_EQ(engine::ReadingDuration(e, std::string(GetParam().length, 'a')), GetParam().frames);
}

// Halves round up: 5 characters at setting 0 give 4.5, counted as 5, hence 55, and 15 give 13.5,
// counted as 14, hence 64. One character at setting 1 gives 1.4, counted as 1. The short lengths
// catch a change of rounding, the long ones a change of rate.
INSTANTIATE_TEST_SUITE_P(Panels, ReadingTimes,
                         ::testing::Values(ReadingCase{1, 0, 51}, ReadingCase{1, 1, 51}, ReadingCase{1, 2, 52},
                                           ReadingCase{5, 0, 55}, ReadingCase{10, 0, 59}, ReadingCase{10, 1, 64},
                                           ReadingCase{10, 2, 72}, ReadingCase{15, 0, 64}, ReadingCase{100, 0, 140},
                                           ReadingCase{100, 1, 190}, ReadingCase{100, 2, 270},
                                           // A damaged setting reads as normal.
                                           ReadingCase{10, 7, 64}, ReadingCase{100, -1, 190}));

// The text arrives as UTF-8, where these three characters take 2 + 4 + 4 = 10 bytes. Counting
// bytes would give 59 frames and counting characters 53, so 55 pins down the unit: 5 * 0.9 = 4.5,
// rounded to 5.
TEST(ReadingDuration, CountsSixteenBitUnitsOfTheText) {
    engine::Engine e;
    e.ReadingTime = 0;
    // "ñ" is one unit, a character beyond the basic plane two: 1 + 2 + 2 = 5 units.
    EXPECT_EQ(engine::ReadingDuration(e, std::string("\xC3\xB1\xF0\x9F\x98\x80\xF0\x9F\x98\x80")), 55);
}

TEST(ReadingDuration, EmptyTextHaltsATestBuildAndHasNoDuration) {
    engine::Engine e;
    // Set before the call, because the halt is expected of a test build. The halt is recorded as a
    // reason and the call still returns, with no value rather than the bare 50 frames.
    e.TestVersion = true;
    EXPECT_EQ(engine::ReadingDuration(e, std::string("")), std::nullopt);
    // ASSERT rather than EXPECT, since calling back() on an empty list in the next check would be
    // undefined.
    ASSERT_FALSE(e.HaltReasons().empty());
    EXPECT_NE(e.HaltReasons().back().find("empty text"), std::string::npos);
}

TEST(DeclaredPanelTime, NumbersAreFramesAndOtherTextsHaveNoCountdown) {
    engine::Engine e;
    engine::Friend sequence(e, "s");
    // DeclaredPanelTime takes a task, so a bare sequence with one action supplies it. The same
    // task serves each case and has its duration overwritten.
    engine::Task* task = sequence.AddAction("p", "DUMMY", "", "", "");
    struct Case {
        engine::Value declared;
        // nullopt means no countdown, which is not the same as 0: a panel declared with 0 gets its
        // time from the length of its text.
        std::optional<int> frames;
    } cases[] = {{engine::Value(), 0}, {std::string("0"), 0}, {125, 125}, {std::string("125"), 125},
                 {std::string("ASINCRONO"), std::nullopt}};
    for (const Case& c : cases) {
        task->EditPanel().PanelDuration = c.declared;
        EXPECT_EQ(engine::DeclaredPanelTime(*task), c.frames) << c.declared.ToText();
    }
}

// ---- Stage clamp

struct ClampCase {
    // Place and size of the popup before the clamp; endX and endY are where it must stand
    // afterwards.
    double x, y, w, h;
    double endX, endY;
};

class StageClamp : public ::testing::TestWithParam<ClampCase> {};

// The popup is held between 10 and 790 across and between 10 and 490 down. At x 780 and 50 wide
// its right edge would be 830, so x becomes 790 - 50 = 740.
TEST_P(StageClamp, KeepsTenPixelsInsideWithTheLaterRuleWinning) {
    const ClampCase& c = GetParam();
    engine::ClipPtr popup = Box(nullptr, "mcPopUp", c.x, c.y, c.w, c.h);
    engine::ClampPopupToStage(*popup);
    EXPECT_DOUBLE_EQ(popup->x(), c.endX);
    EXPECT_DOUBLE_EQ(popup->y(), c.endY);
}

// The two oversized cases fix the order of the rules. With width 790 the right rule gives 790 -
// 790 = 0 and the left rule then raises x to 10. With height 495 the top rule gives 10 and the
// bottom rule then sets 490 - 495 = -5. Swapping the rules on either axis would change these
// results.
INSTANTIATE_TEST_SUITE_P(Panels, StageClamp,
                         ::testing::Values(ClampCase{100, 100, 50, 50, 100, 100}, ClampCase{780, 100, 50, 50, 740, 100},
                                           ClampCase{-30, 5, 50, 50, 10, 10}, ClampCase{100, 480, 50, 50, 100, 440},
                                           // Wider than 780: the left rule wins; taller than 480: the bottom.
                                           ClampCase{0, 100, 790, 50, 10, 100}, ClampCase{100, 0, 50, 495, 100, -5}));

// ---- Caption placement

TEST(ShowCaption, AnchoredPanelSitsAtTheBottomCentreOfItsPanelClip) {
    PanelWorld w;
    engine::Task* task = w.Panel("p1", "Hola");
    // ShowDialoguePanel sets this when it shows a panel; a test that calls ShowCaption directly
    // has to set it by hand.
    w.Engine.PanelTask = task;
    engine::ShowCaption(w.Engine, Request("Hola", w.HeroPanel, "PANEL", "A", task));
    ASSERT_TRUE(w.PopUp->visible());
    // Measured in the root's space, because the popup is a child of the root while the anchor sits
    // inside the hero. The anchor starts at 300 - 20 = 280 across and 200 - 60 = 140 down, so its
    // bottom is at 190.
    platform::Rect anchor = w.HeroPanel->getBounds(w.Root.get());
    EXPECT_NEAR(w.PopUp->y(), anchor.bottom() - w.PopUp->height() + 1.1, 1e-9);
    EXPECT_NEAR(w.PopUp->x(), anchor.x + (anchor.width - w.PopUp->width()) / 2, 1e-9);
    EXPECT_EQ(w.Engine.LastPopUpSource, "PANEL");
    EXPECT_TRUE(w.Engine.mcPopUp_visible);
    EXPECT_EQ(w.Engine.mcPopUp_texto, engine::Value(std::string("Hola")));
}

TEST(ShowCaption, PanelAnchoredAtTheSpeakersPanelClipFromItsDrawing) {
    PanelWorld w;
    // The request names the hero's drawing, whose bottom is at 200 + 150 = 350. The popup must
    // still end at the bottom of the mcPanel clip beside it, at 190 + 1.1.
    engine::ClipPtr graph = Box(w.Hero, "mcGraph", 0, 0, 60, 150);
    engine::Task* task = w.Panel("p1", "Hola");
    w.Engine.PanelTask = task;
    engine::ShowCaption(w.Engine, Request("Hola", graph, "PANEL", "A", task));
    platform::Rect anchor = w.HeroPanel->getBounds(w.Root.get());
    EXPECT_NEAR(w.PopUp->y() + w.PopUp->height(), anchor.bottom() + 1.1, 1e-9);
}

struct KeywordCase {
    const char* keyword;
    const char* vertical;    // "TOP", "MID", "BOTTOM" or "" (unchanged)
    const char* horizontal;  // "LEFT", "CENTER", "RIGHT"
};

class Keywords : public ::testing::TestWithParam<KeywordCase> {};

TEST_P(Keywords, PlaceThePopupInsideTheAnchor) {
    PanelWorld w;
    engine::ClipPtr guide = Box(w.SceneClip, "mcGuia", 200, 100, 300, 200);
    engine::ShowCaption(w.Engine, Request("Hola", guide, "MOUSE", "", nullptr, GetParam().keyword));
    // Read after the call, once the caption has been laid out; the expected place depends on this
    // size.
    double width = w.PopUp->width(), height = w.PopUp->height();
    std::string v = GetParam().vertical, h = GetParam().horizontal;
    // The guide spans 200 to 500 across and 100 to 300 down. The shift of 1.1 belongs to TOP and
    // BOTTOM; MID and the horizontal places have none.
    double y = v == "TOP" ? 101.1 : v == "MID" ? 100 + (200 - height) / 2 : 300 - height + 1.1;
    double x = h == "LEFT" ? 200 : h == "CENTER" ? 200 + (300 - width) / 2 : 500 - width;
    EXPECT_NEAR(w.PopUp->y(), y, 1e-9);
    EXPECT_NEAR(w.PopUp->x(), x, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Panels, Keywords,
                         ::testing::Values(KeywordCase{"TOP;LEFT", "TOP", "LEFT"},
                                           KeywordCase{"MID;CENTER", "MID", "CENTER"},
                                           KeywordCase{"BOTTOM;RIGHT", "BOTTOM", "RIGHT"}));

TEST(ShowCaption, WithoutExtendedLayoutAKeywordOnlyCentres) {
    PanelWorld w;
    // An unset value turns the extended layout off. The guide and keyword that gave the top left
    // corner above now give the guide's centre, 350 across and 200 down.
    w.Engine.ExtendedPanelLayout = engine::Value();
    engine::ClipPtr guide = Box(w.SceneClip, "mcGuia", 200, 100, 300, 200);
    engine::ShowCaption(w.Engine, Request("Hola", guide, "MOUSE", "", nullptr, "TOP;LEFT"));
    EXPECT_NEAR(w.PopUp->x(), 200 + (300 - w.PopUp->width()) / 2, 1e-9);
    EXPECT_NEAR(w.PopUp->y(), 100 + (200 - w.PopUp->height()) / 2, 1e-9);
}

TEST(ShowCaption, BadKeywordHaltsATestBuildAndLeavesThePopupHidden) {
    PanelWorld w;
    w.Engine.TestVersion = true;
    engine::ClipPtr guide = Box(w.SceneClip, "mcGuia", 200, 100, 300, 200);
    // The keyword has a vertical word but no horizontal one. The popup must stay hidden rather
    // than appear at some fallback place, and the halt reason quotes the keyword so that the data
    // at fault can be found.
    engine::ShowCaption(w.Engine, Request("Hola", guide, "MOUSE", "", nullptr, "TOP"));
    EXPECT_FALSE(w.PopUp->visible());
    ASSERT_FALSE(w.Engine.HaltReasons().empty());
    EXPECT_NE(w.Engine.HaltReasons().back().find("\"TOP\""), std::string::npos);
}

struct FreeCase {
    const char* source;
    double above;  // popup bottom minus anchor top
};

class FreePlacement : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreePlacement, CentredAboveTheAnchorOrCoveringItsTop) {
    PanelWorld w;
    engine::ClipPtr guide = Box(w.SceneClip, "mcGuia", 300, 300, 100, 40);
    engine::ShowCaption(w.Engine, Request("Pato", guide, GetParam().source, "A"));
    // Measured at the popup's bottom edge against the guide's top at 300. For MOUSE, -10 puts that
    // edge at 290, clear of the anchor; for DRAG and INV, 10 puts it at 310, over the guide's
    // upper part.
    EXPECT_NEAR(w.PopUp->y() + w.PopUp->height() - 300, GetParam().above, 1e-9);
    EXPECT_NEAR(w.PopUp->x(), 350 - w.PopUp->width() / 2, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Panels, FreePlacement,
                         ::testing::Values(FreeCase{"MOUSE", -10}, FreeCase{"DRAG", 10}, FreeCase{"INV", 10}));

struct RowCase {
    const char* row;
    // Distance from the slot's top to the popup's y, not to its bottom edge as in FreeCase.
    double above;
};

class InventoryRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(InventoryRows, SlotCaptionStandsAboveTheSlotsTop) {
    PanelWorld w;
    engine::ClipPtr box = Box(w.Root, "mcBox1", 300, 420, 60, 60);
    engine::ClipPtr slot = Box(box, "mcFondo", 0, 0, 60, 60);
    // The row is known through this registration alone; the request carries just the slot clip
    // inside the box. With the slot's top at 420 the popup's y becomes 385 for UP and 395 for
    // DOWN.
    w.Ui->AddBox(box, GetParam().row);
    engine::ShowCaption(w.Engine, Request("Llave", slot, "INV", "A"));
    EXPECT_DOUBLE_EQ(w.PopUp->y(), 420 - GetParam().above);
}

INSTANTIATE_TEST_SUITE_P(Panels, InventoryRows, ::testing::Values(RowCase{"UP", 35}, RowCase{"DOWN", 25}));

TEST(ShowCaption, OffsetsOfThePanelTaskMoveThePopupLast) {
    PanelWorld w;
    engine::ClipPtr guide = Box(w.SceneClip, "mcGuia", 200, 100, 300, 200);
    engine::Task* task = w.Panel("p1", "Hola");
    w.Engine.PanelTask = task;
    engine::ShowCaption(w.Engine, Request("Hola", guide, "PANEL", "", task, "TOP;LEFT"));
    // The first showing, made before the test sets any offset, is the reference for the second.
    double x = w.PopUp->x(), y = w.PopUp->y();
    task->DeltaX = 15;
    // The offset comes after the keyword and is not held inside the anchor: TOP gives y 101.1,
    // which becomes 81.1, above the guide's top at 100.
    task->DeltaY = -20;
    engine::ShowCaption(w.Engine, Request("Hola", guide, "PANEL", "", task, "TOP;LEFT"));
    EXPECT_DOUBLE_EQ(w.PopUp->x(), x + 15);
    EXPECT_DOUBLE_EQ(w.PopUp->y(), y - 20);
}

TEST(ShowCaption, APanelOwnsItsPopupAgainstEveryOtherSource) {
    PanelWorld w;
    engine::Task* task = w.Panel("p1", "Hola");
    w.Engine.PanelTask = task;
    engine::ShowCaption(w.Engine, Request("Hola", w.HeroPanel, "PANEL", "A", task));
    // Refused requests must leave the stored text alone, so the first panel's text is checked
    // after each source.
    for (const char* source : {"INV", "MOUSE", "DRAG", "DIALOG"}) {
        engine::ShowCaption(w.Engine, Request("Llave", w.HeroPanel, source, "A"));
        EXPECT_EQ(w.Engine.mcPopUp_texto, engine::Value(std::string("Hola"))) << source;
    }
    // Even in the skin mode, where "INV" would use popup 3.
    w.Engine.Ashpine = true;
    engine::ShowCaption(w.Engine, Request("Llave", w.HeroPanel, "INV", "A"));
    EXPECT_FALSE(w.PopUp3->visible());
    // ClaimPopup returns the number of the popup granted, or 0 for a refusal. The granted claim
    // below also hides the popup and clears the last source, so a refused one must leave both as
    // they were.
    EXPECT_EQ(engine::ClaimPopup(w.Engine, "ROLLOUT_ITEM", false), 0);
    EXPECT_TRUE(w.PopUp->visible());
    EXPECT_EQ(engine::ClaimPopup(w.Engine, "PANEL", false), 1);
    EXPECT_FALSE(w.PopUp->visible());
    EXPECT_EQ(w.Engine.LastPopUpSource, "");
}

TEST(ShowCaption, EmptyTextOrNoAnchorShowsNothing) {
    PanelWorld w;
    engine::ShowCaption(w.Engine, Request("", w.HeroPanel, "MOUSE"));
    engine::ShowCaption(w.Engine, Request("Hola", nullptr, "MOUSE"));
    EXPECT_FALSE(w.PopUp->visible());
    // A successful showing records its source, so an empty one proves that neither call got as far
    // as taking the popup.
    EXPECT_EQ(w.Engine.LastPopUpSource, "");
}

// ---- Dialogue panels and their countdown

TEST(DialoguePanel, EndsAtItsStartFramePlusItsReadingTime) {
    PanelWorld w;
    engine::Task* task = w.Panel("p1", "0123456789");  // 64 frames at the normal speed
    engine::ShowDialoguePanel(w.Engine, *task);
    EXPECT_EQ(w.Engine.PanelTask, task);
    EXPECT_EQ(w.Engine.curDelay, 64);
    ASSERT_TRUE(w.PopUp->visible());
    // Frame counts first and checks afterwards, so the counter reaches 64 within the 64th call.
    // The loop makes 63 calls, during which the panel must stay open, and stops at the first early
    // end.
    for (int frame = 1; frame < 64; ++frame) {
        w.Frame();
        ASSERT_NE(task->State, engine::TaskState::Done) << "ended early in frame " << frame;
    }
    w.Frame();
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.PanelTask, nullptr);
    EXPECT_FALSE(w.PopUp->visible());
    // The counter is left beyond the panel's 64 frames instead of going back to 0, where a new
    // panel starts.
    EXPECT_EQ(w.Engine.curDelayTexto, 66);
}

TEST(DialoguePanel, FixedDurationIgnoresTheText) {
    PanelWorld w;
    // The text has 43 characters, which would give 50 + 60 = 110 frames at the normal speed, so
    // 125 can come only from the declared duration.
    engine::Task* task = w.Panel("p1", "A long line that would take a while to read", "125");
    engine::ShowDialoguePanel(w.Engine, *task);
    EXPECT_EQ(w.Engine.curDelay, 125);
}

TEST(DialoguePanel, EmptyTextEndsInTheFrameItIsShown) {
    PanelWorld w;
    engine::Task* task = w.Panel("p1", "");
    engine::ShowDialoguePanel(w.Engine, *task);
    EXPECT_FALSE(w.PopUp->visible());
    // The popup is hidden, so Frame does not advance the counter. The countdown itself has to
    // finish the task, or an empty line would hold up its sequence.
    w.Frame();
    EXPECT_EQ(task->State, engine::TaskState::Done);
}

TEST(DialoguePanel, ASecondPanelCompletesTheFirstAtOnce) {
    PanelWorld w;
    engine::Task* first = w.Panel("p1", "Primera");
    engine::Task* second = w.Panel("p2", "Segunda");
    engine::ShowDialoguePanel(w.Engine, *first);
    w.Frame();
    // Both tasks belong to the foreground sequence and share popup 1. The engine keeps a single
    // PanelTask for it, so the first task has to be completed at this moment, while it is still
    // known.
    engine::ShowDialoguePanel(w.Engine, *second);
    EXPECT_EQ(first->State, engine::TaskState::Done);
    EXPECT_NE(second->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.PanelTask, second);
    // The count starts afresh; otherwise the second panel would lose the frame already counted for
    // the first.
    EXPECT_EQ(w.Engine.curDelayTexto, 0);
    EXPECT_EQ(w.Engine.mcPopUp_texto, engine::Value(std::string("Segunda")));
}

TEST(DialoguePanel, CounterStandsStillWhileADialogueRuns) {
    PanelWorld w;
    engine::Task* task = w.Panel("p1", "Hola");
    engine::ShowDialoguePanel(w.Engine, *task);
    engine::Task* dialog = w.Panel("d1", "");
    // An ordinary task stands in for the running dialogue, since Frame looks only at whether
    // DialogTask is set. "Hola" needs 50 + 6 = 56 frames, so 200 would end the panel several times
    // over if the counter moved.
    w.Engine.DialogTask = dialog;
    for (int frame = 0; frame < 200; ++frame) w.Frame();
    EXPECT_NE(task->State, engine::TaskState::Done);
    EXPECT_EQ(w.Engine.curDelayTexto, 0);
}

TEST(DialoguePanel, AsynchronousPanelHasNoCountdownAndLetsPopupTwoEnd) {
    PanelWorld w;
    engine::Task* async = w.Panel("p1", "Espera", "ASINCRONO");
    // A task of the free-flow sequence goes to popup 2 and has its own task pointer and counter,
    // so both panels can be up together.
    engine::Task* free = w.Panel("f1", "Libre", "3", w.FreeFlow);
    engine::ShowDialoguePanel(w.Engine, *async);
    engine::ShowDialoguePanel(w.Engine, *free);
    EXPECT_EQ(w.Engine.curDelay, engine::NoCountdown);
    EXPECT_EQ(w.Engine.PanelTaskFreeFlow, free);
    for (int frame = 0; frame < 3; ++frame) w.Frame();
    EXPECT_EQ(free->State, engine::TaskState::Done);
    EXPECT_FALSE(w.PopUp2->visible());
    // By its length "Espera" would last 50 + 8 = 58 frames, so a panel still open after 500 more
    // has no countdown at all.
    for (int frame = 0; frame < 500; ++frame) w.Frame();
    EXPECT_NE(async->State, engine::TaskState::Done);
    EXPECT_TRUE(w.PopUp->visible());
}

TEST(DialoguePanel, WhilePopupOneCountsPopupTwoWaits) {
    PanelWorld w;
    engine::Task* foreground = w.Panel("p1", "Hola", "10");
    engine::Task* free = w.Panel("f1", "Libre", "2", w.FreeFlow);
    engine::ShowDialoguePanel(w.Engine, *foreground);
    engine::ShowDialoguePanel(w.Engine, *free);
    // Popup 2 has used up its 2 frames by the second call. It stays because popup 1 has counted 9
    // of its 10.
    for (int frame = 0; frame < 9; ++frame) w.Frame();
    EXPECT_NE(free->State, engine::TaskState::Done);
    w.Frame();  // popup 1 ends; popup 2, whose time is up, ends in the same pass
    EXPECT_EQ(foreground->State, engine::TaskState::Done);
    EXPECT_EQ(free->State, engine::TaskState::Done);
}

TEST(DialoguePanel, SpeakerItemAnchorsAtItsPanelClip) {
    PanelWorld w;
    engine::Task* task = w.Panel("p1", "Hola");
    // No anchor is passed to ShowDialoguePanel; it comes from the speaker's item, whose clip holds
    // the mcPanel.
    task->ItemCharacter = w.Heroe;
    engine::ShowDialoguePanel(w.Engine, *task);
    platform::Rect anchor = w.HeroPanel->getBounds(w.Root.get());
    EXPECT_NEAR(w.PopUp->y() + w.PopUp->height(), anchor.bottom() + 1.1, 1e-9);
    EXPECT_EQ(w.Engine.mcPopUp_fondo, engine::Value(std::string("A")));
}

}  // namespace

namespace {

// ---- Hover refresh

struct HoverWorld : PanelWorld {
    engine::Item* Back = nullptr;
    engine::Item* Front = nullptr;

    // Front is added after Back and therefore lies above it. Their drawings cover 100 to 200 and
    // 120 to 220 on both axes, so they share the square from 120 to 200 and each also has a part
    // of its own.
    HoverWorld() {
        Back = Scenery("BARCO", "mcBarco", 100, 100);
        Front = Scenery("REMO", "mcRemo", 120, 120);
    }
    engine::Item* Scenery(const std::string& id, const std::string& clipName, double x, double y) {
        engine::ClipPtr clip = Box(SceneClip, clipName, x, y, 1, 1);
        // The item's own clip is just 1 by 1; this child gives it the area in which the pointer
        // can hit it.
        Box(clip, "mcGraph", 0, 0, 100, 100);
        auto item = std::make_unique<engine::Item>(Engine, clip, id, "W");
        item->Scene = Laguna;
        item->RefreshPanel = true;
        item->HasMouseEvents = true;
        // Ownership moves to the engine and the local pointer is null afterwards, so later code
        // must use the returned one.
        engine::Item* registered = Engine.RegisterItem(std::move(item));
        // Keys count from 1: with one item present the next goes in under 2. The size itself would
        // be a key already in use.
        Laguna->Items.Put(Laguna->Items.Size() + 1, registered);
        return registered;
    }
    void Point(double x, double y) {
        Engine.MouseX = x;
        Engine.MouseY = y;
    }
};

TEST(RefreshHoverCaption, TheTopmostItemUnderThePointerIsRolled) {
    struct Case {
        double x, y;
        // (150, 150) lies in both drawings, (105, 105) in Back alone, (210, 210) in Front alone
        // and (700, 450) in neither.
        const char* rolled;  // "" for none
    } cases[] = {{150, 150, "REMO"}, {105, 105, "BARCO"}, {210, 210, "REMO"}, {700, 450, ""}};
    for (const Case& c : cases) {
        HoverWorld w;
        // Starts with an item already rolled, so the case without a hit has to clear the pointer
        // and not merely leave it null.
        w.Engine.ItemRolled = w.Heroe;
        w.Point(c.x, c.y);
        engine::RefreshHoverCaption(w.Engine);
        EXPECT_EQ(w.Engine.ItemRolled ? w.Engine.ItemRolled->Name : "", c.rolled) << c.x << "," << c.y;
    }
}

TEST(RefreshHoverCaption, NothingChangesWhileAForegroundSequenceRunsOrWhenSkipped) {
    HoverWorld w;
    w.Point(150, 150);
    // The pointer is where REMO would be rolled, so a null result comes from the skip argument.
    // The next call drops that argument and depends on the running sequence instead.
    engine::RefreshHoverCaption(w.Engine, true);
    EXPECT_EQ(w.Engine.ItemRolled, nullptr);
    w.Engine.curFlowFriend = w.Sequence;
    engine::RefreshHoverCaption(w.Engine);
    EXPECT_EQ(w.Engine.ItemRolled, nullptr);
}

TEST(RefreshHoverCaption, ItemsWithoutRollOverOrHiddenAreSkipped) {
    HoverWorld w;
    // An item that takes no refresh must not shield those behind it: the search goes on to Back
    // instead of ending with nothing.
    w.Front->RefreshPanel = false;
    w.Point(150, 150);
    engine::RefreshHoverCaption(w.Engine);
    EXPECT_EQ(w.Engine.ItemRolled, w.Back);
    w.Back->mc->setVisible(false);
    engine::RefreshHoverCaption(w.Engine);
    EXPECT_EQ(w.Engine.ItemRolled, nullptr);
}

}  // namespace

namespace {

TEST(ShowCaption, OwnDialogueLineMovesAgainstTheFacingByTwoFifthsOfItsWidth) {
    struct Case {
        const char* facing;
        const char* background;
        // Direction of the shift, -1 for left and 1 for right. It is opposite to the facing with a
        // background and along it without one.
        double sign;
    } cases[] = {{"RIGHT", "A", -1}, {"LEFT", "A", 1}, {"RIGHT", "", 1}, {"LEFT", "", -1}};
    for (const Case& c : cases) {
        PanelWorld w;
        engine::ClipPtr guide = Box(w.SceneClip, "mcGuia", 380, 300, 40, 40);
        engine::Task* dialog = w.Panel("d1", "");
        // The flag is read from the running dialogue's task; the request itself carries no task
        // here.
        dialog->EditPanel().AdjustPanelPosition = true;
        w.Engine.DialogTask = dialog;
        engine::ShowCaption(w.Engine, Request("Hola", guide, "DIALOG", c.background));
        double centred = 400 - w.PopUp->width() / 2;
        ASSERT_NEAR(w.PopUp->x(), centred, 1e-9);
        // The first showing came before any orientation was set and left the caption centred on
        // the guide at 400. With one set, a popup 100 wide moves by 100 / 2.5 = 40 pixels.
        w.Hero->props().set("LastOrientation", std::string(c.facing));
        engine::ShowCaption(w.Engine, Request("Hola", guide, "DIALOG", c.background));
        EXPECT_NEAR(w.PopUp->x(), centred + c.sign * w.PopUp->width() / 2.5, 1e-9) << c.facing << c.background;
    }
}

// ---- Caption widening

// The width a pixel-at-a-time widening reaches, for comparison with the halving one.
double WidenedStepByStep(platform::TextField& field, double ratio) {
    // The height is read again in each round, because a wider field can need fewer lines and the
    // ratio then jumps. A height of 0 ends the loop before the division.
    for (int guard = 0; guard < 2000 && field.height() > 0 && field.width() / field.height() < ratio; ++guard) {
        double before = field.width();
        field.setWidth(before + 1);
        // A field that refuses a new width would repeat the same step until the guard ran out.
        if (field.width() == before) break;
    }
    return field.width();
}

struct WidenCase {
    const char* text;
    double size;
    double width;
    // Wanted width divided by height; the field is widened until it reaches at least this.
    double ratio;
    double scale;
};

class Widening : public ::testing::TestWithParam<WidenCase> {};

TEST_P(Widening, EndsAtTheWidthStepByStepWideningReaches) {
    const WidenCase& c = GetParam();
    // Widening changes the field it is given, so each method needs its own, built in exactly the
    // same way.
    auto make = [&] {
        auto field = std::make_shared<platform::TextField>();
        platform::TextFormat format;
        format.font.size = c.size;
        field->setFormat(format);
        field->setScaleX(c.scale);
        field->setX(13.25);
        field->setAutoSize(platform::AutoSize::Left);
        // Wrapping lets the width be chosen and the height follow from the text; the one-line
        // field in the next test has no wrapping and keeps its width.
        field->setWordWrap(true);
        field->setMultiline(true);
        field->setWidth(c.width);
        field->setText(c.text);
        return field;
    };
    auto stepped = make(), halved = make();
    const double expected = WidenedStepByStep(*stepped, c.ratio);
    engine::WidenToRatio(*halved, c.ratio);
    // Exact equality is meant: the faster search must stop on the same pixel as the slow one, not
    // merely near it.
    EXPECT_EQ(halved->width(), expected);
    EXPECT_EQ(halved->numLines(), stepped->numLines());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, Widening,
    ::testing::Values(
        WidenCase{"Now let's go and win the villain's game! The bridge is down and the river runs fast.", 15, 150, 2, 1},
        WidenCase{"A short one", 15, 150, 2, 1},                   // already wide enough: stays
        WidenCase{"Unbreakablewordthatgoesonandonandonforever and more", 18, 60, 2.5, 1},
        WidenCase{"Several\nbroken\nlines\nof\ntext\nstacked\nhigh", 15, 120, 2, 1},  // the guard ends it
        WidenCase{"A scaled field widens in its parent's pixels, word after word after word.", 15, 101, 2, 0.7}));

TEST(Widening, AOneLineAutoSizeFieldRefusesAndKeepsItsWidth) {
    platform::TextField field;
    field.setAutoSize(platform::AutoSize::Left);
    field.setText("One line that sizes itself");
    const double width = field.width();
    // One line of text comes nowhere near a ratio of 100, so the call must give up when the width
    // does not change.
    engine::WidenToRatio(field, 100);
    EXPECT_EQ(field.width(), width);
}

// A shown popup hides the setup button it covers (and only then), and rises above the hint button
// it covers; with no popup shown the setup button is back.
TEST(PopupOverlaps, ACoveredSetupButtonHidesAndACoveredHintGoesBehind) {
    paneltest::PanelWorld w;
    engine::ClipPtr setup = paneltest::Box(w.Root, "mcSetupGame", 700, 10, 60, 60);
    // Added to the root after the popups, so it starts above them. The first index comparison
    // depends on that.
    engine::ClipPtr hint = paneltest::Box(w.Root, "mcHintButton", 10, 10, 60, 60);
    platform::Container& root = *w.Root;
    w.PopUp->setVisible(true);
    w.PopUp2->setVisible(false);
    // Far from both: nothing changes, frame after frame.
    w.PopUp->setX(300), w.PopUp->setY(300);
    for (int frame = 0; frame < 2; ++frame) engine::UpdatePopupOverlaps(w.Engine);
    EXPECT_TRUE(setup->visible());
    EXPECT_LT(root.getChildIndex(w.PopUp.get()), root.getChildIndex(hint.get()));
    // Over the hint: the popup is put above it once and stays there.
    w.PopUp->setX(20), w.PopUp->setY(20);
    // A second pass on an unchanged scene shows that the order does not flip back.
    for (int frame = 0; frame < 2; ++frame) engine::UpdatePopupOverlaps(w.Engine);
    EXPECT_GT(root.getChildIndex(w.PopUp.get()), root.getChildIndex(hint.get()));
    EXPECT_TRUE(setup->visible());
    // Over the setup button: hidden while covered, shown once no popup is.
    w.PopUp->setX(710), w.PopUp->setY(20);
    for (int frame = 0; frame < 2; ++frame) engine::UpdatePopupOverlaps(w.Engine);
    EXPECT_FALSE(setup->visible());
    w.PopUp->setVisible(false);
    engine::UpdatePopupOverlaps(w.Engine);
    EXPECT_TRUE(setup->visible());
}

}  // namespace

// The popup's bounds are kept while its tree stands still: whatever carries a part of it onto the
// setup button between two frames, without the popup itself moving, is still seen.
TEST(PopupOverlaps, APartOfThePopupBroughtOverTheSetupButtonHidesIt) {
    struct MoveCase {
        const char* what;
        // Builds the part far from the button and returns what brings it over.
        std::function<std::function<void()>(const engine::ClipPtr& popup)> build;
    };
    const MoveCase cases[] = {
        {"a timeline child comes on the next frame",
         [](const engine::ClipPtr& popup) -> std::function<void()> {
             engine::ClipPtr arrow = paneltest::Box(popup, "mcFlecha", 0, 0, 1, 1);
             arrow->setTotalFrames(2);
             arrow->stop();
             // Made without a parent and bound to frame 2 alone, so it is not on the popup while
             // the arrow stands on frame 1. It then lands at 300 + 410 = 710 across and 300 - 280
             // = 20 down, inside the button's area of 700 to 760 by 10 to 70.
             arrow->addTimelineChild(paneltest::Box(nullptr, "mcPunta", 410, -280, 20, 20), 2, 2);
             return [arrow] { arrow->gotoAndStop(2); };
         }},
        {"a grandchild moves",
         [](const engine::ClipPtr& popup) -> std::function<void()> {
             engine::ClipPtr frame = paneltest::Box(popup, "mcMarco", 0, 0, 5, 5);
             engine::ClipPtr corner = paneltest::Box(frame, "mcEsquina", 0, 0, 20, 20);
             // The popup's direct child stays as it was, so looking at direct children alone would
             // overlook this move.
             return [corner] { corner->setX(410), corner->setY(-280); };
         }},
        {"a grandchild's drawing grows",
         [](const engine::ClipPtr& popup) -> std::function<void()> {
             engine::ClipPtr frame = paneltest::Box(popup, "mcMarco", 0, 0, 5, 5);
             engine::ClipPtr corner = paneltest::Box(frame, "mcEsquina", 0, 0, 20, 20);
             // No position changes here; the new drawing covers 700 to 730 across and 10 to 40
             // down on the stage.
             return [corner] { corner->graphics().drawRect(400, -290, 30, 30); };
         }},
        {"the text field's box widens",
         [](const engine::ClipPtr& popup) -> std::function<void()> {
             auto field = std::static_pointer_cast<platform::TextField>(engine::ChildNamed(popup, "txtPopUp"));
             // Brings the field to the button's height, 300 - 280 = 20, while it is still too
             // narrow to reach it. The later change of width alone closes the gap.
             field->setY(-280);
             return [field] { field->setBoxSize(420, 20); };
         }},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.what);
        paneltest::PanelWorld w;
        engine::ClipPtr setup = paneltest::Box(w.Root, "mcSetupGame", 700, 10, 60, 60);
        w.PopUp->setVisible(true);
        w.PopUp2->setVisible(false);
        w.PopUp->setX(300), w.PopUp->setY(300);
        // The returned action holds its part by shared pointer, so it can still be run after build
        // has returned.
        std::function<void()> bringOver = c.build(w.PopUp);
        // Two quiet passes let the bounds be stored and used again, so the change that follows has
        // to invalidate a stored value.
        for (int frame = 0; frame < 2; ++frame) engine::UpdatePopupOverlaps(w.Engine);
        EXPECT_TRUE(setup->visible());
        bringOver();
        engine::UpdatePopupOverlaps(w.Engine);
        EXPECT_FALSE(setup->visible());
    }
}
