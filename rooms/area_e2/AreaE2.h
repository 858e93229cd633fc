#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The map room, through which the player travels between the areas.
class SF_CuartoMapaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// Rooms of the mutant and the forest: the mutant's wasteland, and the clearing, the den and the hunters'
// place of the bear chase.

// The mutant's room: the ground and the hill, the sleeping mutant and its hand, the ground tree, the
// rock and the rope across, and the loose tube and rope.
class SF_CuartoMutanteTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The forest clearing: the two signs, the long stick and the ways to the hunters and into the den.
class SF_CuartoClaroTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The bear's den: the bear behind its table, the five things on its floor, and the chase's lost
// screen and restart.
class SF_CuartoOsoTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The hunters' place: the battery and the way back to the clearing.
class SF_CuartoCazadoresTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
