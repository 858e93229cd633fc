#pragma once

#include "../model/RoomWorld.h"
#include "engine/model/Friend.h"
#include "engine/model/Task.h"

// The tiny world of the byte-for-byte slot fixture, which the save machine's tests save too.
namespace enginetest {

struct TinyWorldParts {
    engine::Item* Pato = nullptr;
    engine::Item* Cesta = nullptr;
    engine::Item* Llave = nullptr;
    engine::Friend* Flow = nullptr;
};

// Declares into `world`, beside its "CUARTO_LAGUNA", the room `trampa` with its door on frame 2
// (frozen), three items (LLAVE held) and a running sequence with its first task done.
inline TinyWorldParts DeclareTinyWorld(RoomWorld& world, engine::Scene* trampa) {
    engine::Engine& e = world.Engine;
    TinyWorldParts parts;
    e.curScene = world.Laguna;
    parts.Pato = e.AddItem("mcPato", "PATO", "W");
    e.curScene = trampa;
    engine::ClipPtr door = AddChild(trampa->Clip, "mcPuerta", 3);
    door->gotoAndStop(2);
    parts.Cesta = e.AddItem("", "CESTA", "W");
    parts.Llave = e.AddItem("", "LLAVE", "W");
    parts.Llave->InInventory = true;
    parts.Flow = world.Builder.AddSequence(*parts.Pato, "Mirar");
    engine::Task* first = parts.Flow->AddAction("P1", "FLAG", "SET", engine::Value("VISTO"), "START");
    engine::Task* second = parts.Flow->AddAction("P2", "DELAY", "", engine::Value(30), "P1");
    first->State = engine::TaskState::Done;
    first->StartFrame = 4;
    second->State = engine::TaskState::Running;
    second->StartFrame = 5;
    parts.Flow->State = 1;
    e.curFlowFriend = parts.Flow;
    e.Actions = {"VISTO"};
    e.nActions = 1;
    e.NewVersion = 120;
    e.FrozenClips.Put(1, door);
    e.FrozenFrames.Put(1, 2);
    e.nFrozenClips = 1;
    return parts;
}

}  // namespace enginetest
