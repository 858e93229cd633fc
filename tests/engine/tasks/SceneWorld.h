#pragma once

#include <map>
#include <memory>
#include <string>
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
#include "engine/tasks/ConditionalTasks.h"
#include "engine/tasks/SceneTasks.h"
#include "platform/display/Clip.h"
#include "WorldParts.h"
#include "tests/InstallService.h"

namespace scenetest {

// The value references the conditions and scene tasks use: "<NAME>" anywhere, "*NAME", and a
// plain text that names a variable.
class VariableResolver : public engine::Persistence {
public:
    engine::Value ResolveValue(const engine::Value& value, engine::Task*, bool) override {
        if (!value.IsText()) return value;
        std::string text = value.Text();
        if (!text.empty() && text[0] == '*') return Lookup(text.substr(1)).value_or("");
        std::string out;
        for (std::string::size_type at = 0; at < text.size();) {
            std::string::size_type open = text.find('<', at);
            std::string::size_type close = open == std::string::npos ? open : text.find('>', open);
            if (close == std::string::npos) {
                out += text.substr(at);
                break;
            }
            out += text.substr(at, open - at) + Lookup(text.substr(open + 1, close - open - 1)).value_or("");
            at = close + 1;
        }
        if (out != text) return engine::Value(out);
        if (std::optional<std::string> named = Lookup(text)) return engine::Value(*named);
        return value;
    }

private:
    std::optional<std::string> Lookup(const std::string& name) {
        if (!engine_ || name.empty()) return std::nullopt;
        return engine_->GetVariable(name);
    }
};

// Counts the stops of running sequences and the depth sorts, and answers nothing else.
class CountingScenery : public engine::ScenePresentation {
public:
    void StampItemOnWalkGrid(engine::Scene*, engine::Item*, bool, bool, bool) override {}
    void ProcessProximity(const engine::ClipPtr&, bool) override {}
    void StopRunningTasks(bool, engine::Friend*, bool) override { ++Stops; }
    int Stops = 0;
};

using tasktest::Box;

// A character clip: a block (so its item is a character), a drawing and a head with expressions.
inline engine::ClipPtr CharacterClip(const std::string& name, double x, double y) {
    auto clip = std::make_shared<platform::Clip>(4);
    clip->setName(name);
    clip->setX(x);
    clip->setY(y);
    clip->addLabel("Stand_Front", 1);
    clip->addLabel("Stand_Back", 2);
    clip->addLabel("Stand_Lateral", 3);
    clip->addChild(Box("mcBlock", 0, 0, 10, 4));
    clip->addChild(Box("mcGraph", -10, -40, 20, 40));
    clip->addChild(tasktest::Head());
    return clip;
}

// Two rooms on the root, the lake (current, with the player) and the grandmother's house (with its
// own clip of the player and an exit arrow), a black fade clip, a running sequence on a hotspot of
// the lake, and the SCENE and CONDITIONAL handlers registered.
struct SceneWorld {
    engine::Engine E;
    CountingScenery* Scenery = nullptr;
    engine::Scene* Lake = nullptr;
    engine::Scene* House = nullptr;
    engine::Item* Player = nullptr;
    engine::Item* HousePlayer = nullptr;
    engine::Item* Hotspot = nullptr;
    engine::Friend* Sequence = nullptr;
    engine::ClipPtr Black;

    SceneWorld() {
        E.Root = std::make_shared<platform::Clip>(1);
        Scenery = testsupport::Install<CountingScenery>(E, &engine::Engine::UseScenery);
        E.UseStorage(std::make_unique<VariableResolver>());
        E.CreateDummyRecords();

        auto lakeClip = std::make_shared<platform::Clip>(1);
        lakeClip->setName("mcCuartoLaguna");
        E.Root->addChild(lakeClip);
        auto houseClip = std::make_shared<platform::Clip>(1);
        houseClip->setName("mcCasaAbuela");
        houseClip->setVisible(false);
        E.Root->addChild(houseClip);
        Black = Box("mcBlackFade", 0, 0, 800, 500);
        Black->setVisible(false);
        E.Root->addChild(Black);

        Lake = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", lakeClip));
        House = E.RegisterScene(std::make_unique<engine::Scene>(E, "CASA_ABUELA", houseClip));

        E.curScene = House;
        auto arrow = Box("mcFlechaIzquierda", 100.25, 200, 30, 30);
        arrow->addChild(Box("mcTarget", 3, 4, 15, 9));
        houseClip->addChild(arrow);
        houseClip->addChild(CharacterClip("mcZarodod", 400, 300));
        HousePlayer = E.AddItem("mcZarodod", "ZARODOD_CASA", "W");

        E.curScene = Lake;
        lakeClip->addChild(CharacterClip("mcZarodod", 50, 60));
        Player = E.AddItem("mcZarodod", "ZARODOD", "W");
        lakeClip->addChild(Box("mcArbol", 200, 100, 40, 80));
        Hotspot = E.AddItem("mcArbol", "ARBOL", "W");
        E.Storage().BuildItemIndexText();
        Lake->SelectCharacter("ZARODOD", true, false);
        E.MoveCharacterToScene("mcZarodod", Lake, false);

        Sequence = Hotspot->AddSequence("mouse_arbol", "", "");
        E.curFlowFriend = Sequence;
        Sequence->State = 1;
        engine::RegisterSceneTasks(E);
        engine::RegisterConditionalTasks(E);
    }

    engine::Task* Add(const std::string& type, const std::string& subtype, const engine::Value& value = engine::Value("")) {
        return Sequence->AddAction("T" + std::to_string(++count_), type, subtype, value, "");
    }

    // A waiting action that only a CONDITIONAL row starts.
    engine::Task* Target(const std::string& id) { return Sequence->AddAction(id, "DUMMY", "", engine::Value(""), ""); }

    int PassesUntilDone(engine::Task* task, int limit = 40) { return tasktest::PassesUntilDone(E, task, limit); }

private:
    int count_ = 0;
};

}  // namespace scenetest
