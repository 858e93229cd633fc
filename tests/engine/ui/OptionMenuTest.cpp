/*
 * Checks how the inventory and scene menus are sized and placed, what choosing an inventory option
 * does to the tasks, and how answer and popup clips are set up. MenuWorld adds a menu task to the
 * sequence of PanelWorld; a test gives it options, shows the menu and then acts on an option clip.
 * The pointer is set before showing, because the menu takes its position from it at that moment.
 * Calls that reach the interaction service are read back from its Calls list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PanelWorld.h"

namespace {

using paneltest::Box;
using paneltest::PanelWorld;

struct MenuWorld : PanelWorld {
    engine::Task* Menu = nullptr;

    MenuWorld() {
        Menu = Sequence->AddAction("menu", "DUMMY", "", "", "");
        Menu->Type = "MENU_INVENTORY";
    }
    // The count is raised before it is used as the key, so the first option is stored under 1 and
    // matches the clip mcOpcion1. Options have to be added before the menu is shown.
    void AddOption(const std::string& text, const std::string& target) {
        engine::TaskPanel& panel = Menu->EditPanel();
        panel.Options.Put(++panel.nOptions, std::make_unique<engine::OptionText>(Engine, text, target));
    }
    engine::DisplayPtr Option(int n) { return engine::ChildNamed(MenuInv, "mcOpcion" + std::to_string(n)); }
    // Nothing is checked for null, so n must be an option clip that the menu really has.
    platform::TextField* Label(int n) { return engine::ChildNamed(Option(n), "txtOpcion")->asText(); }
};

TEST(InventoryMenu, BackgroundIsFifteenWiderThanTheTextAndEndsThreeBelowTheLastOption) {
    MenuWorld w;
    w.AddOption("Mirar", "t_mirar");
    w.Engine.MouseX = 300;
    w.Engine.MouseY = 200;
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    engine::DisplayPtr background = engine::ChildNamed(w.MenuInv, "mcFondo");
    EXPECT_TRUE(w.MenuInv->visible());
    EXPECT_TRUE(w.Option(1)->visible());
    // The menu clip has more option clips than the task has options, and the spare ones must be
    // hidden.
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(w.Option(n)->visible()) << n;
    EXPECT_DOUBLE_EQ(background->width(), w.Label(1)->width() + 15);
    EXPECT_DOUBLE_EQ(background->height(), w.Option(1)->y() + w.Option(1)->height() + 3);
    EXPECT_DOUBLE_EQ(engine::ChildNamed(w.Option(1), "mcFondo")->width(), background->width());
    EXPECT_FALSE(engine::ChildNamed(w.MenuInv, "mcFondoAshpine")->visible());
    // The link goes both ways: from the clip to its task, and from the task's panel to the clip.
    EXPECT_EQ(w.Engine.FindLinks(w.MenuInv)->Task, w.Menu);
    EXPECT_EQ(w.Menu->Panel().mcMenuInv, w.MenuInv);
    // The target point stands on the pointer.
    EXPECT_DOUBLE_EQ(w.MenuInv->x(), 290);
    // The pointer is at (300, 200), so a menu at (290, 190) has its target 10 right of and 10
    // below its origin.
    EXPECT_DOUBLE_EQ(w.MenuInv->y(), 190);
}

TEST(InventoryMenu, EmptyOptionTextKeepsTheFivePixelBackground) {
    MenuWorld w;
    w.AddOption("", "t_mirar");
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    engine::DisplayPtr background = engine::ChildNamed(w.MenuInv, "mcFondo");
    // The label's own width is read back, so the test doesn't depend on what an empty field
    // measures: a width of 0 would give 15.
    EXPECT_DOUBLE_EQ(background->width(), std::max(5.0, w.Label(1)->width() + 15));
}

TEST(InventoryMenu, HidesAnInventoryCaptionButNotAPanel) {
    MenuWorld w;
    w.AddOption("Mirar", "t_mirar");
    engine::ShowCaption(w.Engine, engine::CaptionRequest{std::string("Llave"), w.HeroPanel, "INV", "A", nullptr, {}, false, ""});
    // Without a popup on show, the check that it gets hidden would pass while proving nothing.
    ASSERT_TRUE(w.PopUp->visible());
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    EXPECT_FALSE(w.PopUp->visible());

    engine::Task* panel = w.Panel("p1", "Hola");
    engine::ShowDialoguePanel(w.Engine, *panel);
    // Captions and panels share this popup clip, so the source is set by hand to mark what it now
    // shows as a panel, which the menu must leave up.
    w.Engine.LastPopUpSource = "PANEL";
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    EXPECT_TRUE(w.PopUp->visible());
}

struct WindowCase {
    double x, y;
    double endX, endY;
};

class WindowClamp : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowClamp, FivePixelsInsideWithNoRuleForTheTop) {
    engine::ClipPtr window = Box(nullptr, "mcMenuInv", GetParam().x, GetParam().y, 1, 1);
    Box(window, "mcFondo", 0, 0, 100, 60);
    // The 100 x 60 background becomes 200 wide on the stage, so the clamp has to use the scaled
    // size.
    window->setScaleX(2);
    engine::ClampWindowToStage(*window);
    EXPECT_DOUBLE_EQ(window->x(), GetParam().endX);
    EXPECT_DOUBLE_EQ(window->y(), GetParam().endY);
}

// On an 800 x 500 stage, x 700 would end at 900 and is pulled back to 800 - 5 - 200 = 595.
// Likewise y 480 becomes 500 - 5 - 60 = 435 and x -20 becomes 5, while y -40 is left alone.
INSTANTIATE_TEST_SUITE_P(Menus, WindowClamp,
                         ::testing::Values(WindowCase{100, 100, 100, 100}, WindowCase{700, 100, 595, 100},
                                           WindowCase{-20, 100, 5, 100}, WindowCase{100, 480, 100, 435},
                                           WindowCase{100, -40, 100, -40}));

struct SceneMenuCase {
    double pointerX, pointerY;
    double endX, endY;
};

class SceneMenu : public ::testing::TestWithParam<SceneMenuCase> {};

// The menu's corner is the pointer less 20 each way, then held. Pointer x 5 gives -15, held at -5;
// x 790 gives 770, held at 685 so that the right edge is at 805. Vertically it stays 10 inside: y
// 5 gives -15, held at 10, and y 495 gives 475, held at 410.
TEST_P(SceneMenu, StandsAtThePointerAndMayPassTheSidesByFive) {
    MenuWorld w;
    w.Engine.MouseX = GetParam().pointerX;
    w.Engine.MouseY = GetParam().pointerY;
    engine::Task* task = w.Sequence->AddAction("menu_scene", "DUMMY", "", "", "");
    engine::ShowSceneMenu(w.Engine, w.Heroe, *task);
    EXPECT_TRUE(w.MenuScene->visible());
    EXPECT_DOUBLE_EQ(w.MenuScene->x(), GetParam().endX);
    EXPECT_DOUBLE_EQ(w.MenuScene->y(), GetParam().endY);
    EXPECT_EQ(task->Panel().mcMenuScene, w.MenuScene);
    EXPECT_EQ(w.Engine.FindLinks(w.MenuScene)->Task, task);
}

// The menu is 120 x 80 with its target at (20, 20); without a stage the content is 800 x 500.
INSTANTIATE_TEST_SUITE_P(Menus, SceneMenu,
                         ::testing::Values(SceneMenuCase{400, 250, 380, 230}, SceneMenuCase{5, 250, -5, 230},
                                           SceneMenuCase{400, 5, 380, 10}, SceneMenuCase{790, 250, 685, 230},
                                           SceneMenuCase{400, 495, 380, 410}));

// ---- Verbs

TEST(InventoryVerb, StartsTheNamedTaskOfTheSequenceAndCompletesTheMenu) {
    MenuWorld w;
    engine::Task* look = w.Sequence->AddAction("t_mirar", "DUMMY", "", "", "");
    w.AddOption("Mirar", "t_mirar");
    // Nothing here starts the menu task, so it is put into the running state by hand.
    w.Menu->State = engine::TaskState::Running;
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    // The call gets the option clip and not the task, so the menu is shown first to tie the two
    // together.
    engine::UseInventoryVerb(w.Engine, w.Option(1));
    EXPECT_EQ(look->State, engine::TaskState::Running);
    EXPECT_EQ(w.Menu->State, engine::TaskState::Done);
    EXPECT_FALSE(w.MenuInv->visible());
    EXPECT_TRUE(w.Ui->Calls.empty());
}

TEST(InventoryVerb, MissingTargetOnlyCompletesTheMenu) {
    MenuWorld w;
    w.AddOption("Mirar", "t_no_existe");
    w.Menu->State = engine::TaskState::Running;
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    engine::UseInventoryVerb(w.Engine, w.Option(1));
    // The menu must finish even though no task has the target's name; otherwise it would stay
    // running.
    EXPECT_EQ(w.Menu->State, engine::TaskState::Done);
    EXPECT_TRUE(w.Ui->Calls.empty());
}

TEST(InventoryVerb, DragActionPicksTheBoxItemUpFromTheMenuEvenWhileTheMouseIsBlocked) {
    MenuWorld w;
    w.AddOption("Usar", "DRAG_ACTION");
    w.Sequence->DragMovie = Box(w.Root, "mcDrag3", 0, 0, 10, 10);
    w.Engine.MouseBlocked = true;
    w.Menu->State = engine::TaskState::Running;
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    engine::UseInventoryVerb(w.Engine, w.Option(1));
    // Comparing the whole list fixes the order too: the selection is cleared before the drag
    // starts. The drag is given the sequence's DragMovie and is marked as coming from the menu.
    EXPECT_EQ(w.Ui->Calls, (std::vector<std::string>{"UnselectAll", "StartBoxDrag mcDrag3 menu"}));
    EXPECT_EQ(w.Menu->State, engine::TaskState::Done);
}

TEST(InventoryMenu, FinishingTheMenuTaskClosesAnOpenMenu) {
    MenuWorld w;
    w.AddOption("Mirar", "t_mirar");
    w.Menu->State = engine::TaskState::Running;
    engine::ShowInventoryOptionMenu(w.Engine, *w.Menu);
    // Here the menu is closed through the service, without an option being chosen.
    w.Engine.Ui().FinishInventoryMenuTask();
    EXPECT_EQ(w.Menu->State, engine::TaskState::Done);
    EXPECT_FALSE(w.MenuInv->visible());
}

// ---- Set-up

TEST(AnswerClips, PointerDevicesRaiseTheAnswersAndTouchDevicesKeepThem) {
    for (bool touch : {false, true}) {
        // A new world for each mode keeps the raise of the first pass out of the second.
        PanelWorld w;
        w.Engine.TouchMode = touch;
        w.Engine.DialogWindow = Box(w.Root, "mcDialogWindow", 0, 300, 800, 200);
        for (int n = 1; n <= 3; ++n) {
            Box(w.Engine.DialogWindow, "mcOption" + std::to_string(n), 0, 100.0 * n, 700, 30);
            Box(w.Engine.DialogWindow, "mcOption" + std::to_string(n) + "Button", 0, 100.0 * n, 700, 30);
        }
        engine::SetUpAnswerClips(w.Engine);
        // The raise grows by 15 per answer, so with a pointer the answers go from 100, 200 and 300
        // to 95, 180 and 265.
        const double raised[] = {5, 20, 35};
        for (int n = 1; n <= 3; ++n) {
            engine::DisplayPtr answer = engine::ChildNamed(w.Engine.DialogWindow, "mcOption" + std::to_string(n));
            engine::DisplayPtr button = engine::ChildNamed(w.Engine.DialogWindow, "mcOption" + std::to_string(n) + "Button");
            EXPECT_DOUBLE_EQ(answer->y(), 100.0 * n - (touch ? 0 : raised[n - 1])) << touch;
            EXPECT_FALSE(button->visible());
            EXPECT_DOUBLE_EQ(button->alpha(), 0);
            EXPECT_EQ(answer->visible(), !touch);
            // Each answer keeps its button as a display object in its properties, which a test for
            // the stored type confirms.
            EXPECT_TRUE(std::holds_alternative<std::shared_ptr<platform::DisplayObject>>(answer->props().get("mcButton")));
        }
        EXPECT_FALSE(w.Engine.DialogWindow->visible());
    }
}

TEST(PopupSetUp, TextWrapsAndSizesFromTheLeftAndThePopupHides) {
    PanelWorld w;
    // The test makes no set-up call, so it relies on the world having prepared the popup already.
    platform::TextField* field = engine::ChildNamed(w.PopUp, "txtPopUp")->asText();
    EXPECT_EQ(field->autoSize(), platform::AutoSize::Left);
    EXPECT_TRUE(field->wordWrap());
    EXPECT_TRUE(field->multiline());
    EXPECT_FALSE(w.PopUp->visible());
}

}  // namespace

namespace {

TEST(PopupSetUp, TheEditorsFieldWidthBecomesThePopupsWrappingWidth) {
    PanelWorld w;
    // The width is changed before PreparePopUpClip, which reads it from the field.
    engine::ChildNamed(w.PopUp2, "txtPopUp")->asText()->setBoxSize(260, 20);
    w.Engine.Ui().PreparePopUpClip(w.PopUp2);
    EXPECT_DOUBLE_EQ(w.Engine.PopUpTextWidth2, 260);
    // Each popup has its own wrapping width, so preparing the second must leave the first at 200.
    EXPECT_DOUBLE_EQ(w.Engine.PopUpTextWidth, 200);
}

}  // namespace
