#pragma once

#include <memory>
#include <string>

#include "../model/RoomWorld.h"
#include "engine/save/SaveService.h"
#include "engine/scene/SceneSlotFiles.h"
#include "platform/services/Storage.h"

// The declared world of the load tests, without the test framework: the slot-folder fuzz target
// loads into it too.
namespace enginetest {

// Two rooms, a prop, a walking character, a held key and a running sequence; `inserted` declares
// one more item before all others, as a newer build would.
struct SlotWorld : RoomWorld {
    engine::SaveService* Save = nullptr;
    engine::SceneSlotFiles SceneShare{Engine};
    engine::Scene* Trampa = nullptr;
    engine::Item* Nuevo = nullptr;
    engine::Item* Pato = nullptr;
    engine::Item* Zarodod = nullptr;
    engine::Item* Cesta = nullptr;
    engine::Item* Llave = nullptr;
    engine::Friend* Flow = nullptr;
    engine::ClipPtr Door;

    explicit SlotWorld(platform::Storage& disk, bool inserted = false) {
        auto service = std::make_unique<engine::SaveService>();
        Save = service.get();
        Save->StorageOverride = &disk;
        Save->SceneState = &SceneShare;
        Engine.UseStorage(std::move(service));
        Save->InitStorageFolders();
        Engine.FileAccess = true;
        Engine.LoaderBudgetMs = 100;
        Trampa = AddRoom("CUARTO_TRAMPA");
        Door = AddChild(Trampa->Clip, "mcPuerta", 3);
        Engine.curScene = Laguna;
        if (inserted) Nuevo = Engine.AddItem("", "NUEVO", "W");
        Pato = Engine.AddItem("mcPato", "PATO", "W");
        Zarodod = Engine.AddItem("mcZarodod", "ZARODOD", "W");
        Engine.curScene = Trampa;
        Cesta = Engine.AddItem("", "CESTA", "W");
        Llave = Engine.AddItem("", "LLAVE", "W");
        Flow = Builder.AddSequence(*Pato, "Mirar");
        Flow->AddAction("P1", "FLAG", "SET", engine::Value("VISTO"), "START");
        Flow->AddAction("P2", "DELAY", "", engine::Value(30), "P1");
        Engine.curScene = Laguna;
        // As the declared rooms have it once the engine has started.
        Laguna->LowerWalkRange();
        IndexItems();
    }

    engine::MovieCharacter* Walker() { return Zarodod->MovieCharacter; }
    engine::Task* Task(int n) { return Flow->Tasks[n]; }
};

}  // namespace enginetest
