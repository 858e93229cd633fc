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

// The furniture room: a wardrobe and a flower pot, four bolts on the floor, the doors to the bar at
// the back and to the passage on the right, and the way back down to the dining room.
class SF_CuartoMueblesHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The dining room: the table with the spinach can, the centre door up to the furniture room and the
// way back right to the hall.
class SF_CuartoComedorHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The passage between the furniture room and the billiards room: four nuts and the door on the right.
class SF_CuartoPasadizoHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The bar: its right door on to the harlequin room, a can opener, and the tar monster chase's clock
// and catch, which serve every room of the hotel.
class SF_CuartoBarHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The billiards room: the table under its lamps, the door at the back to the lure room and the way
// back left to the passage.
class SF_CuartoBillarHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The lure room: a bench set down under a spot high on the wall, climbed to fix a hook up there and
// hang the hero doll from it as the tar monster's lure; the way back down to the billiards room.
class SF_CuartoTrampaHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The running room: the retractable hook, the spot where the hero is caught by the rising tar, the
// way back left to the hall, and the end of every catch by the tar monster with the hotel's reset.
class SF_CuartoCorreHotelTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The harlequin room: the harlequin behind its danger line, the barrel the hero hides in to beat the
// tar monster, the lure doll, four things on the floor and the way back left to the bar.
class SF_CuartoArlequinTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

}  // namespace rooms
