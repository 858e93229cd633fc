/*
 * Builds a small engine with a root, its windows, one room and one task sequence, so that window
 * code can be tested without a running game. The constructor installs recording services for the
 * UI, the shell and play control, adds the clips, hides all but the room and sets the game to
 * playing. A test then takes a task from Screening, passes it to the function under test and reads
 * the result from the clips, the engine or the recorders.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "tests/InstallService.h"

namespace windowtest {

// Notes the inventory's visibility instead of drawing an inventory.
class RecordingUi : public engine::UiService {
public:
    void SetInventoryVisible(bool visible) override { InventoryShown = visible; }
    // Starts as shown, so a test that expects the inventory to come back must set this to false
    // first.
    bool InventoryShown = true;
};

// Notes the sounds asked for and the frame-rate and advert calls.
class RecordingShell : public engine::Shell {
public:
    // Notes only the name and the loops. The null channel means that nothing plays, so a caller
    // gets no sound to hold on to.
    engine::ChannelPtr PlaySound(const std::string& name, int loops, engine::Task*, const engine::Value&, bool,
                                 engine::Task*) override {
        Calls.push_back("PlaySound " + name + " " + std::to_string(loops));
        return nullptr;
    }
    void StopAllSounds() override { Calls.push_back("StopAllSounds"); }
    // The rate is cut to a whole number, so 29.97 would be noted as 29.
    void SetFrameRate(double rate) override { Calls.push_back("SetFrameRate " + std::to_string(static_cast<int>(rate))); }
    void ShowRewardedAd() override { Calls.push_back("ShowRewardedAd"); }
    // Not noted in Calls, so asking does not disturb a test that compares the whole list.
    bool ShowsAdverts() override { return Shows; }
    std::vector<std::string> Calls;
    bool Shows = true;  // false: a build that shows no adverts
};

// Only counts the requests; no menu opens and no timer stops.
class RecordingPlay : public engine::PlayControl {
public:
    void RequestMenuToggle() override { ++MenuToggles; }
    void StopRewardTimer() override { ++RewardTimerStops; }
    int MenuToggles = 0;
    int RewardTimerStops = 0;
};

// Inline because several test files may include this header. The filled 10 by 10 box gives the
// clip an area, which an empty clip would not have.
inline engine::ClipPtr AddClip(const engine::ClipPtr& parent, const std::string& name, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    clip->graphics().beginFill(0x204060);
    clip->graphics().drawRect(0, 0, 10, 10);
    clip->graphics().endFill();
    parent->addChild(clip);
    return clip;
}

// A root with the backdrop, the lost screen (frames "Gorila1", "Gorila2", "Ruin1"), the picture
// window, the code pad and the hint windows; one room; one sequence whose SCREEN tasks wait.
struct WindowWorld {
    engine::Engine E;
    // The raw pointers here refer to objects owned by the engine, so they must not be deleted or
    // used after E is gone.
    RecordingUi* Ui = nullptr;
    RecordingShell* Shell = nullptr;
    RecordingPlay* Play = nullptr;
    engine::ClipPtr Root = std::make_shared<platform::Clip>(1);
    engine::ClipPtr Fondo, Lost, Screen, Pad, RoomClip;
    std::shared_ptr<platform::TextField> Code;
    engine::Scene* Room = nullptr;
    engine::Friend* Sequence = nullptr;

    WindowWorld() {
        Root->setName("root");
        E.Root = Root;
        Ui = testsupport::Install<RecordingUi>(E, &engine::Engine::UseUi);
        Shell = testsupport::Install<RecordingShell>(E, &engine::Engine::UseShell);
        Play = testsupport::Install<RecordingPlay>(E, &engine::Engine::UsePlay);
        RoomClip = AddClip(Root, "mcCuartoLaguna");
        // Any x but 0 would do: it lets a test tell the room's own place from a clip left at the
        // origin.
        RoomClip->setX(30);
        Fondo = AddClip(Root, "mcFondo");
        Lost = AddClip(Root, "mcPerdiste", 3);
        Lost->addLabel("Gorila1", 1);
        Lost->addLabel("Gorila2", 2);
        Lost->addLabel("Ruin1", 3);
        Screen = AddClip(Root, "mcScreen", 2);
        Pad = AddClip(Root, "mcIngresoCodigo", 2);
        Pad->addLabel("Teclado", 2);
        Code = std::make_shared<platform::TextField>();
        Code->setName("txtCodigo");
        Pad->addChild(Code);
        for (const char* name : {"mcIntroHint", "mcViewHint", "mcNoInternet", "mcLoadingReward", "mcExit"})
            AddClip(Root, name);
        // Runs after all the windows are added, since it hides only the children the root has by
        // now. A clip that a test adds later starts visible, and the test must hide it itself.
        for (const auto& child : Root->children())
            if (child != RoomClip) child->setVisible(false);
        // An item without a clip, needed only because a sequence is added through an item.
        engine::Item* owner = E.AddItem(engine::ClipPtr(), "DUMMY_VIRTUAL_ITEM", "", std::string(""));
        Sequence = owner->AddSequence("flow", "", "");
        Room = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", RoomClip));
        E.curScene = Room;
        E.GameState = engine::GameStatePlaying;
    }

    // A SCREEN task in the state its start leaves it: recorded as ScreenTask, the view saved.
    engine::Task* Screening(const std::string& window, const std::string& frame = "") {
        // The counter makes the names S1, S2 and so on, so tasks of the same sequence stay apart.
        engine::Task* task =
            Sequence->AddAction("S" + std::to_string(++count_), "SCREEN", "START", engine::Value(""), "");
        task->MovieName = window;
        task->FrameLabel = frame;
        // Set by hand, because the engine does not start the task here. A later Done therefore
        // comes from the code under test.
        task->State = engine::TaskState::Running;
        return task;
    }

private:
    int count_ = 0;
};

}  // namespace windowtest
