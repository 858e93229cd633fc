#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/model/TaskTypes.h"

namespace {

using engine::TaskMode;
using engine::TaskTypeName;

// Every name reads back as given; the start dispatch's types are known, and any other is not.
TEST(TaskTypeName, ReadsBackAndTellsTheKnownTypes) {
    struct Case {
        const char* name;
        bool known;
    };
    const Case cases[] = {
        {"WALK", true},
        {"PANEL", true},
        {"ADD_PREVIOUS_HINT_ACTIONS", true},
        {"DUMMY_TASK", true},
        {"WRITE_LOG", true},
        {"", false},
        {"walk", false},
        {"WALKS", false},
        {"WAL", false},
        {"INV", false},  // a legacy name, normalised before a task holds it
        {"NO_SUCH_TYPE_OF_TASK_AT_ALL_IN_ANY_ROOM", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TaskTypeName type(c.name);
        EXPECT_EQ(type.Text(), c.name);
        EXPECT_EQ(engine::TaskTypeText(type.Kind()), c.known ? c.name : "");
        EXPECT_EQ(type.Known(), c.known);
        EXPECT_EQ(type.empty(), std::string(c.name).empty());
    }
}

// Two holders of one name share its one copy, known or not, however the name was spelled out.
TEST(TaskTypeName, OneNameIsHeldOnce) {
    for (const char* name : {"MOVE", "UNKNOWN_KIND", ""}) {
        SCOPED_TRACE(name);
        const std::string spelled(name);
        const TaskTypeName a(name);
        TaskTypeName b;
        b = spelled;
        EXPECT_EQ(&a.Text(), &b.Text());
        EXPECT_TRUE(a == b);
    }
    EXPECT_FALSE(TaskTypeName("MOVE") == TaskTypeName("MOVIE"));
    EXPECT_FALSE(TaskTypeName("UNKNOWN_A") == TaskTypeName("UNKNOWN_B"));
    EXPECT_TRUE(TaskTypeName() == TaskTypeName(""));
}

// A mode is one of its few names; setting it again changes it, and any other name is refused.
TEST(TaskMode, HoldsItsFewNamesAndRefusesOthers) {
    for (const char* name : {"", "ASYNC", "SYNC", "NORMAL", "LUNCH"}) {
        SCOPED_TRACE(name);
        TaskMode mode{"ASYNC"};
        mode = name;
        EXPECT_EQ(mode.Name(), name);
        EXPECT_TRUE(mode == name);
        EXPECT_EQ(mode.empty(), std::string(name).empty());
        EXPECT_EQ(mode == "SYNC", std::string(name) == "SYNC");
    }
    TaskMode mode{"SYNC"};
    EXPECT_THROW(mode = "sync", std::invalid_argument);
    EXPECT_THROW(mode = "ASYNCRONO", std::invalid_argument);
    EXPECT_TRUE(mode == "SYNC");  // a refused name leaves the mode as it was
    static_assert(sizeof(TaskMode) == 1, "a mode is one byte");
    static_assert(sizeof(TaskTypeName) == sizeof(void*), "a type is one pointer");
}

}  // namespace
