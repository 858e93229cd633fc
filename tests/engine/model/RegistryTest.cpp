/*
 * Checks how scenes, items and save hooks are registered with the engine and found again. Nearly
 * every test starts from a RoomWorld, whose constructor has already created and entered the room
 * CUARTO_LAGUNA; items declared through the Builder go to whichever room is current. Bad
 * declarations are answered in two ways, by a trace with a null or inert result or by a halt, and
 * the tests tell these apart. Item lookups by id also depend on an index built after the
 * declarations.
 */
#include <gtest/gtest.h>

#include "RoomWorld.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;
using enginetest::RoomWorld;

TEST(CreateScene, RegistersTheSceneHidesItsClipAndMakesItCurrent) {
    RoomWorld world;
    // The RoomWorld constructor made the CreateScene call, so this test only inspects its result.
    ASSERT_NE(world.Laguna, nullptr);
    EXPECT_EQ(world.Laguna->Id, 1);
    EXPECT_EQ(world.Engine.nScenes, 1);
    // Each id in the list is followed by a bar.
    EXPECT_EQ(world.Engine.SceneNameList, "CUARTO_LAGUNA|");
    EXPECT_EQ(world.Engine.curScene, world.Laguna);
    EXPECT_FALSE(world.LagunaClip->visible());
    // The walk range stays a child of the room clip but is made fully transparent.
    EXPECT_EQ(world.LagunaClip->getChildByName("mcWalkRange")->alpha(), 0);
    EXPECT_EQ(world.Laguna->AmbientalSound, "sndLaguna");
    EXPECT_EQ(world.Engine.Links(world.LagunaClip).Scene, world.Laguna);
}

TEST(CreateScene, TheAnyItemExistsOnceInTheFirstScene) {
    RoomWorld world;
    // A second room gives the engine a second chance to add the item; the count below shows that
    // it does not.
    world.AddRoom("CUARTO_JUEGO_NINOS");
    int anyItems = 0;
    // Items are numbered from 1, so the loop includes nItems itself.
    for (int n = 1; n <= world.Engine.nItems; ++n)
        if (world.Engine.Items[n]->Name == "ANY") {
            ++anyItems;
            EXPECT_EQ(world.Engine.Items[n]->Tipo, "A");
            EXPECT_EQ(world.Engine.Items[n]->Scene, world.Laguna);
            EXPECT_EQ(world.Engine.Items[n]->mc, nullptr);
        }
    EXPECT_EQ(anyItems, 1);
    EXPECT_TRUE(world.Engine.AnyItemAdded);
}

TEST(CreateScene, RefusalsAreTracedAndReturnNothing) {
    RoomWorld world;
    // A fresh clip is passed so that the repeated id is the sole reason for the refusal. This and
    // the missing clip are mild errors: null comes back, the trace says why, and the engine keeps
    // running.
    EXPECT_EQ(world.Engine.CreateScene("CUARTO_LAGUNA", MakeClip("mcOtra")), nullptr);
    EXPECT_TRUE(world.Traced("scene CUARTO_LAGUNA of the room table is already registered"));
    EXPECT_EQ(world.Engine.CreateScene("SIN_CLIP", nullptr), nullptr);
    EXPECT_TRUE(world.Traced("scene SIN_CLIP of the room table has no clip"));
    EXPECT_EQ(world.Engine.nScenes, 1);
    EXPECT_TRUE(world.Engine.HaltReasons().empty());
}

TEST(CreateScene, ClipOfSeveralFramesHaltsTheEngine) {
    RoomWorld world;
    // The second argument of MakeClip is the frame count. A room clip with 2 frames stops the
    // engine, unlike the refusals that are merely traced.
    EXPECT_EQ(world.Engine.CreateScene("CUARTO_MALO", MakeClip("mcCuartoMalo", 2)), nullptr);
    ASSERT_EQ(world.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(world.Engine.HaltReasons()[0].find("CUARTO_MALO"), std::string::npos);
    EXPECT_TRUE(world.Engine.GameOver);
}

TEST(FindScene, CurrentSceneAndExactIds) {
    RoomWorld world;
    // CURRENT_SCENE is a reserved word that follows curScene; other ids must match in their exact
    // case.
    EXPECT_EQ(world.Engine.FindScene("CURRENT_SCENE"), world.Laguna);
    EXPECT_EQ(world.Engine.FindScene("CUARTO_LAGUNA"), world.Laguna);
    EXPECT_EQ(world.Engine.FindScene("cuarto_laguna"), nullptr);
    EXPECT_EQ(world.Engine.FindSceneByClip("mcCuartoLaguna"), world.Laguna);
    EXPECT_EQ(world.Engine.FindSceneByClip("mcNada"), nullptr);
}

struct CamelCase {
    const char* id;
    const char* clipName;
};

class SceneClipNames : public ::testing::TestWithParam<CamelCase> {};

// The id is cut at underscores, each piece gets a capital first letter and lower-case rest, and mc
// goes in front: CUARTO_2B gives Cuarto and 2b, hence mcCuarto2b. RoomWorld::AddRoom names its
// clips by this rule.
TEST_P(SceneClipNames, FollowFromTheId) {
    EXPECT_EQ(engine::Engine::SceneClipName(GetParam().id), GetParam().clipName);
}

// Empty pieces vanish, so doubled, leading and trailing underscores have no effect and "___"
// leaves just mc. A hyphen does not separate: SALA-ABUELA is one piece and becomes mcSala-abuela.
INSTANTIATE_TEST_SUITE_P(Cases, SceneClipNames,
                         ::testing::Values(CamelCase{"CUARTO_LAGUNA", "mcCuartoLaguna"},
                                           CamelCase{"CUARTO_JUEGO_NINOS", "mcCuartoJuegoNinos"},
                                           CamelCase{"MAPA", "mcMapa"}, CamelCase{"hotel_bar", "mcHotelBar"},
                                           CamelCase{"SALA__ABUELA", "mcSalaAbuela"}, CamelCase{"", "mc"},
                                           CamelCase{"_CUARTO_LAGO_", "mcCuartoLago"}, CamelCase{"___", "mc"},
                                           CamelCase{"CUARTO_2B", "mcCuarto2b"}, CamelCase{"x_Y", "mcXY"},
                                           CamelCase{"CUARTO_1A_BIS", "mcCuarto1aBis"},
                                           CamelCase{"SALA-ABUELA", "mcSala-abuela"}));

TEST(AddItem, StartgameBecomesTheStartTriggerOfTheCurrentScene) {
    RoomWorld world;
    // The id gets the current room's id appended, so the name depends on which room is current at
    // the time of the declaration.
    engine::Item* start = world.Builder.AddItem("", "STARTGAME", "S");
    EXPECT_EQ(start->Name, "STARTGAME_CUARTO_LAGUNA");
    EXPECT_EQ(start->mc, nullptr);
    EXPECT_EQ(start->Scene, world.Laguna);
}

TEST(AddItem, LowerCaseIdIsUpperCasedAndTheClipFoundByName) {
    RoomWorld world;
    // The clip must be in the room before AddItem runs, since the item looks it up by name at that
    // moment.
    AddChild(world.LagunaClip, "mcJuegoNinos");
    engine::Item* item = world.Builder.AddItem("mcJuegoNinos", "juego_ninos", "W", "Juego");
    EXPECT_EQ(item->Name, "JUEGO_NINOS");
    ASSERT_NE(item->mc, nullptr);
    EXPECT_EQ(item->mc->name(), "mcJuegoNinos");
    EXPECT_EQ(item->Message(), "Juego");
    EXPECT_EQ(world.Engine.Items[item->Id], item);
    // The bars on both sides belong to the search: without them JUEGO_NINOS would also match
    // inside a longer id.
    EXPECT_NE(world.Engine.ItemNameList.find("|JUEGO_NINOS|"), std::string::npos);
    // The scene numbers its own items from 1 too, so the newest one sits at nItems.
    EXPECT_EQ(world.Laguna->Items[world.Laguna->nItems], item);
    EXPECT_EQ(world.Engine.Links(item->mc).ParentItem, item);
    EXPECT_EQ(world.Engine.Links(item->mc).Parent, item);
}

TEST(AddItem, UnknownClipNameGivesAVirtualItem) {
    RoomWorld world;
    engine::Item* item = world.Builder.AddItem("mcNoExiste", "TIMER_ROBOT", "D");
    EXPECT_EQ(item->mc, nullptr);
    // A missing clip is no refusal. Inert separates the two cases, because a null mc alone also
    // describes a valid virtual item.
    EXPECT_FALSE(item->Inert);
}

TEST(AddItem, TapAndInventoryItemsBecomeTheScenesOwn) {
    RoomWorld world;
    engine::Item* tap = world.Builder.AddItem("", "MOUSE_LAGUNA", "M");
    engine::Item* inventory = world.Builder.AddItem("", "INV_LAGUNA", "I");
    EXPECT_EQ(world.Laguna->LinkedItem, tap);
    EXPECT_EQ(world.Laguna->InventoryItem, inventory);
}

// The first declaration is the same in each case, PATO with clip mcPato in CUARTO_LAGUNA; these
// fields vary the second one. The name also becomes part of the test's name.
struct Duplicate {
    const char* name;
    const char* secondClip;  // clip of the second declaration
    const char* secondId;
    bool otherRoom;          // second declaration made in another room
    bool refused;
};

class AddItemDuplicate : public ::testing::TestWithParam<Duplicate> {};

TEST_P(AddItemDuplicate, IsRefusedOnlyWhenAClipIsInvolved) {
    const Duplicate& c = GetParam();
    RoomWorld world;
    world.Builder.AddItem("mcPato", "PATO", "W");
    if (c.otherRoom) {
        // The new room becomes current, so the second declaration searches its clips there. Both
        // possible names are added to keep a missing clip from turning the item into a virtual
        // one.
        engine::Scene* other = world.AddRoom("CUARTO_JUEGO_NINOS");
        AddChild(other->Clip, "mcPato");
        AddChild(other->Clip, "mcPatoDos");
    } else {
        AddChild(world.LagunaClip, "mcPatoDos");
    }
    // Taken after the room is created, so the second declaration alone can change the count.
    int before = world.Engine.nItems;
    engine::Item* second = world.Builder.AddItem(c.secondClip, c.secondId, "W");
    // Even a refused declaration returns an item, marked Inert, which is not counted among the
    // engine's items.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Inert, c.refused) << c.name;
    EXPECT_EQ(world.Engine.nItems, before + (c.refused ? 0 : 1)) << c.name;
    EXPECT_EQ(world.Traced("REFUSED: item " + std::string(c.secondId)), c.refused) << c.name;
}

// For items with a clip, an id may be used once in the whole game, but a clip name only has to be
// unique within its room. A virtual item may repeat an id that is already taken.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddItemDuplicate,
    ::testing::Values(Duplicate{"same id here", "mcPatoDos", "PATO", false, true},
                      Duplicate{"same clip here", "mcPato", "OTRO_PATO", false, true},
                      Duplicate{"same id in another room", "mcPatoDos", "PATO", true, true},
                      Duplicate{"same clip name in another room", "mcPato", "OTRO_PATO", true, false},
                      Duplicate{"virtual item with a taken id", "", "PATO", false, false}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in parameter names, so the
        // spaces are replaced.
        std::string n = info.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// Where the id and the clip name each belong to an earlier item, the refusal names the earlier one.
TEST(AddItem, RefusalNamesTheFirstItemItCollidesWith) {
    struct Case {
        const char* firstId;
        const char* firstClip;
        const char* secondId;
        const char* secondClip;
        const char* reason;
    };
    // Both rows end with the same declaration, PATO with mcOca, which collides with two items. In
    // the first row PATO came first, so the id is blamed; in the second OCA came first, so the
    // clip is.
    const Case cases[] = {
        {"PATO", "mcPato", "OCA", "mcOca", "the id is already declared in room CUARTO_LAGUNA"},
        {"OCA", "mcOca", "PATO", "mcPato", "its clip mcOca already belongs to item OCA"},
    };
    for (const Case& c : cases) {
        RoomWorld world;
        AddChild(world.LagunaClip, "mcOca");
        world.Builder.AddItem(c.firstClip, c.firstId, "W");
        world.Builder.AddItem(c.secondClip, c.secondId, "W");
        engine::Item* refused = world.Builder.AddItem("mcOca", "PATO", "W");
        ASSERT_NE(refused, nullptr);
        EXPECT_TRUE(refused->Inert);
        EXPECT_TRUE(world.Traced(c.reason)) << c.reason;
    }
}

TEST(AddItem, RefusalNamesTheRoomAndTheIdAndLeavesHarmlessStandIns) {
    RoomWorld world;
    world.Builder.AddItem("mcPato", "PATO", "W");
    // Counted after the accepted item, so that later differences could come only from the refused
    // one.
    int friends = world.Engine.nFriends;
    int tasks = world.Engine.nTasks;
    engine::Item* refused = world.Builder.AddItem("mcPato", "PATO", "W");
    EXPECT_TRUE(world.Traced("REFUSED: item PATO in room CUARTO_LAGUNA"));
    EXPECT_FALSE(world.Engine.DeclarationError);  // only a test build raises it

    // Declaration code chains these calls without testing for failure, so a refused item must
    // still hand out a sequence and a task that can be written to. Neither may reach the engine's
    // counts or its task id list.
    engine::Friend* sequence = world.Builder.AddSequence(*refused, "MOUSE_PATO");
    ASSERT_NE(sequence, nullptr);
    engine::Task* task = sequence->AddAction("HABLA", "PANEL", "", "Hola", "START");
    ASSERT_NE(task, nullptr);
    task->EditOther().SoundName = "sndPato";
    EXPECT_EQ(world.Engine.nFriends, friends);
    EXPECT_EQ(world.Engine.nTasks, tasks);
    EXPECT_EQ(world.Engine.TaskIdList.find("HABLA"), std::string::npos);
    EXPECT_EQ(refused->nFriends, 0);
}

TEST(AddItem, TestBuildAlsoRaisesTheDeclarationError) {
    RoomWorld world;
    world.Engine.TestVersion = true;
    world.Builder.AddItem("mcPato", "PATO", "W");
    // The id is new but the clip is taken, so the clip rule causes this error. Its text must name
    // the room.
    world.Builder.AddItem("mcPato", "PATO_B", "W");
    EXPECT_TRUE(world.Engine.DeclarationError);
    ASSERT_EQ(world.Engine.DeclarationErrors().size(), 1u);
    EXPECT_NE(world.Engine.DeclarationErrors()[0].find("CUARTO_LAGUNA"), std::string::npos);
}

struct Lookup {
    const char* id;
    const char* expected;  // item id, or nullptr for nothing
};

class FindItemLookup : public ::testing::TestWithParam<Lookup> {};

TEST_P(FindItemLookup, UsesTheIndexExactly) {
    RoomWorld world;
    world.Builder.AddItem("mcPato", "PATO", "W");
    world.Builder.AddItem("", "STARTGAME", "S");
    // Declared so that the null result for "12" means something: an item with that id was added
    // and the lookup still finds nothing.
    world.Builder.AddItem("", "12", "W");
    // Has to follow the declarations, because FindItem searches the index and not the item list.
    world.IndexItems();
    engine::Item* found = world.Engine.FindItem(GetParam().id);
    if (GetParam().expected) {
        ASSERT_NE(found, nullptr) << GetParam().id;
        EXPECT_EQ(found->Name, GetParam().expected);
    } else {
        EXPECT_EQ(found, nullptr) << GetParam().id;
    }
}

// ANY is found although the test never declares it, since the first room adds it. The start
// trigger cannot be found by its full name, even though it was declared.
INSTANTIATE_TEST_SUITE_P(Cases, FindItemLookup,
                         ::testing::Values(Lookup{"PATO", "PATO"}, Lookup{"ANY", "ANY"}, Lookup{"pato", nullptr},
                                           Lookup{"12", nullptr}, Lookup{"", nullptr}, Lookup{" 12 ", nullptr},
                                           Lookup{"STARTGAME_CUARTO_LAGUNA", nullptr}, Lookup{"GATO", nullptr}));

TEST(FindItem, NothingIsFoundBeforeTheIndexIsBuilt) {
    RoomWorld world;
    world.Builder.AddItem("mcPato", "PATO", "W");
    EXPECT_EQ(world.Engine.FindItem("PATO"), nullptr);
}

TEST(FindItem, TaskWordsNameTheSequencesItems) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    engine::Item* llave = world.Builder.AddItem("", "LLAVE", "W");
    engine::Friend* sequence = pato->AddSequence("LLAVE");
    // Target and dragged item are set by hand so that each word has one known answer. The index is
    // not built here, so these words resolve without it.
    sequence->TargetItem = pato;
    sequence->DragItem = llave;
    engine::Task* task = sequence->AddAction("ABRE", "DUMMY", "", "", "START");
    EXPECT_EQ(world.Engine.FindItem("TARGET", false, task), pato);
    EXPECT_EQ(world.Engine.FindItem("TARGET_ITEM", false, task), pato);
    EXPECT_EQ(world.Engine.FindItem("DRAGGED_ITEM", false, task), llave);
    // CUARTO_LAGUNA is the current room, and both CURRENT_CHARACTER and MAIN read its
    // CurCharacterItem.
    world.Laguna->CurCharacterItem = llave;
    EXPECT_EQ(world.Engine.FindItem("CURRENT_CHARACTER"), llave);
    EXPECT_EQ(world.Engine.FindItem("MAIN"), llave);
}

TEST(SaveHooks, SecondRegistrationHaltsAndHidesTheRoot) {
    RoomWorld world;
    engine::SaveHook* hook = world.Engine.RegisterSaveHook("MAPA");
    ASSERT_NE(hook, nullptr);
    // Hooks are numbered from 1. An unknown name gives an empty optional and not 0.
    EXPECT_EQ(world.Engine.FindSaveHook("MAPA"), 1);
    EXPECT_EQ(world.Engine.RegisterSaveHook("MAPA"), nullptr);
    EXPECT_EQ(world.Engine.HaltReasons().size(), 1u);
    // The halt also makes the root clip transparent, which blanks everything drawn under it.
    EXPECT_EQ(world.Root->alpha(), 0);
    EXPECT_FALSE(world.Engine.FindSaveHook("OTRO").has_value());
}

TEST(StageLoaderClip, SettingItShowsTheClip) {
    RoomWorld world;
    engine::ClipPtr loader = MakeClip("mcStageLoader");
    // Hidden first, because otherwise the check below would pass without the setter doing
    // anything.
    loader->setVisible(false);
    world.Engine.SetStageLoaderClip(loader);
    EXPECT_TRUE(loader->visible());
    EXPECT_EQ(world.Engine.StageLoaderClip(), loader);
}

}  // namespace
