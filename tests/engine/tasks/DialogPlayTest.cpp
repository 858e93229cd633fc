/*
 * Plays dialogues from the DIALOG task through the real UiService and its dialogue manager to the
 * end of the task. PlayWorld creates the popup and window clips, and Frame takes the place of the
 * main loop. While a dialogue runs, E.DialogTask points to its task; the last block or a cancel
 * completes that task, after which the stepper can go on with the sequence.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SceneWorld.h"
#include "engine/tasks/DialogTasks.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/OptionMenus.h"
#include "engine/ui/UiService.h"
#include "platform/display/TextField.h"

using scenetest::SceneWorld;

namespace {

// The lake world with the real interaction service: popups, a dialogue window and the manager made
// over it, and the DIALOG handler.
struct PlayWorld : SceneWorld {
    engine::ClipPtr PopUp, Window;

    PlayWorld() {
        E.UseUi(std::make_unique<engine::UiService>());
        engine::RegisterDialogTasks(E);
        // The handler does nothing, so a DUMMY task that was started stays unfinished, and the
        // test can see that it has left Waiting.
        E.Handlers().Register(engine::TaskType::Dummy, [](engine::Task&) {});
        PopUp = scenetest::Box("mcPopUp", 0, 0, 1, 1);
        E.Root->addChild(PopUp);
        auto field = std::make_shared<platform::TextField>();
        field->setName("txtPopUp");
        field->setBoxSize(100, 20);
        PopUp->addChild(field);
        // Called once the text field is a child of the popup, so that there is a field to set up.
        engine::SetUpPopupText(PopUp);
        PopUp->setVisible(false);
        Window = scenetest::Box("mcDialogWindow", 0, 300, 800, 200);
        E.Root->addChild(Window);
        E.DialogWindow = Window;
        E.Ui().CreateDialogAdmin(Window, engine::Value());
    }

    // The main loop's order: the manager's tick early, the stepper, then the manager's logic.
    void Frame() {
        if (E.DialogTask) E.Ui().DialogStep();
        engine::StepSequences(E);
        E.Ui().StartPendingDialog();
    }
};

}  // namespace

TEST(DialogPlay, ADialogTaskPlaysItsLinesThroughTheManagerAndItsSequenceGoesOn) {
    PlayWorld world;
    engine::BlockAdmin* admin = world.E.DialogAdmin;
    ASSERT_NE(admin, nullptr);
    // The third argument names the block that follows, so HOLA leads to ADIOS. ADIOS names none
    // and is marked with EndDialog.
    admin->AddBlock("HOLA", "MAIN", "ADIOS", "B")->Message = "Hola";
    engine::Block* last = admin->AddBlock("ADIOS", "MAIN", "", "B");
    last->Message = "Adios";
    last->EndDialog = true;
    engine::Task* dialog = world.Add("DIALOG", "", engine::Value("HOLA"));
    engine::Task* after = world.Sequence->AddAction("DESPUES", "DUMMY", "", engine::Value(""), dialog->ID);
    world.Sequence->PrepareActions();
    dialog->Start();
    ASSERT_EQ(world.E.DialogTask, dialog);
    EXPECT_EQ(admin->MainMovie, world.Lake->Personaje);

    bool sawHola = false, sawAdios = false;
    // The limit of 300 frames turns a dialogue that never ends into a failed check instead of a
    // hang.
    for (int frame = 0; frame < 300 && dialog->State != engine::TaskState::Done; ++frame) {
        world.Frame();
        // Null when the child is missing or is no text field, hence the check of field before its
        // text is read.
        auto* field = dynamic_cast<platform::TextField*>(engine::ChildNamed(world.PopUp, "txtPopUp").get());
        if (world.PopUp->visible() && field) {
            sawHola = sawHola || field->text() == "Hola";
            sawAdios = sawAdios || field->text() == "Adios";
        }
    }
    EXPECT_TRUE(sawHola);
    EXPECT_TRUE(sawAdios);
    EXPECT_EQ(dialog->State, engine::TaskState::Done);
    EXPECT_EQ(world.E.DialogTask, nullptr);
    // Gives the stepper a pass in which the DIALOG task is already Done, so the action that waits
    // on it can start.
    world.Frame();
    EXPECT_NE(after->State, engine::TaskState::Waiting);
}

TEST(DialogPlay, StoppingTheDialoguesSequenceCancelsTheDialogue) {
    PlayWorld world;
    world.E.DialogAdmin->AddBlock("HOLA", "MAIN", "", "B")->Message = "Hola";
    engine::Task* dialog = world.Add("DIALOG", "", engine::Value("HOLA"));
    world.Sequence->PrepareActions();
    dialog->Start();
    world.Frame();
    world.E.Ui().CancelDialog();
    EXPECT_TRUE(world.E.HasFlag("DIALOG_CANCELED"));
    EXPECT_EQ(dialog->State, engine::TaskState::Done);
    EXPECT_EQ(world.E.DialogAdmin->BlockName, "");
}
