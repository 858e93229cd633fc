#pragma once

#include <memory>
#include <string>
#include <vector>

#include "PanelWorld.h"
#include "engine/model/Services.h"
#include "engine/ui/DialogManager.h"
#include "tests/InstallService.h"

namespace dialogtest {

// Counts the stops of running tasks and the sequence ends that a dialogue asks for.
class StopRecorder : public engine::ScenePresentation {
public:
    void StopRunningTasks(bool, engine::Friend*, bool) override { ++Stops; }
    void EndSequence(engine::Friend* sequence, bool) override { Ended.push_back(sequence); }
    int Stops = 0;
    std::vector<engine::Friend*> Ended;
};

// The panel world with a dialogue window (three answer lines, their buttons and the help clip), the
// dialogue manager made over it as the main loop makes it, a grandmother who speaks from her mcPanel,
// and a waiting task to play the dialogue.
struct DialogWorld : paneltest::PanelWorld {
    engine::ClipPtr Window, Help, Abuela;
    engine::Item* Grandmother = nullptr;
    engine::BlockAdmin* Admin = nullptr;
    StopRecorder* Scenery = nullptr;
    engine::Task* Dialog = nullptr;
    std::vector<engine::ClipPtr> Lines, Buttons;

    DialogWorld() {
        Window = paneltest::Box(Root, "mcDialogWindow", 0, 300, 800, 200);
        Help = paneltest::Box(Window, "mcDialogHelp", 0, 0, 10, 10);
        for (int n = 1; n <= 3; ++n) {
            auto line = std::make_shared<platform::Clip>(5);
            line->setName("mcOption" + std::to_string(n));
            Window->addChild(line);
            paneltest::Field(line, "txtOpcion");
            paneltest::Box(line, "mcCheck", 0, 0, 5, 5);
            Lines.push_back(line);
            Buttons.push_back(paneltest::Box(Window, "mcOption" + std::to_string(n) + "Button", 0, 30.0 * n, 700, 25));
        }
        Window->setVisible(false);
        Engine.DialogWindow = Window;
        Scenery = testsupport::Install<StopRecorder>(Engine, &engine::Engine::UseScenery);

        Abuela = paneltest::Box(SceneClip, "mcAbuela", 500, 200, 60, 150);
        paneltest::Box(Abuela, "mcPanel", -20, -60, 100, 50);
        auto item = std::make_unique<engine::Item>(Engine, Abuela, "ABUELA", "W");
        item->Scene = Engine.curScene;
        Grandmother = Engine.RegisterItem(std::move(item));
        Engine.Storage().BuildItemIndexText();

        // The DIALOG task waits; the manager completes it.
        Engine.Handlers().Register(engine::TaskType::Dialog, [](engine::Task&) {});
        Ui->CreateDialogAdmin(Window, engine::Value());
        Admin = Engine.DialogAdmin;
    }

    engine::Block* Line(const std::string& name, const std::string& speaker, const std::string& next,
                        const std::string& message) {
        engine::Block* block = Admin->AddBlock(name, speaker, next, "B");
        block->Message = message;
        return block;
    }

    // A DIALOG task hands its first block to the manager.
    void StartDialog(const std::string& first) {
        Dialog = Sequence->AddAction("DIALOGO_" + first, "DIALOG", "", engine::Value(first), "");
        Dialog->Start();
        Engine.DialogTask = Dialog;
        ASSERT_TRUE(Ui->BeginDialog(Hero, first));
    }

    // One frame as the main loop drives the manager: the tick early, the logic after the stepper.
    void Frame() {
        if (Engine.DialogTask) Ui->DialogStep();
        Ui->StartPendingDialog();
    }

    std::string PopupText() const {
        auto* field = dynamic_cast<platform::TextField*>(engine::ChildNamed(PopUp, "txtPopUp").get());
        return PopUp->visible() && field ? field->text() : "";
    }
};

}  // namespace dialogtest
