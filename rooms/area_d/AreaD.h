#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The islands' rooms; for now only the inventory items that other rooms need from them.

// The islands' edge: the whistle, which is blown in the pig soldiers' facade and in the wood.
class SF_CuartoBordeIslasTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The left island: the shell axe and the giant slingshot's fork.
class SF_CuartoIslaIzquierdaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The birds' room: the Scepter of Lightning, the anvil and the stone block with a hole.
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

// The king pig's room: the helium.
class SF_CuartoReyCerdoTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
