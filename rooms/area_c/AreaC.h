#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

// The hotel's rooms.

// The street before the hotel: its front door into the hall, a wooden stool and a bicycle.
class SF_CuartoFachadaHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The hotel's hall: a trolley and two armchairs, the metal hook on the floor, the doors left to the
// dining room and right to the running room (the tar monster chase's gate), and the way back out.
class SF_CuartoHallHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The dining room; for now its way back right to the hall and the can of spinach on the table.
class SF_CuartoComedorHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The running room: the retractable hook, the spot where the hero is caught by the rising tar and
// the way back left to the hall.
class SF_CuartoCorreHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
