/*
 * Checks the two directions between a clip and its dotted path on a chain of nested clips:
 * ClipPath writes the path, and ResolveClipPath walks it back to the clip, strictly or passing
 * over missing names.
 */
#include <gtest/gtest.h>

#include "../model/RoomWorld.h"
#include "engine/model/ClipPath.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;

// root ─ mcCuarto ─ mcPato ─ mcGraph
struct PathWorld {
    engine::ClipPtr Root = MakeClip("root");
    engine::ClipPtr Cuarto = AddChild(Root, "mcCuarto");
    engine::ClipPtr Pato = AddChild(Cuarto, "mcPato");
    engine::ClipPtr Graph = AddChild(Pato, "mcGraph");
};

TEST(ClipPathsTest, PathRunsFromBelowTheRoot) {
    PathWorld w;
    EXPECT_EQ(engine::ClipPath(w.Graph.get(), w.Root.get()), "mcCuarto.mcPato.mcGraph");
    EXPECT_EQ(engine::ClipPath(w.Cuarto.get(), w.Root.get()), "mcCuarto");
    // The root itself, a clip outside the root's tree and null all give "U", so this text names no
    // particular clip.
    EXPECT_EQ(engine::ClipPath(w.Root.get(), w.Root.get()), "U");
    EXPECT_EQ(engine::ClipPath(MakeClip("mcSuelto").get(), w.Root.get()), "U");
    EXPECT_EQ(engine::ClipPath(nullptr, w.Root.get()), "U");
}

struct ResolveCase {
    const char* path;
    bool strict;
    const char* expected;  // "graph", "pato", "cuarto" or "" for none
};

TEST(ClipPathsTest, ResolveFollowsNamesStrictlyOrPassesOverMissingOnes) {
    PathWorld w;
    const ResolveCase cases[] = {
        {"mcCuarto.mcPato.mcGraph", true, "graph"}, {"mcCuarto.mcNada.mcPato", true, ""},
        {"mcCuarto.mcNada.mcPato", false, "pato"},  {"mcCuarto", true, "cuarto"},
        {"", true, ""},                             {"mcCuarto..mcPato", true, ""},
    };
    for (const ResolveCase& c : cases) {
        engine::DisplayPtr found = engine::ResolveClipPath(nullptr, c.path, c.strict, w.Root);
        // Made a std::string so that == compares characters, not pointers.
        std::string expected = c.expected;
        engine::DisplayPtr want = expected == "graph" ? w.Graph : expected == "pato" ? w.Pato
                                  : expected == "cuarto"                             ? engine::DisplayPtr(w.Cuarto)
                                                                                     : nullptr;
        EXPECT_EQ(found, want) << c.path << (c.strict ? " strict" : "");
    }
    // With a start clip the path is read from there instead of from the root.
    EXPECT_EQ(engine::ResolveClipPath(w.Cuarto, "mcPato", true, w.Root), w.Pato);
}

}  // namespace
