/*
 * Moves characters between two scenes through the real shell and checks the character's current
 * scene, the visibility of its clip in either scene and the footprints recorded as stamps. The
 * tests vary whether the character is the playable one and whether the walk grids are refreshed,
 * because these two decide if a footprint is stamped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../engine/tasks/CharacterWorld.h"
#include "shell/ShellService.h"
#include "tests/InstallService.h"

namespace {

using Stamp = std::pair<std::string, bool>;

// The character world on the real shell: the fox plays in the lake (current), the robot in the house.
struct MoveWorld : chartest::CharacterWorld {
    shell::ShellService* Real = nullptr;
    MoveWorld() {
        Real = testsupport::Install<shell::ShellService>(E, &engine::Engine::UseShell);
    }
    // Both scenes hold a clip of the same name, so a clip has to be looked up through its scene.
    engine::ClipPtr ClipIn(engine::Scene* scene, const std::string& name) { return scene->FindClip(name); }
};

TEST(CharacterMoves, AnotherCharacterMovesItsFootprintAndClip) {
    MoveWorld w;
    // Starts transparent, so the check for alpha 1 below proves that the move makes the clip
    // opaque again.
    w.ClipIn(w.Lake, "mcVukoRobot")->setAlpha(0);
    w.Real->BringCharacterToScene("mcVukoRobot", "CUARTO_LAGUNA", true, true);
    EXPECT_EQ(w.Robot()->CurrentScene, w.Lake);
    EXPECT_FALSE(w.ClipIn(w.House, "mcVukoRobot")->visible());
    EXPECT_TRUE(w.ClipIn(w.Lake, "mcVukoRobot")->visible());
    EXPECT_EQ(w.ClipIn(w.Lake, "mcVukoRobot")->alpha(), 1);
    // The order counts: the footprint in the scene left is cleared before the one in the scene
    // entered is set.
    EXPECT_EQ(w.Scenery->Stamps, (std::vector<Stamp>{{"ROBOT_CASA", false}, {"ROBOT", true}}));
}

TEST(CharacterMoves, ThePlayableCharacterMovesWithoutFootprints) {
    MoveWorld w;
    w.Real->BringCharacterToScene("mcVukoFennic", "CASA_ABUELA", true, true);
    EXPECT_EQ(w.Fox()->CurrentScene, w.House);
    EXPECT_FALSE(w.ClipIn(w.Lake, "mcVukoFennic")->visible());
    EXPECT_TRUE(w.ClipIn(w.House, "mcVukoFennic")->visible());
    EXPECT_TRUE(w.Scenery->Stamps.empty());
}

TEST(CharacterMoves, WithoutRefreshTheWalkGridsStay) {
    MoveWorld w;
    w.Real->BringCharacterToScene("mcVukoRobot", "", false, true);  // "" is the current scene
    EXPECT_EQ(w.Robot()->CurrentScene, w.Lake);
    EXPECT_FALSE(w.ClipIn(w.House, "mcVukoRobot")->visible());
    EXPECT_TRUE(w.Scenery->Stamps.empty());
}

TEST(CharacterMoves, IntoItsOwnSceneShowsTheClipAndStampsUnlessPlayable) {
    MoveWorld w;
    w.ClipIn(w.House, "mcVukoRobot")->setAlpha(0);
    w.Real->BringCharacterToScene("mcVukoRobot", "CASA_ABUELA", true, true);
    EXPECT_EQ(w.ClipIn(w.House, "mcVukoRobot")->alpha(), 1);
    EXPECT_TRUE(w.Scenery->Stamps.empty());  // the house's playable character
    // With no playable character named for the house, the same call as before now stamps the
    // robot's footprint there.
    w.House->CurCharacter = engine::Value("");
    w.Real->BringCharacterToScene("mcVukoRobot", "CASA_ABUELA", true, true);
    EXPECT_EQ(w.Scenery->Stamps, (std::vector<Stamp>{{"ROBOT_CASA", true}}));
    EXPECT_TRUE(w.ClipIn(w.House, "mcVukoRobot")->visible());
}

TEST(CharacterMoves, AnUnknownTargetSceneHaltsAndMovesNothing) {
    MoveWorld w;
    w.Real->BringCharacterToScene("mcVukoRobot", "CUARTO_PERDIDO", true, true);
    ASSERT_FALSE(w.E.HaltReasons().empty());
    EXPECT_NE(w.E.HaltReasons().back().find("CUARTO_PERDIDO"), std::string::npos);
    EXPECT_EQ(w.Robot()->CurrentScene, w.House);
    EXPECT_TRUE(w.ClipIn(w.House, "mcVukoRobot")->visible());
}

}  // namespace
