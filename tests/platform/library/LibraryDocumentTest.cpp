#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/library/LibraryDocument.h"

namespace {

using platform::DocumentArena;
using platform::Json;

// An arena made while another serves the thread leaves the work to the outer one, so a value made
// or grown inside it still lives when it ends and goes back when the outer one ends.
TEST(DocumentArenaTest, AnInnerArenaLeavesItsValuesToTheOuterOne) {
    DocumentArena outer;
    Json kept = Json::array();
    {
        DocumentArena inner;
        for (int i = 0; i < 2000; ++i) kept.push_back(Json::object({{"a long key for the heap", i}}));
    }
    // Memory the inner arena gave back would be taken again here.
    std::vector<std::string> filler;
    for (int i = 0; i < 16; ++i) filler.emplace_back(std::size_t{96} << 10, 'x');
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(kept[static_cast<std::size_t>(i)]["a long key for the heap"], i);
    for (int i = 0; i < 2000; ++i) kept.push_back(i);
    ASSERT_EQ(kept.size(), 4000u);
    EXPECT_EQ(kept[1999]["a long key for the heap"], 1999);
    kept = nullptr;
}

}  // namespace
