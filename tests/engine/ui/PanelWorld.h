/*
 * Builds a complete miniature game for the panel tests: a root clip with popups and menus, one
 * scene with its character, and a foreground and a free-flow sequence. The constructor creates the
 * clips first and then registers scene, item and sequences, since each step uses what the previous
 * ones made. A test gets a started task from Panel, shows it through the engine's own functions
 * and then calls Frame to let time pass. The counters live in the engine, where the tests can read
 * them directly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/ui/OptionMenus.h"
#include "engine/ui/Panels.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "InventoryWorld.h"
#include "tests/InstallService.h"

namespace paneltest {

// The position is in the parent's space; a null parent gives a clip that stands alone.
inline engine::ClipPtr Box(const engine::ClipPtr& parent, const std::string& name, double x, double y, double w,
                           double h) {
    return invtest::Rect(parent, name, x, y, w, h);
}

inline std::shared_ptr<platform::TextField> Field(const engine::ClipPtr& parent, const std::string& name) {
    auto field = std::make_shared<platform::TextField>();
    field->setName(name);
    field->setBoxSize(100, 20);
    parent->addChild(field);
    return field;
}

// Records the inventory calls a verb makes.
class RecordingUi : public engine::UiService {
public:
    void UnselectAllBoxes() override { Calls.push_back("UnselectAll"); }
    void StartBoxDrag(const engine::ClipPtr& drag, bool fromMenu) override {
        // An entry reads like "StartBoxDrag mcBox1 menu". A null clip is written as "-" so that it
        // can be recorded without being dereferenced.
        Calls.push_back(std::string("StartBoxDrag ") + (drag ? drag->name() : "-") + (fromMenu ? " menu" : ""));
    }
    std::vector<std::string> Calls;
};

// A root with the three popups, both menus and a scene whose current character has an mcPanel,
// one sequence whose tasks wait (DUMMY) until completed.
struct PanelWorld {
    // Has to stay ahead of Builder, which is constructed from it: members are initialised in the
    // order of their declaration.
    engine::Engine Engine;
    engine::Builder Builder{Engine};
    RecordingUi* Ui = nullptr;
    engine::ClipPtr Root = std::make_shared<platform::Clip>();
    engine::ClipPtr PopUp, PopUp2, PopUp3, MenuInv, MenuScene, SceneClip, Hero, HeroPanel;
    engine::Scene* Laguna = nullptr;
    engine::Item* Heroe = nullptr;
    engine::Friend* Sequence = nullptr;
    engine::Friend* FreeFlow = nullptr;

    PanelWorld() {
        Root->setName("root");
        Engine.Root = Root;
        SceneClip = Box(Root, "mcCuartoLaguna", 0, 0, 800, 500);
        Hero = Box(SceneClip, "mcHeroe", 300, 200, 60, 150);
        HeroPanel = Box(Hero, "mcPanel", -20, -60, 100, 50);
        PopUp = MakePopup("mcPopUp");
        PopUp2 = MakePopup("mcPopUp2");
        PopUp3 = MakePopup("mcPopUp3");
        MenuInv = Box(Root, "mcMenuInv", 0, 0, 1, 1);
        Box(MenuInv, "mcFondo", 0, 0, 5, 5);
        Box(MenuInv, "mcFondoAshpine", 0, 0, 5, 5);
        Box(MenuInv, "mcTarget", 10, 10, 1, 1);
        for (int n = 1; n <= 4; ++n) {
            // The rows start at 5, 30, 55 and 80 and are 20 high, which leaves 5 pixels between
            // them.
            engine::ClipPtr option = Box(MenuInv, "mcOpcion" + std::to_string(n), 0, 5 + 25 * (n - 1), 1, 20);
            Box(option, "mcFondo", 0, 0, 1, 20);
            Field(option, "txtOpcion");
            engine::SetOptionNumber(*option, n);
        }
        MenuInv->setVisible(false);
        MenuScene = Box(Root, "mcMenuScene", 0, 0, 120, 80);
        Box(MenuScene, "mcTarget", 20, 20, 1, 1);
        MenuScene->setVisible(false);

        Ui = testsupport::Install<RecordingUi>(Engine, &engine::Engine::UseUi);
        // The handler does nothing, so a started task stays open until the panel code completes
        // it.
        Engine.Handlers().Register(engine::TaskType::Dummy, [](engine::Task&) {});
        Laguna = Engine.RegisterScene(std::make_unique<engine::Scene>(Engine, "CUARTO_LAGUNA", SceneClip));
        Builder.UseScene("CUARTO_LAGUNA");
        auto item = std::make_unique<engine::Item>(Engine, Hero, "HEROE", "W");
        // Depends on UseScene above having made this scene the current one.
        item->Scene = Engine.curScene;
        Heroe = Engine.RegisterItem(std::move(item));
        Laguna->CurCharacterItem = Heroe;
        Laguna->Personaje = Hero;
        Sequence = Builder.AddSequence(*Heroe, "mouse_heroe");
        FreeFlow = Builder.AddSequence(*Heroe, "libre_heroe");
        FreeFlow->FreeFlow = true;
        Engine.NewVersion = 5;
        // With the counter already past its limit, Frame does not count until a panel sets both
        // anew. The free-flow pair is parked in the same way.
        Engine.curDelayTexto = Engine.curDelay + 1;
        Engine.curDelayTextoFreeFlow = Engine.curDelayFreeFlow + 1;
    }

    engine::ClipPtr MakePopup(const std::string& name) {
        engine::ClipPtr popup = Box(Root, name, 0, 0, 1, 1);
        Field(popup, "txtPopUp");
        Box(popup, "mcBarFondo", -10, -10, 10, 10);
        Box(popup, "mcBarFondo2", -10, -10, 10, 10);
        // Runs once the text field has been added to the popup.
        engine::SetUpPopupText(popup);
        return popup;
    }

    // Without a sequence the task joins the foreground one. The default duration "0" lets the
    // text's length decide the time. The panel is not shown here; the test does that itself.
    engine::Task* Panel(const std::string& id, const std::string& text, const std::string& subtype = "0",
                        engine::Friend* sequence = nullptr) {
        engine::Task* task = (sequence ? sequence : Sequence)->AddAction(id, "DUMMY", "", "", "");
        task->EditPanel().PanelText = text;
        task->EditPanel().PanelDuration = subtype;
        // Comes last, so the task starts with its text and duration in place.
        task->Start();
        return task;
    }

    // What the main loop counts at the start of a frame, then the countdown.
    void Frame() {
        engine::Engine& e = Engine;
        // A running dialogue stops both counters, but the countdown below still runs.
        if (!e.DialogTask) {
            // The counter stops at its limit. Since it moves before the check, a panel of 3 frames
            // ends within the third call.
            if (PopUp->visible() && e.PanelTask && e.curDelayTexto < e.curDelay) ++e.curDelayTexto;
            if (PopUp2->visible() && e.PanelTaskFreeFlow && e.curDelayTextoFreeFlow < e.curDelayFreeFlow)
                ++e.curDelayTextoFreeFlow;
        }
        engine::RunPanelCountdown(e);
    }
};

}  // namespace paneltest
