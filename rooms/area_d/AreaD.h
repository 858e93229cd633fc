#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The islands' rooms; those still to be built hold only the inventory items that other rooms need.

// The islands' edge: the trampoline, the glider over the octopus, the whistle pig, the fish and the way on
// to the birds and to the facade.
class SF_CuartoBordeIslasTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The left island: the parachute in the tree, the bamboo, the hang glider put together from them, and
// the giant slingshot lying on the sand.
class SF_CuartoIslaIzquierdaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The birds' island: their story told on the first entry from the islands' edge, the eggs given back
// for the anvil and the Scepter of Lightning, and the stone block with a hole.
class SF_CuartoPajarosTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The king pig's facade: the beach ball, the electric cable, the long rope, the sleeping soldiers and the way
// back to the islands' edge.
class SF_CuartoFachadaReyCerdoTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The jumps room: a hall between two doors whose floor of nine stripes must be jumped across in the
// one safe order, at most three stripes at a time; a wrong stripe zaps the hero back to the facade.
class SF_CuartoSaltosTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The king pig's hall: the fight across the gap (the hands tied, the magnet, the banana), then the rope to
// the far platform with the birds' eggs, the pills, the fish and the helium.
class SF_CuartoReyCerdoTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
