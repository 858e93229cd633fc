#pragma once

#include "engine/core/StagedLoader.h"
#include "rooms/toolkit/Texts.h"

namespace rooms {

class RoomKit;

// Rooms of the gorilla's and the tall faceless man's area.

// The gorilla's facade, the area's hub: the branches over the windows, the door, the rope, the fruit
// throw and the escape from the gorilla.
class SF_CuartoFachadaGorilaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The gorilla's house: the golden idol the businessman wants, seen from the door or through a window,
// and the gorilla chase's lose sequence, which sets the three gorilla rooms back.
class SF_CuartoGorilaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The gorilla's trap clearing: the fruit and the hole laid, the chase's last stretch and the victory.
class SF_CuartoTrampaGorilaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The spider's cave: the giant slingshot built against the sleeping spider, the shot that needs the
// spinach's strength, and the gum she holds.
class SF_CuartoAranaTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The tall faceless man's forest: the five objects lying about, the device built in the big tree,
// the man's danger zone and his encounter under the tree.
class SF_CuartoSlendermanTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;
};

// The businessman's office: he trades the electromagnet and the lightning rod for the golden idol.
class SF_CuartoHombreNegociosTasks : public engine::RoomBuilder {
public:
    static const TextTable& Texts();
    void StartFriend(engine::Builder& builder) override;

private:
    // The two talks with the businessman; the last step of StartFriend.
    void BuildDialogs(RoomKit& room);
};

}  // namespace rooms
