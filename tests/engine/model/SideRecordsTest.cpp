#include <gtest/gtest.h>

#include <string>

#include "engine/model/SideRecord.h"

namespace {

struct Small {
    int Count = 3;
};
struct Large {
    std::string Name = "none";
    double Values[8] = {};
};
using Sides = engine::SideRecords<Small, Large>;

// Reads give the defaults and make nothing; each write makes its own record only, and the bytes
// count the one holder beside the records made.
TEST(SideRecords, EachWriteMakesItsOwnRecordBehindOneHolder) {
    struct Case {
        bool editSmall;
        bool editLarge;
        int made;
    };
    const Case cases[] = {{false, false, 0}, {true, false, 1}, {false, true, 1}, {true, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.made);
        Sides sides;
        EXPECT_EQ(sides.Read<Small>().Count, 3);
        EXPECT_EQ(sides.Read<Large>().Name, "none");
        EXPECT_EQ(sides.Made(), 0);
        EXPECT_EQ(sides.Bytes(), 0u);
        if (c.editSmall) sides.Edit<Small>().Count = 5;
        if (c.editLarge) sides.Edit<Large>().Name = "set";
        EXPECT_EQ(sides.Made(), c.made);
        EXPECT_EQ(sides.Read<Small>().Count, c.editSmall ? 5 : 3);
        EXPECT_EQ(sides.Read<Large>().Name, c.editLarge ? "set" : "none");
        const std::size_t records = (c.editSmall ? sizeof(Small) : 0) + (c.editLarge ? sizeof(Large) : 0);
        EXPECT_EQ(sides.Bytes(), c.made == 0 ? 0 : records + 2 * sizeof(void*));
        // A second edit finds the record made and keeps what it holds.
        if (c.editLarge) {
            EXPECT_EQ(sides.Edit<Large>().Name, "set");
        }
        EXPECT_EQ(sides.Made(), c.made);
    }
}

// The defaults read without a record are shared and stay as they were whatever a record holds.
TEST(SideRecords, DefaultsStayUntouchedByAnotherRecordsWrite) {
    Sides written;
    written.Edit<Small>().Count = 9;
    Sides fresh;
    EXPECT_EQ(fresh.Read<Small>().Count, 3);
    EXPECT_NE(&fresh.Read<Small>(), &written.Read<Small>());
    Sides other;
    EXPECT_EQ(&fresh.Read<Small>(), &other.Read<Small>());
}

}  // namespace
