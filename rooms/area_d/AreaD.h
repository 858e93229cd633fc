#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The islands' rooms; those still to be built hold only the inventory items that other rooms need.

// The islands' edge: the whistle, which is blown in the pig soldiers' facade and in the wood, the way on
// to the birds and the hang glider's picture.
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

// The king pig's facade: the beach ball and the electric cable.
class SF_CuartoFachadaReyCerdoTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The king pig's room: the helium and the birds' eggs.
class SF_CuartoReyCerdoTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
