#include <gtest/gtest.h>

#include "engine/model/ClipPath.h"
#include "shell/ShellService.h"
#include "tests/InstallService.h"
#include "tests/engine/core/CoreWorld.h"

using coretest::AddClip;
using coretest::CoreWorld;

// The map button opens the shell's walk-grid view over the room, and closes it again: the overlay
// leaves the room, the walk range turns unseen and the guides hide.
TEST(StateDump, TheTerrainViewButtonDrawsThenRemovesTheGrid) {
    CoreWorld w;
    testsupport::Install<shell::ShellService>(w.Engine, &engine::Engine::UseShell);
    w.EnsureRoom();
    const engine::ClipPtr& room = w.Engine.curScene->Clip;
    engine::ClipPtr range = AddClip(room, "mcWalkRange");
    range->setAlpha(0);
    engine::ClipPtr guide = AddClip(room, "mcGuiaPuerta", false);

    w.Engine.Play().ToggleWalkGridOverlay();
    EXPECT_EQ(w.Engine.TerrainViewScene, w.Engine.curScene);
    engine::ClipPtr overlay = engine::ChildClip(room, "mcTerrainMap_Aux");
    ASSERT_TRUE(overlay);
    EXPECT_DOUBLE_EQ(range->alpha(), 0.7);
    EXPECT_TRUE(guide->visible());

    w.Engine.Play().ToggleWalkGridOverlay();
    EXPECT_EQ(w.Engine.TerrainViewScene, nullptr);
    EXPECT_EQ(overlay->parent(), nullptr);
    EXPECT_EQ(engine::ChildNamed(room, "mcTerrainMap_Aux"), nullptr);
    EXPECT_DOUBLE_EQ(range->alpha(), 0);
    EXPECT_FALSE(guide->visible());
}
