#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The ruin's facade: its door to the lobby, the wrench, the doll, and the girl who lost her cat.
class SF_CuartoFachadaRuinTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The ruin's lobby: tables and chairs, a trampoline on the floor, the robot dog at rest and the
// exits to the facade, the play room and the rabbit room.
class SF_CuartoLobbyRuinTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The monk's clearing: its tree, the honeycomb, and the two trampoline spots the game's one stacking
// trampoline is placed on and taken back from.
class SF_CuartoMonjeTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The children's play room: the play structure, the switched-off clown robot whose back takes the
// chip, and the ways right to the robot room and down to the lobby.
class SF_CuartoJuegoNinosTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The robot room: the heap of robot pieces, the mount for the mechanical hand, the hook whose taking
// wakes the robot dog, and the exit that is the chase's escape.
class SF_CuartoRobotTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The close-up of the clown robot's back with its chip slot and a close button.
class SF_CuartoEspaldaPayasoRobotTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The rabbit room: the computer the rabbit comes out of once powered, the snare of skateboard and
// cable for the robot dog, the three ways of being caught and the ruin's ending.
class SF_CuartoConejoTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
