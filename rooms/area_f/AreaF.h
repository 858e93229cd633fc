#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The villain's game room: the intro of his game and its finale.
class SF_CuartoVodeveTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The developers' office: the duck let in, the streamer's visit, the idea gun on the three and the
// balloon they leave him.
class SF_CuartoDesarrolladoresTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The street before the developers' office: a rope to pick up and the intercom that rings them.
class SF_CuartoFachadaDesarrolladoresTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The bridge room: Jeff cuts the bridge under the duck, the balloon and the switch to the girl.
class SF_CuartoJeffTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The room before the bridge: the lightning trap by the wall, the girl set down there and a rope.
class SF_CuartoPrevioJeftTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The far bank after the bridge, where the golden trophy waits.
class SF_CuartoPosteriorJeffTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The lake front, where the ducks thank their creator.
class SF_CuartoLagoFrontalTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The lake seen from behind, the last scene of the game.
class SF_CuartoLagoEspaldaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
