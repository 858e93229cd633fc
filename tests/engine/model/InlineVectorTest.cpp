#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/model/InlineVector.h"

namespace {

using engine::InlineVector;
using Names = InlineVector<std::string, 1>;

// Texts long enough to live on the heap themselves, so a lost or doubled move shows.
std::string Long(const char* tag) { return std::string(tag) + " is a name longer than the short-text room"; }

// Appending keeps the entries in order, in place up to N and on the heap past it.
TEST(InlineVector, AppendsInPlaceThenOnTheHeap) {
    struct Case {
        std::vector<std::string> entries;
        bool onHeap;
    };
    const Case cases[] = {
        {{}, false},
        {{"A"}, false},
        {{Long("a")}, false},
        {{"A", "B"}, true},
        {{Long("a"), Long("b"), Long("c")}, true},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries.size());
        Names names;
        for (const std::string& entry : c.entries) names.push_back(entry);
        EXPECT_EQ(names.size(), c.entries.size());
        EXPECT_EQ(names.empty(), c.entries.empty());
        EXPECT_EQ(names.OnHeap(), c.onHeap);
        EXPECT_EQ(names, c.entries);
        EXPECT_EQ(std::vector<std::string>(names.begin(), names.end()), c.entries);
        for (std::size_t k = 0; k < c.entries.size(); ++k) EXPECT_EQ(names[k], c.entries[k]);
    }
}

// Equal to a std::vector only with the same entries in the same order.
TEST(InlineVector, ComparesWithAVectorEntryByEntry) {
    struct Case {
        Names names;
        std::vector<std::string> other;
        bool equal;
    };
    const Case cases[] = {
        {{}, {}, true},
        {{"A"}, {"A"}, true},
        {{"A"}, {}, false},
        {{}, {"A"}, false},
        {{"A"}, {"B"}, false},
        {{"A", "B"}, {"A", "B"}, true},
        {{"A", "B"}, {"B", "A"}, false},
        {{"A", "B"}, {"A"}, false},
        {{"A"}, {"A", "B"}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.names == c.other, c.equal);
        Names same;
        for (const std::string& entry : c.other) same.push_back(entry);
        EXPECT_EQ(c.names == same, c.equal);
        EXPECT_EQ(c.names != same, !c.equal);
    }
}

// Copies and moves, in place and on the heap, leave the copy equal and the moved-from empty.
TEST(InlineVector, CopiesAndMovesKeepTheEntries) {
    for (const std::vector<std::string>& entries :
         {std::vector<std::string>{}, {Long("a")}, {Long("a"), Long("b")}, {"x", Long("y"), "z"}}) {
        SCOPED_TRACE(entries.size());
        Names names;
        for (const std::string& entry : entries) names.push_back(entry);

        Names copy(names);
        EXPECT_EQ(copy, entries);
        EXPECT_EQ(names, entries);

        Names moved(std::move(copy));
        EXPECT_EQ(moved, entries);
        EXPECT_TRUE(copy.empty());
        EXPECT_FALSE(copy.OnHeap());

        Names assigned{"old", "entries", "here"};
        assigned = names;
        EXPECT_EQ(assigned, entries);
        Names moveAssigned{Long("old")};
        moveAssigned = std::move(assigned);
        EXPECT_EQ(moveAssigned, entries);
        EXPECT_TRUE(assigned.empty());

        // A list emptied keeps working.
        copy.push_back("again");
        EXPECT_EQ(copy, std::vector<std::string>{"again"});
    }
}

// Appending one of its own entries while it moves to the heap copies the entry before the move.
TEST(InlineVector, AppendingItsOwnEntryWhileGrowing) {
    Names names{Long("first")};
    names.push_back(names[0]);
    names.push_back(names.back());
    EXPECT_EQ(names, (std::vector<std::string>{Long("first"), Long("first"), Long("first")}));
}

// assign, clear and pop_back, as the resolve of a task's predecessors uses them.
TEST(InlineVector, AssignClearAndPop) {
    struct Case {
        std::size_t count;
        bool onHeap;
    };
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{5, true}}) {
        SCOPED_TRACE(c.count);
        InlineVector<const int*, 1> found{nullptr, nullptr, nullptr};
        const int marker = 7;
        found.assign(c.count, &marker);
        EXPECT_EQ(found, std::vector<const int*>(c.count, &marker));
        EXPECT_TRUE(found.OnHeap());  // the three entries before had moved it there, and it stays
        found.clear();
        EXPECT_TRUE(found.empty());
        InlineVector<const int*, 1> fresh;
        fresh.assign(c.count, nullptr);
        EXPECT_EQ(fresh.OnHeap(), c.onHeap);
        EXPECT_EQ(fresh, std::vector<const int*>(c.count, nullptr));
        if (c.count > 0) {
            fresh.pop_back();
            EXPECT_EQ(fresh.size(), c.count - 1);
        }
    }
}

// Room asked ahead is there without a move on the next appends.
TEST(InlineVector, ReserveMakesRoomOnce) {
    Names names{"a"};
    names.reserve(4);
    ASSERT_EQ(names.capacity(), 4u);
    const std::string* first = &names[0];
    for (const char* entry : {"b", "c", "d"}) names.push_back(entry);
    EXPECT_EQ(&names[0], first);
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d"}));
    names.reserve(2);  // never shrinks
    EXPECT_EQ(names.capacity(), 4u);
}

// An entry whose copy throws once a given number of copies have been made, and which counts the
// entries alive, so a copy cut short shows whether it left any behind.
struct Fragile {
    static inline int alive = 0;
    static inline int copiesLeft = 0;
    int value = 0;
    explicit Fragile(int v) : value(v) { ++alive; }
    Fragile(const Fragile& other) : value(other.value) {
        if (copiesLeft-- == 0) throw std::runtime_error("copy refused");
        ++alive;
    }
    Fragile(Fragile&& other) noexcept : value(other.value) { ++alive; }
    ~Fragile() { --alive; }
};

// A copy that throws part way leaves no entry and no room behind (checked under the sanitizers too).
TEST(InlineVector, ACopyThatThrowsLeavesNothingBehind) {
    for (int entries : {1, 2, 5})
        for (int allowed = 0; allowed < entries; ++allowed) {
            SCOPED_TRACE(std::to_string(entries) + " entries, " + std::to_string(allowed) + " copies allowed");
            {
                using Fragiles = InlineVector<Fragile, 1>;
                Fragiles from;
                for (int k = 0; k < entries; ++k) from.emplace_back(k);
                const int before = Fragile::alive;
                Fragile::copiesLeft = allowed;
                EXPECT_THROW(Fragiles{from}, std::runtime_error);
                EXPECT_EQ(Fragile::alive, before);
                Fragile::copiesLeft = entries;
                const Fragiles copy(from);
                ASSERT_EQ(copy.size(), from.size());
                for (int k = 0; k < entries; ++k) EXPECT_EQ(copy[k].value, k);
            }
            EXPECT_EQ(Fragile::alive, 0);
        }
}

}  // namespace
