#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SequenceStepper.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/tasks/CharacterTasks.h"
#include "engine/tasks/InventoryTasks.h"
#include "engine/tasks/PositionTasks.h"
#include "platform/display/Clip.h"
#include "WorldParts.h"
#include "tests/InstallService.h"

namespace chartest {

// Notes every footprint change instead of touching a walk grid.
class RecordingScenery : public tasktest::StampRecorder {
public:
    void ProcessProximity(const engine::ClipPtr&, bool) override {}
};

// Notes the calls the tasks make on the interaction service; the inventory operations then do
// what the service's defaults do.
class RecordingUi : public engine::Interaction {
public:
    void FinishInventoryMenuTask() override { Calls.push_back("FinishInventoryMenuTask"); }
    void CheckDraggedItem() override { Calls.push_back("CheckDraggedItem"); }
    void FillBoxes(int, int) override { Calls.push_back("FillBoxes"); }
    void AddInventoryItem(engine::Item* item, const engine::Value& moveFirst, const engine::Value& owner) override {
        Calls.push_back("AddItem:" + Name(item));
        Interaction::AddInventoryItem(item, moveFirst, owner);
    }
    void DropInventoryItem(engine::Item* item) override {
        Calls.push_back("DropItem:" + Name(item));
        Interaction::DropInventoryItem(item);
    }
    void SelectInventoryItem(engine::Item* item, bool) override { Calls.push_back("Select:" + Name(item)); }
    void SelectLastDragged() override { Calls.push_back("SelectLastDragged"); }
    void UnselectAllBoxes() override { Calls.push_back("UnselectAll"); }
    void SlideInventoryDown() override { Calls.push_back("SlideDown"); }
    void SlideInventoryUp() override { Calls.push_back("SlideUp"); }
    void InventoryMoveFirst(engine::Item* item) override { Calls.push_back("MoveFirst:" + Name(item)); }
    bool InventoryVisible() override { return Visible; }
    void SetInventoryVisible(bool visible) override {
        Visible = visible;
        Calls.push_back(visible ? "SetVisible:1" : "SetVisible:0");
    }
    void SetInventoryDisplayOwner(bool on) override { Calls.push_back(on ? "DisplayOwner:1" : "DisplayOwner:0"); }
    void SetInventoryRefresh(bool on) override { Calls.push_back(on ? "Refresh:1" : "Refresh:0"); }
    bool InventoryFromRelease() override { return FromRelease; }
    engine::Item* InventoryItemDragged() override { return Dragged; }
    engine::Item* InventoryRealTargetItem() override { return RealTarget; }
    static std::string Name(const engine::Item* item) { return item ? item->Name : "none"; }
    bool Visible = true;
    bool FromRelease = false;
    engine::Item* Dragged = nullptr;
    engine::Item* RealTarget = nullptr;
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : Calls) n += c == call;
        return n;
    }
    std::vector<std::string> Calls;
};

// Stops walks the way the walking step does, and notes the characters brought to a scene.
class RecordingShell : public engine::Shell {
public:
    void StopWalkingCharacter(engine::MovieCharacter* character) override {
        Stopped.push_back(character ? character->MovieName : "");
        if (character) {
            character->swWalking = false;
            character->WalkTask = nullptr;
        }
    }
    void BringCharacterToScene(const std::string& clip, const std::string& scene, bool refresh, bool hide) override {
        Brought.push_back(clip + ">" + scene + (refresh ? " refresh" : "") + (hide ? " hide" : ""));
    }
    engine::ChannelPtr PlaySound(const std::string& name, int, engine::Task* owner, const engine::Value&, bool effect,
                                 engine::Task*) override {
        Sounds.push_back(name);
        PlayedAsForcedEffect.push_back(owner != nullptr && effect);
        return nullptr;
    }
    // Per sound: it was asked for as an effect that plays also without reported audio.
    std::vector<bool> PlayedAsForcedEffect;
    std::vector<std::string> Stopped;
    std::vector<std::string> Brought;
    std::vector<std::string> Sounds;
};

// A character clip drawn facing left with single lateral art, a costume "Gato", a sitting pose
// and a head with two expressions.
inline engine::ClipPtr CharacterClip(const std::string& name) {
    auto clip = std::make_shared<platform::Clip>(8);
    clip->setName(name);
    clip->addLabel("Stand_Front", 1);
    clip->addLabel("Stand_Back", 2);
    clip->addLabel("Stand_Lateral", 3);
    clip->addLabel("Sentado", 4);
    clip->addLabel("Stand_Front@Gato", 5);
    clip->addLabel("Stand_Lateral@Gato", 6);
    clip->addLabel("Sentado@Gato", 7);
    clip->addLabel("Walk_Lateral_D@Gato", 8);
    clip->addChild(tasktest::Box("mcBlock", 0, 0, 10, 4));
    clip->addChild(tasktest::Box("mcGraph", 0, 0, 20, 40));
    clip->addChild(tasktest::Head());
    return clip;
}

// Two rooms: the lake (current) and the house, each with a clip of the fox "mcVukoFennic" and of
// the robot "mcVukoRobot"; the fox plays in the lake and the robot in the house. A sequence on a
// stone of the lake runs the tasks.
struct CharacterWorld {
    engine::Engine E;
    RecordingScenery* Scenery = nullptr;
    RecordingUi* Ui = nullptr;
    RecordingShell* Shell = nullptr;
    engine::Scene* Lake = nullptr;
    engine::Scene* House = nullptr;
    engine::Item* LakeFox = nullptr;
    engine::Item* LakeRobot = nullptr;
    engine::Item* HouseFox = nullptr;
    engine::Item* HouseRobot = nullptr;
    engine::Item* Stone = nullptr;
    engine::Friend* Sequence = nullptr;

    CharacterWorld() {
        E.Root = std::make_shared<platform::Clip>(1);
        Scenery = testsupport::Install<RecordingScenery>(E, &engine::Engine::UseScenery);
        Ui = testsupport::Install<RecordingUi>(E, &engine::Engine::UseUi);
        Shell = testsupport::Install<RecordingShell>(E, &engine::Engine::UseShell);
        E.CreateDummyRecords();

        House = AddRoom("CASA_ABUELA", "mcCasaAbuela");
        HouseFox = AddCharacter("mcVukoFennic", "FENNIC_CASA");
        HouseRobot = AddCharacter("mcVukoRobot", "ROBOT_CASA");
        Lake = AddRoom("CUARTO_LAGUNA", "mcCuartoLaguna");
        LakeFox = AddCharacter("mcVukoFennic", "FENNIC");
        LakeRobot = AddCharacter("mcVukoRobot", "ROBOT");
        Lake->Clip->addChild(tasktest::Box("mcPiedra", 0, 0, 30, 20));
        Stone = E.AddItem("mcPiedra", "PIEDRA", "W");
        E.Storage().BuildItemIndexText();

        House->SelectCharacter("ROBOT_CASA", true, false);
        Lake->SelectCharacter("FENNIC", true, false);
        E.MoveCharacterToScene("mcVukoFennic", Lake, false);
        E.MoveCharacterToScene("mcVukoRobot", House, false);
        E.ActivatedScene = Lake;
        Scenery->Stamps.clear();

        Sequence = Stone->AddSequence("mouse_piedra", "", "");
        E.curFlowFriend = Sequence;
        Sequence->State = 1;
        engine::RegisterPositionTasks(E);
        engine::RegisterInventoryTasks(E);
        engine::RegisterCharacterTasks(E);
    }

    // A prop of the lake that can be taken: a drawing with "Normal" and "Mojada", and the frame
    // "Inventory" on its clip unless `takeable` is false.
    engine::Item* AddProp(const std::string& clipName, const std::string& id, bool takeable = true) {
        auto clip = std::make_shared<platform::Clip>(2);
        clip->setName(clipName);
        if (takeable) clip->addLabel("Inventory", 2);
        auto graph = std::make_shared<platform::Clip>(2);
        graph->setName("mcGraph");
        graph->addLabel("Normal", 1);
        graph->addLabel("Mojada", 2);
        clip->addChild(graph);
        Lake->Clip->addChild(clip);
        engine::Scene* was = E.curScene;
        E.curScene = Lake;
        engine::Item* item = E.AddItem(clipName, id, "W");
        E.curScene = was;
        E.Storage().BuildItemIndexText();
        return item;
    }

    engine::MovieCharacter* Fox() const { return E.FindMovieCharacter("mcVukoFennic"); }
    engine::MovieCharacter* Robot() const { return E.FindMovieCharacter("mcVukoRobot"); }

    engine::Task* Add(const std::string& type, const std::string& subtype, const engine::Value& value = engine::Value("")) {
        return Sequence->AddAction("T" + std::to_string(++count_), type, subtype, value, "");
    }

    // The task's state after its start and after each stepper pass, until it is done (at most 12).
    std::vector<int> StatePath(engine::Task* task) {
        task->Start();
        std::vector<int> path{static_cast<int>(task->State)};
        for (int pass = 0; pass < 12 && task->State != engine::TaskState::Done && !E.GameOver; ++pass) {
            engine::StepSequences(E);
            path.push_back(static_cast<int>(task->State));
        }
        return path;
    }

    // The frame label the clip stands at.
    static std::string Label(const engine::ClipPtr& clip) {
        std::string found;
        for (const platform::FrameLabel& l : clip->labels())
            if (l.frame == clip->currentFrame()) found = l.name;
        return found;
    }

    engine::Scene* AddRoom(const std::string& id, const std::string& clipName) {
        auto clip = std::make_shared<platform::Clip>(1);
        clip->setName(clipName);
        E.Root->addChild(clip);
        engine::Scene* scene = E.RegisterScene(std::make_unique<engine::Scene>(E, id, clip));
        E.curScene = scene;
        return scene;
    }

    engine::Item* AddCharacter(const std::string& clipName, const std::string& id) {
        E.curScene->Clip->addChild(CharacterClip(clipName));
        engine::Item* item = E.AddItem(clipName, id, "W");
        E.Storage().BuildItemIndexText();
        return item;
    }

private:
    int count_ = 0;
};

}  // namespace chartest
