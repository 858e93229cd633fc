/*
 * Checks that ClassRegistry keeps one factory per name and builds a new object at each request,
 * using a small Room hierarchy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/services/ClassRegistry.h"

namespace platform {
namespace {

struct Room {
    // The created objects are held as Room, so destroying a Cell or Beach needs a virtual
    // destructor.
    virtual ~Room() = default;
    virtual std::string id() const = 0;
};
struct Cell : Room {
    std::string id() const override { return "cell"; }
};
struct Beach : Room {
    std::string id() const override { return "beach"; }
};

TEST(ClassRegistry, CreatesByNameAndGivesNullForUnknown) {
    ClassRegistry<Room> rooms;
    rooms.add("Cell", [] { return std::make_unique<Cell>(); });
    rooms.add("Beach", [] { return std::make_unique<Beach>(); });
    EXPECT_TRUE(rooms.has("Cell"));
    EXPECT_FALSE(rooms.has("cell"));  // names are case-sensitive
    auto a = rooms.create("Beach");
    auto b = rooms.create("Beach");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->id(), "beach");
    // Both objects are still alive here, so equal addresses could only mean a shared instance.
    EXPECT_NE(a.get(), b.get());  // a new instance each time
    EXPECT_EQ(rooms.create("Attic"), nullptr);
    // The names come out sorted: "Cell" was added first.
    EXPECT_EQ(rooms.names(), (std::vector<std::string>{"Beach", "Cell"}));
}

TEST(ClassRegistry, SecondRegistrationReplacesTheFirst) {
    ClassRegistry<Room> rooms;
    rooms.add("R", [] { return std::make_unique<Cell>(); });
    rooms.add("R", [] { return std::make_unique<Beach>(); });
    EXPECT_EQ(rooms.create("R")->id(), "beach");
    // The second add takes over the entry, so the name is listed once.
    EXPECT_EQ(rooms.names().size(), 1u);
}

}  // namespace
}  // namespace platform
