#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineCore.h"
#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/core/TraceLog.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "game/GameTables.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/services/Services.h"

namespace starttest {

inline engine::ClipPtr AddClip(const engine::ClipPtr& parent, const std::string& name, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    parent->addChild(clip);
    return clip;
}

// A character clip: a block (which makes its item a character), walk and stand labels, and a head.
inline engine::ClipPtr AddCharacter(const engine::ClipPtr& room, const std::string& name, bool lateralPair = false) {
    auto clip = AddClip(room, name, 12);
    AddClip(clip, "mcBlock");
    AddClip(clip, "mcCabeza");
    clip->addLabel("Stand_Front", 1);
    clip->addLabel("Walk_Front", 2);
    clip->addLabel("Walk_Back", 4);
    clip->addLabel(lateralPair ? "Walk_Lateral_I" : "Walk_Lateral", 6);
    if (lateralPair) clip->addLabel("Walk_Lateral_D", 8);
    clip->gotoAndStop(1);
    return clip;
}

// A room builder made of a function, registered under the builder class name of its scene.
class FakeRoom : public engine::RoomBuilder {
public:
    explicit FakeRoom(std::function<void(engine::Builder&)> body) : body_(std::move(body)) {}
    void StartFriend(engine::Builder& b) override { body_(b); }

private:
    std::function<void(engine::Builder&)> body_;
};

inline void AddRoom(engine::RoomBuilderRegistry& registry, const std::string& sceneId,
                    std::function<void(engine::Builder&)> body) {
    registry.add(engine::BuilderClassName(sceneId), [body] { return std::make_unique<FakeRoom>(body); });
}

// Two fake rooms on a root timeline of 40 frames: the lake (mcZarodod, the start character, and
// mcVuko) and the trap (mcVuko again, and a door). Each room's builder declares its items and, for
// "padding", as many extra items as asked, each with a sequence of a few tasks.
struct StartWorld {
    std::unique_ptr<platform::Services> Platform = platform::makeTestServices();
    platform::Stage Stage{Platform->timers.get()};
    engine::ClipPtr Root = std::make_shared<platform::Clip>(40);
    engine::Engine Engine;
    engine::EngineCore* Core = nullptr;
    std::unique_ptr<engine::Main> Game;
    engine::ClipPtr Laguna, Trampa, Zarodod, VukoLaguna, VukoTrampa, Door;
    int PaddingItems = 0;
    std::vector<std::string> BuilderRuns;

    explicit StartWorld(engine::MainConfig config = {}) {
        Root->setName("root");
        Root->addLabel("BeginGame2", 5);
        Root->addLabel("BeginGame", 6);
        Laguna = AddClip(Root, "mcCuartoLaguna");
        Zarodod = AddCharacter(Laguna, "mcZarodod", true);
        VukoLaguna = AddCharacter(Laguna, "mcVuko");
        Trampa = AddClip(Root, "mcCuartoTrampa");
        VukoTrampa = AddCharacter(Trampa, "mcVuko");
        Door = AddClip(Trampa, "mcPuerta", 3);
        AddClip(Door, "mcGraph");
        AddClip(Root, "mcMain");
        AddClip(Root, "mcMain2");
        AddClip(Root, "mcExit")->setVisible(false);
        AddClip(Root, "mcDialogWindow");
        Stage.setRoot(Root);

        Engine.UseTables(game::Tables());
        Core = &engine::EngineCore::Install(Engine, *Platform);
        Game = std::make_unique<engine::Main>(Engine, *Core, *Platform, std::move(config));
        Game->initStage(Root);
        Game->Trace().EngineReady = true;
        AddRoom(Game->Builders, "CUARTO_LAGUNA", [this](engine::Builder& b) {
            BuilderRuns.push_back("CUARTO_LAGUNA");
            b.UseScene("CUARTO_LAGUNA");
            b.AddItem("mcZarodod", "ZARODOD", "C");
            b.AddItem("mcVuko", "VUKO_LAGUNA", "C");
            Pad(b, "LAGUNA");
        });
        AddRoom(Game->Builders, "CUARTO_TRAMPA", [this](engine::Builder& b) {
            BuilderRuns.push_back("CUARTO_TRAMPA");
            b.UseScene("CUARTO_TRAMPA");
            b.AddItem("mcVuko", "VUKO_TRAMPA", "C");
            engine::Item* door = b.AddItem("mcPuerta", "PUERTA", "O");
            engine::Friend* look = b.AddSequence(*door, "MIRAR");
            look->AddAction("MIRA_PUERTA", "DUMMY", "", engine::Value(""), "START");
            Pad(b, "TRAMPA");
        });
    }

    void Pad(engine::Builder& b, const std::string& room) {
        for (int n = 1; n <= PaddingItems; ++n) {
            engine::Item* item = b.AddItem("", "PAD_" + room + "_" + std::to_string(n), "V");
            engine::Friend* f = b.AddSequence(*item, "USAR");
            f->AddAction("T1", "DUMMY", "", engine::Value(""), "START");
            f->AddAction("T2", "DUMMY", "", engine::Value(""), "T1");
        }
    }

    // Engine start as the game frame runs it, without the frame's other declarations.
    void StartEngine() { engine::StartEngine(*Game); }

    // Runs the loader's frames until loading is over or stopped, at most `limit` frames.
    int LoadAll(int limit = 1000) {
        int frames = 0;
        while (Engine.LoaderStage <= Engine.LastLoaderStage && !Engine.GameOver && frames < limit) {
            Platform->virtualClock()->advance(40);
            Game->Loader.RunLoaderStages();
            ++frames;
        }
        return frames;
    }

    bool Traced(const std::string& fragment) { return Game->Trace().Contains(fragment); }
    bool HaltedWith(const std::string& fragment) const {
        for (const std::string& reason : Engine.HaltReasons())
            if (reason.find(fragment) != std::string::npos) return true;
        return false;
    }
};

}  // namespace starttest
