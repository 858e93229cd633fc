/*
 * Checks scene groups: named sets of rooms, each room paired with the clip name of a character,
 * that remember a current and a previous room. AddSceneToGroup creates a group at its first use
 * and extends it afterwards, and DeclareSceneGroups fills an engine from the game's tables. The
 * lookups then find a group by id, by room and current character, or through the group used last.
 * Tests that need a real room with a current character use SceneWorld; the others need only an
 * engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneWorld.h"
#include "engine/model/SceneGroup.h"
#include "game/GameTables.h"

namespace {

using scenetest::SceneWorld;

TEST(SceneGroup, FreshGroupHasItsFirstMemberCurrentAndNoPrevious) {
    engine::Engine e;
    engine::SceneGroup* group = engine::AddSceneToGroup(e, "OSO", "CUARTO_CLARO", "mcVukoFennic");
    engine::AddSceneToGroup(e, "OSO", "CUARTO_OSO", "mcVukoFennic");
    // The second call returned no new group: the pointer from the first one sees both members.
    EXPECT_EQ(group->nScenes, 2);
    EXPECT_TRUE(group->GetCurrentScene().IsText("CUARTO_CLARO"));
    EXPECT_TRUE(group->PreviousScene.IsUnset());
    EXPECT_EQ(group->Id, 1);
    EXPECT_EQ(e.nSceneGroups, 1);
    // Each id is followed by a bar, the last one included.
    EXPECT_EQ(e.SceneGroupIdList, "OSO|");
    EXPECT_TRUE(group->ContainsScene("CUARTO_OSO"));
    EXPECT_FALSE(group->ContainsScene("CUARTO_MONJE"));
}

TEST(SceneGroup, SetCurrentSceneKeepsThePreviousAndTheGroupUsedLast) {
    engine::Engine e;
    engine::SceneGroup* group = engine::AddSceneToGroup(e, "OSO", "CUARTO_CLARO", "mcVukoFennic");
    engine::AddSceneToGroup(e, "OSO", "CUARTO_OSO", "mcVukoFennic");
    group->SetCurrentScene("CUARTO_OSO");
    EXPECT_TRUE(group->CurrentScene.IsText("CUARTO_OSO"));
    EXPECT_TRUE(group->PreviousScene.IsText("CUARTO_CLARO"));
    EXPECT_EQ(e.LastSceneGroupUsed, "OSO");
    group->SetCurrentScene("CUARTO_OSO");
    // Setting the same room again still moves current into previous, so CUARTO_CLARO is forgotten
    // and both fields name CUARTO_OSO.
    EXPECT_EQ(group->PreviousScene, group->CurrentScene);
    EXPECT_TRUE(engine::FindGroupCurrentScene(e, "OSO").IsText("CUARTO_OSO"));
    // An unknown group id gives an unset value, not an error.
    EXPECT_TRUE(engine::FindGroupCurrentScene(e, "NADA").IsUnset());
}

TEST(SceneGroup, DeclaredAreasMatchTheTableAndOnlyTheForestManHasADelayedIntro) {
    engine::Engine e;
    e.UseTables(game::Tables());
    engine::DeclareSceneGroups(e);
    ASSERT_EQ(e.nSceneGroups, 12);
    EXPECT_EQ(e.SceneGroupIdList,
              "ARANA|TOILET|MONJE|OSO|MUTANTE|RUIN|BREA|CERDO|SLENDERMAN|GORILA|DESARROLLADORES|JEFF|");
    std::vector<int> sizes;
    // Groups and their members are both numbered from 1, so the loops run up to and including the
    // count.
    for (int n = 1; n <= e.nSceneGroups; ++n) sizes.push_back(e.SceneGroups[n]->nScenes);
    // The sizes follow the id list: ARANA has 1 room, TOILET 6, and BREA, seventh, has 10.
    EXPECT_EQ(sizes, (std::vector<int>{1, 6, 1, 3, 1, 6, 10, 6, 1, 4, 2, 3}));
    engine::SceneGroup* brea = engine::FindSceneGroup(e, "BREA");
    ASSERT_NE(brea, nullptr);
    EXPECT_EQ(brea->Scenes[10], "CUARTO_ARLEQUIN");
    // Scenes, GroupItems and CallDelayIntros run in parallel: the same index describes one member
    // in each.
    EXPECT_EQ(brea->GroupItems[10], "mcVukoRobot");
    int delayed = 0;
    for (int n = 1; n <= e.nSceneGroups; ++n)
        for (int m = 1; m <= e.SceneGroups[n]->nScenes; ++m) delayed += e.SceneGroups[n]->CallDelayIntros[m].ToBool();
    EXPECT_EQ(delayed, 1);
    engine::SceneGroup* slender = engine::FindSceneGroup(e, "SLENDERMAN");
    EXPECT_TRUE(slender->IsIntroDelayed());
    EXPECT_EQ(engine::FindSceneGroup(e, "JEFF")->Id, 12);
}

TEST(SceneGroup, ClearedIntroStaysCleared) {
    engine::Engine e;
    e.UseTables(game::Tables());
    engine::DeclareSceneGroups(e);
    engine::SceneGroup* slender = engine::FindSceneGroup(e, "SLENDERMAN");
    slender->ClearIntroDelay("CUARTO_MONJE");  // not a member: nothing changes
    EXPECT_TRUE(slender->IsIntroDelayed());
    EXPECT_FALSE(slender->IntroDelayOf("CUARTO_MONJE"));
    slender->ClearIntroDelay("CUARTO_SLENDERMAN");
    EXPECT_FALSE(slender->IsIntroDelayed());
    // Making the room current again must not bring the delay back.
    slender->SetCurrentScene("CUARTO_SLENDERMAN");
    EXPECT_FALSE(slender->IsIntroDelayed());
}

TEST(SceneGroup, GroupOfSceneFollowsTheCurrentCharacter) {
    SceneWorld w;
    // All three groups hold the same room, so only the character can tell them apart. ROBOT_SIDE
    // is declared first but is passed over, because the current character's clip is mcVukoFennic.
    engine::AddSceneToGroup(w.Engine, "ROBOT_SIDE", "CUARTO_LAGUNA", "mcVukoRobot");
    engine::SceneGroup* fennic = engine::AddSceneToGroup(w.Engine, "FENNIC_SIDE", "CUARTO_LAGUNA", "mcVukoFennic");
    engine::SceneGroup* second = engine::AddSceneToGroup(w.Engine, "FENNIC_TOO", "CUARTO_LAGUNA", "mcVukoFennic");
    w.Room->Personaje = scenetest::AddClip(w.RoomClip, "mcVukoFennic");
    EXPECT_EQ(engine::FindGroupOfScene(w.Engine, "CUARTO_LAGUNA"), fennic);  // first declared that matches
    EXPECT_NE(fennic, second);
    // With the character given by name, the room's current character plays no part.
    EXPECT_EQ(engine::FindGroupOfCharacterScene(w.Engine, "mcVukoRobot", "CUARTO_LAGUNA"),
              engine::FindSceneGroup(w.Engine, "ROBOT_SIDE"));
    EXPECT_EQ(engine::FindGroupOfCharacterScene(w.Engine, "mcNadie", "CUARTO_LAGUNA"), nullptr);
}

TEST(SceneGroup, WithoutCurrentCharacterOnlyTheGroupUsedLastIsAsked) {
    SceneWorld w;
    engine::AddSceneToGroup(w.Engine, "A", "CUARTO_LAGUNA", "mcVukoRobot");
    engine::SceneGroup* b = engine::AddSceneToGroup(w.Engine, "B", "CUARTO_LAGUNA", "mcVukoFennic");
    w.Room->Personaje = nullptr;
    // Both groups contain the room, yet neither is found: with no character to match and no group
    // used last, the lookup does not guess.
    EXPECT_EQ(engine::FindGroupOfScene(w.Engine, "CUARTO_LAGUNA"), nullptr);
    w.Engine.LastSceneGroupUsed = "B";
    EXPECT_EQ(engine::FindGroupOfScene(w.Engine, "CUARTO_LAGUNA"), b);
    // The group used last is still checked for the room, and it does not hold this one.
    EXPECT_EQ(engine::FindGroupOfScene(w.Engine, "CUARTO_OTRO"), nullptr);
}

TEST(SceneGroup, AssignGivesExistingMembersTheGroupName) {
    SceneWorld w;
    engine::AddSceneToGroup(w.Engine, "LAGO", "CUARTO_LAGUNA", "mcVukoRobot");
    // No scene with this id is created in the engine; assigning has to pass over such a member.
    engine::AddSceneToGroup(w.Engine, "LAGO", "CUARTO_NO_EXISTE", "mcVukoRobot");
    engine::AssignAllSceneGroups(w.Engine);
    EXPECT_TRUE(w.Room->GroupName.IsText("LAGO"));
}

TEST(SceneGroup, SavedFieldsInRecordOrder) {
    EXPECT_EQ(engine::SceneGroup::SavedFields().Names(),
              (std::vector<std::string>{"CurrentScene", "PreviousScene", "CallDelayIntros"}));
}

}  // namespace
