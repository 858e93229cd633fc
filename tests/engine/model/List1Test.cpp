#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/List1.h"

namespace {

using engine::List1;

// A new list stores nothing until an entry is put, yet reads as before: no entries, and its raw
// storage (which the save writes) is the one empty slot 0.
TEST(List1, ANewListReadsAsTheEmptySlotZero) {
    List1<std::string> list;
    EXPECT_EQ(list.Size(), 0);
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Get(0), "");
    EXPECT_EQ(list.Get(1), "");
    EXPECT_THROW(list[1], std::out_of_range);
    EXPECT_EQ(list.Slots(), std::vector<std::string>{""});
    const List1<std::string>& read = list;
    EXPECT_EQ(read.Slots(), std::vector<std::string>{""});
}

TEST(List1, PutGrowsWithEmptySlotsAndClearEmptiesAgain) {
    List1<std::string> list;
    list.Reserve(7);
    list.Put(3, "c");
    list.Put(1, "a");
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(list[1], "a");
    EXPECT_EQ(list[2], "");
    EXPECT_EQ(list[3], "c");
    EXPECT_EQ(list.Slots(), (std::vector<std::string>{"", "a", "", "c"}));
    list.RemoveAt(1);
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(list[2], "c");
    list.Clear();
    EXPECT_EQ(list.Size(), 0);
    EXPECT_EQ(std::as_const(list).Slots().size(), 1u);
    EXPECT_THROW(list.Put(0, "x"), std::out_of_range);
}

// The load fills the raw storage directly; a list it leaves at slot 0 alone is still empty.
TEST(List1, RawStorageWrittenByTheLoadReadsBack) {
    List1<int> list;
    list.Slots().resize(3);
    list.Slots()[2] = 5;
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(list[2], 5);
    List1<int> untouched;
    untouched.Slots().resize(1);
    EXPECT_EQ(untouched.Size(), 0);
}

}  // namespace
