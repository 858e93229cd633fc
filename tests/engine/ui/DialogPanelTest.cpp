/*
 * Tests which object supplies a caption's panel settings and where the resulting popup lands. The
 * first table calls CaptionSettingsFor directly on a node, tasks and a speaker set up by hand; the
 * second plays a real line through the dialogue manager and compares the popup with positions
 * computed from clip bounds. Each row carries a function that alters a fresh DialogWorld, so rows
 * start from the defaults, state only their differences and cannot affect one another. The closing
 * tests cover the text field and the popup's background kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DialogWorld.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/DialogNode.h"
#include "engine/ui/Panels.h"

using dialogtest::DialogWorld;

namespace {

// ---- Which object's panel settings a caption takes

struct Givers {
    // Null in rows whose owner flag is false, so a row's function may touch it only when the row
    // asks for an owner. The other three are always set.
    engine::Task* Owner;   // the panel task
    engine::Block* Node;   // the dialogue's current node
    engine::Task* Dialog;  // the running DIALOG task
    engine::Item* Speaker;
};

struct SettingsCase {
    const char* name;
    const char* source;
    // dialogRuns decides whether the DIALOG task is registered as the engine's running one; the
    // task itself exists in every row.
    bool owner, dialogRuns;
    // Runs once the objects exist and before the lookup, so whatever it leaves alone is still
    // unset or at its default.
    std::function<void(Givers&)> set;
    engine::CaptionSettings expected;
};

// Fills CaptionSettings by position. Neighbouring members share types, so a changed member order
// could still compile while checking the wrong settings.
engine::CaptionSettings Expect(bool adjustPosition, bool adjustWidth, bool shadow, double fontSize, double extra,
                               double dx = 0, double dy = 0) {
    return {adjustPosition, adjustWidth, shadow, fontSize, extra, dx, dy};
}

const SettingsCase kSettings[] = {
    {"TheNodeSizesAndPlacesALine", "DIALOG", false, true,
     [](Givers& g) {
         // Node and task offer different sizes, 20 against 12 and 50 against 80, so the expected
         // 20 and 50 can only come from the node.
         g.Node->DeltaX = 30;
         g.Node->DeltaY = -20;
         g.Node->PanelFontSize = 20;
         g.Node->PanelExtraWidth = 50;
         g.Dialog->EditPanel().PanelFontSize = 12;
         g.Dialog->EditPanel().PanelExtraWidth = 80;
     },
     Expect(false, true, false, 20, 50, 30, -20)},
    {"TheTaskFillsWhatTheNodeLeavesUnset", "DIALOG", false, true,
     [](Givers& g) {
         g.Dialog->EditPanel().PanelFontSize = 12;
         g.Dialog->EditPanel().PanelExtraWidth = 80;
     },
     Expect(false, true, false, 12, 80)},
    {"NeitherGivesTheDefaultSize", "DIALOG", false, true, [](Givers&) {}, Expect(false, true, false, 15, 0)},
    {"TheNodesAdjustPositionComesFirst", "DIALOG", false, true,
     [](Givers& g) {
         // The two disagree on purpose: if the task were asked first, the result would be false.
         g.Node->AdjustPanelPosition = true;
         g.Dialog->EditPanel().AdjustPanelPosition = false;
     },
     Expect(true, true, false, 15, 0)},
    {"TheTasksAdjustPositionComesSecond", "DIALOG", false, true,
     [](Givers& g) {
         // A false given by the task is an answer, not a gap: it stops the search before the
         // speaker's true is reached.
         g.Dialog->EditPanel().AdjustPanelPosition = false;
         g.Speaker->AdjustPanelPosition = true;
     },
     Expect(false, true, false, 15, 0)},
    {"TheSpeakersAdjustPositionComesThird", "DIALOG", false, true,
     [](Givers& g) { g.Speaker->AdjustPanelPosition = true; }, Expect(true, true, false, 15, 0)},
    {"AWideningSpeakerLetsTheNodeDecide", "DIALOG", false, true,
     [](Givers& g) { g.Node->AdjustPanelWidth = false; }, Expect(false, false, false, 15, 0)},
    {"ASpeakerThatDoesNotWidenIsWidened", "DIALOG", false, true,
     [](Givers& g) {
         // The node's false counts only while the speaker widens, as in the row above. Here the
         // speaker does not, and the width is adjusted all the same.
         g.Node->AdjustPanelWidth = false;
         g.Speaker->AdjustPanelWidth = false;
     },
     Expect(false, true, false, 15, 0)},
    {"APanelDuringADialogueTakesTheNodesOffsets", "PANEL", true, true,
     [](Givers& g) {
         // The owner's offsets 5 and 6 are dropped as a pair: the node's unset DeltaY yields 0,
         // not the owner's 6. The node's font size 19 likewise beats the owner's 22.
         g.Owner->DeltaX = 5;
         g.Owner->DeltaY = 6;
         g.Owner->EditPanel().PanelFontSize = 22;
         g.Node->DeltaX = 30;
         g.Node->PanelFontSize = 19;
     },
     Expect(false, true, false, 19, 0, 30, 0)},
    {"APanelOutsideADialogueTakesItsOwn", "PANEL", true, false,
     [](Givers& g) {
         // The node is still the manager's current block, but no dialogue task is running, so its
         // offset of 30 is ignored and the owner's 5 and 6 apply.
         g.Owner->DeltaX = 5;
         g.Owner->DeltaY = 6;
         g.Owner->EditPanel().PanelFontSize = 22;
         g.Owner->EditPanel().PanelExtraWidth = 10;
         g.Owner->EditPanel().ShadowPanel = true;
         g.Owner->AdjustPanelWidth = false;
         g.Node->DeltaX = 30;
     },
     Expect(false, false, true, 22, 10, 5, 6)},
    {"AnInventoryCaptionTakesNoSettings", "INV", false, true,
     [](Givers& g) {
         // Each value set here would change the result if it were read; the caption keeps its
         // shadow, size 15 and zero offsets.
         g.Node->DeltaX = 30;
         g.Node->PanelFontSize = 19;
         g.Dialog->EditPanel().ShadowPanel = false;
     },
     Expect(false, false, true, 15, 0)},
};

class CaptionSettingsLookup : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(CaptionSettingsLookup, TheFirstObjectThatGivesASettingWins) {
    const SettingsCase& c = GetParam();
    DialogWorld w;
    engine::Block* node = w.Line("LINEA", "ABUELA", "", "Hola");
    engine::Task* dialog = w.Panel("d1", "");
    engine::Task* owner = c.owner ? w.Panel("p1", "Hola") : nullptr;
    Givers givers{owner, node, dialog, w.Grandmother};
    c.set(givers);
    // Set in every row, so whether a dialogue counts as running depends on DialogTask alone.
    w.Admin->curBlock = node;
    if (c.dialogRuns) w.Engine.DialogTask = dialog;
    engine::CaptionSettings s = engine::CaptionSettingsFor(w.Engine, c.source, owner, node, w.Grandmother);
    EXPECT_EQ(s.AdjustPosition, c.expected.AdjustPosition);
    EXPECT_EQ(s.AdjustWidth, c.expected.AdjustWidth);
    EXPECT_EQ(s.Shadow, c.expected.Shadow);
    EXPECT_DOUBLE_EQ(s.FontSize, c.expected.FontSize);
    EXPECT_DOUBLE_EQ(s.ExtraWidth, c.expected.ExtraWidth);
    EXPECT_DOUBLE_EQ(s.DeltaX, c.expected.DeltaX);
    EXPECT_DOUBLE_EQ(s.DeltaY, c.expected.DeltaY);
}

INSTANTIATE_TEST_SUITE_P(Panels, CaptionSettingsLookup, ::testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// Node, task and speaker all leave the setting unset, so the lookup falls through to the manager.
// Both calls use the same objects, and only the manager's default changes between them.
TEST(CaptionSettingsLookup, TheManagersDefaultIsTheLastWordOnAdjustingALine) {
    DialogWorld w;
    engine::Block* node = w.Line("LINEA", "ABUELA", "", "Hola");
    w.Engine.DialogTask = w.Panel("d1", "");
    EXPECT_FALSE(engine::CaptionSettingsFor(w.Engine, "DIALOG", nullptr, node, w.Grandmother).AdjustPosition);
    w.Admin->SetAdjustPanelPosition(true);
    EXPECT_TRUE(engine::CaptionSettingsFor(w.Engine, "DIALOG", nullptr, node, w.Grandmother).AdjustPosition);
}

// ---- Where the grandmother's line goes, played by the dialogue manager

struct PlacementCase {
    const char* name;
    std::function<void(engine::Block&)> set;
    // Expected popup position from the popup's size and the bounds of her panel clip and drawing.
    std::function<platform::Point(double w, double h, const platform::Rect& panel, const platform::Rect& graph)> at;
};

const PlacementCase kPlacements[] = {
    {"InsideHerPanelClipAtItsBottomCentre", [](engine::Block&) {},
     [](double w, double h, const platform::Rect& p, const platform::Rect&) {
         // Centres the popup even when it is wider than the clip: a width of 140 over a clip of
         // 100 starts 20 to the left of it.
         return platform::Point{p.x + (p.width - w) / 2, p.bottom() - h + 1.1};
     }},
    {"AboveHerDrawingWithoutThePanelClip", [](engine::Block& b) { b.UsePanelClip = false; },
     [](double w, double h, const platform::Rect&, const platform::Rect& g) {
         // Ten units of space separate the popup's lower edge from the top of the drawing, since y
         // grows downwards.
         return platform::Point{g.x + (g.width - w) / 2, g.top() - h - 10};
     }},
    {"TheNodesOffsetsComeLast",
     [](engine::Block& b) {
         b.DeltaX = -40;
         b.DeltaY = 25;
     },
     [](double w, double h, const platform::Rect& p, const platform::Rect&) {
         // The offsets are added to the finished position, so they move the popup 40 left and 25
         // down from the default place.
         return platform::Point{p.x + (p.width - w) / 2 - 40, p.bottom() - h + 1.1 + 25};
     }},
    {"ShiftedRightAndDown",
     [](engine::Block& b) {
         b.UsePanelClip = false;
         b.AdjustPanelPosition = true;
         b.PanelShift = "RIGHT";
     },
     [](double w, double h, const platform::Rect&, const platform::Rect& g) {
         // The sideways step grows with the popup: a width of 90 moves it 60. The 40 down
         // outweighs the gap of 10, leaving the lower edge 30 below the drawing's top.
         return platform::Point{g.x + (g.width - w) / 2 + w / 1.5, g.top() - h - 10 + 40};
     }},
    {"ShiftedLeftAndDown",
     [](engine::Block& b) {
         b.UsePanelClip = false;
         b.AdjustPanelPosition = true;
         b.PanelShift = "LEFT";
     },
     [](double w, double h, const platform::Rect&, const platform::Rect& g) {
         return platform::Point{g.x + (g.width - w) / 2 - w / 1.5, g.top() - h - 10 + 40};
     }},
    {"AShiftNeedsTheAdjustment",
     [](engine::Block& b) {
         // AdjustPanelPosition stays unset, so the shift has no effect and the plain place above
         // the drawing is expected.
         b.UsePanelClip = false;
         b.PanelShift = "RIGHT";
     },
     [](double w, double h, const platform::Rect&, const platform::Rect& g) {
         return platform::Point{g.x + (g.width - w) / 2, g.top() - h - 10};
     }},
    {"HerAlignmentPlacesItInsideTheClip", [](engine::Block& b) { b.PanelAlign = "TOP;LEFT"; },
     [](double, double, const platform::Rect& p, const platform::Rect&) {
         // The popup's size plays no part when it is aligned to the top left, but the 1.1 added to
         // y in the bottom case stays.
         return platform::Point{p.left(), p.top() + 1.1};
     }},
};

class DialogLinePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(DialogLinePlacement, FollowsTheNodesPanelSettings) {
    DialogWorld w;
    // DialogWorld gives her only mcPanel; the rows that turn the panel clip off need this drawing
    // to measure from.
    engine::ClipPtr graph = paneltest::Box(w.Abuela, "mcGraph", 0, 0, 60, 150);
    engine::Block* line = w.Line("LINEA", "ABUELA", "", "Hola, nieto");
    line->EndDialog = true;
    // Must come before StartDialog, so that the block already has its settings when its line is
    // placed.
    GetParam().set(*line);
    w.StartDialog("LINEA");
    w.Frame();
    // PopupText returns the text only while the popup is visible, so this also stops the test
    // before it measures a popup that was never shown.
    ASSERT_EQ(w.PopupText(), "Hola, nieto");
    // Both bounds are taken in Root's coordinates and compared directly with the popup's x and y,
    // which works only while the popup's parent shares Root's origin and scale.
    platform::Rect panel = engine::ChildNamed(w.Abuela, "mcPanel")->getBounds(w.Root.get());
    platform::Rect drawing = graph->getBounds(w.Root.get());
    // The popup's size is read after the frame, once the line's text is in it, because the
    // expected place depends on it.
    platform::Point at = GetParam().at(w.PopUp->width(), w.PopUp->height(), panel, drawing);
    EXPECT_NEAR(w.PopUp->x(), at.x, 1e-9);
    EXPECT_NEAR(w.PopUp->y(), at.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Panels, DialogLinePlacement, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogLinePanel, TheNodesFontSizeAndExtraWidthShapeTheText) {
    DialogWorld w;
    engine::Block* line = w.Line("LINEA", "ABUELA", "", "Hola, nieto");
    line->EndDialog = true;
    line->PanelFontSize = 21;
    line->PanelExtraWidth = 50;
    // With the adjustment off, the field's width is exactly the base plus the extra: a base of 150
    // would give 200.
    line->AdjustPanelWidth = false;
    w.StartDialog("LINEA");
    w.Frame();
    auto* field = engine::ChildNamed(w.PopUp, "txtPopUp")->asText();
    ASSERT_TRUE(field);
    EXPECT_DOUBLE_EQ(field->format().font.size, 21);
    EXPECT_DOUBLE_EQ(field->width(), w.Engine.PopUpTextWidth + 50);
    EXPECT_EQ(w.Engine.mcPopUp_font_size, engine::Value(21.0));
}

TEST(DialogLinePanel, ThePlayersLinesAreOfTheCharactersKind) {
    DialogWorld w;
    // Names its successor before that block is added, which works because blocks are linked by
    // name.
    w.Line("SALUDO", "MAIN", "RESPUESTA", "Hola, abuela");
    w.Line("RESPUESTA", "ABUELA", "", "Hola")->EndDialog = true;
    w.StartDialog("SALUDO");
    w.Frame();
    EXPECT_EQ(w.Engine.mcPopUp_fondo, engine::Value(std::string("A")));
    // Plays on until the reply replaces the greeting. The whole text is compared, so "Hola,
    // abuela" does not match "Hola", and the cap of 200 frames turns a stuck dialogue into a
    // failure at the next check.
    for (int n = 0; n < 200 && w.PopupText() != "Hola"; ++n) w.Frame();
    ASSERT_EQ(w.PopupText(), "Hola");
    EXPECT_EQ(w.Engine.mcPopUp_fondo, engine::Value(std::string("")));
}

}  // namespace
