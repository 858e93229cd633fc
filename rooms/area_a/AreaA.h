#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The caption room: a full-screen caption that tells how much time went by.
class SF_CuartoLeyendaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The start room: the lake, where the ducks camp at their fire and the pig begins his hunt.
class SF_CuartoLagunaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The pig's trap: a hole to cover and bait; the first duck falls in and the villain's story begins.
class SF_CuartoTrampaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The lawn between the lake and the trap: the mower, the tall grass, the firewood and the palm.
class SF_CuartoCespedTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The grandmother's facade, the robot duck's way into her house: the door opens only to the pizza
// delivery man; the skateboard and the king pig's code sheet lie before it.
class SF_CuartoFachadaAbuelaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The burger street, where the pizza dough lies and the delivery man lends his uniform for his bicycle.
class SF_CuartoCalleBurguerTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The grandmother's bathroom, where the stool, the long rope, the robot chip and the saw lie: once the
// water runs, the roped hook pulls the high cistern's lever and the sticky stick unblocks the toilet.
class SF_CuartoBanoAbuelaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The water well behind the grandmother's house, where the barrel stands: the tube, its nuts and the
// wrench mend the pipe to the house, and the tank's tap sends the water down it.
class SF_CuartoPozoAguaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The grandmother's living room, where she sleeps on her sofa.
class SF_CuartoSalaAbuelaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The corridor of the grandmother's house, where a trampoline is stored.
class SF_CuartoPasadizoAbuelaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
