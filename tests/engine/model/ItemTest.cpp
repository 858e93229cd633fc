/*
 * Builds items in a fresh RoomWorld and checks what the engine did to them. Most start at
 * Builder.AddItem, which takes a clip from the room, an id and a type letter, and sets up the clip
 * tree and its links to the item. Later groups call AddSequence, LinkCombinations, the footprint
 * cache pair and the conditional parts on the item it returns. Engine switches such as TouchMode,
 * TestMode and TestVersion are set before AddItem, because the item's clip is set up while it is
 * being built. No world outlives its test, and loops that need a clean start build one per pass.
 */
#include <gtest/gtest.h>

#include "RoomWorld.h"
#include "engine/model/ClipPath.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;
using enginetest::MakeProp;
using enginetest::RoomWorld;

// Callers dereference the result directly, so the name has to be a child that the item's clip
// really has.
engine::DisplayPtr Role(const engine::Item* item, const std::string& name) { return engine::ChildNamed(item->mc, name); }

// Works only for a child that is itself a clip, since a plain display object has no current frame.
int FrameOf(const engine::Item* item, const std::string& name) {
    return engine::ChildClip(item->mc, name)->currentFrame();
}

// The outer clip and its mcGraph child are placed separately: the outer one is stopped on frame 1
// while the drawing stands on frame 2. The engine's links tie the drawing back to its item and
// hold the type letter on the outer clip.
TEST(ItemClip, PropStartsOnItsSceneryFrameWithTheDrawingOnNormal) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    EXPECT_EQ(pato->mc->currentFrame(), 1);
    EXPECT_FALSE(pato->mc->isPlaying());
    EXPECT_EQ(FrameOf(pato, "mcGraph"), 2);
    EXPECT_EQ(pato->Graph, engine::ChildClip(pato->mc, "mcGraph"));
    EXPECT_EQ(world.Engine.Links(pato->Graph).Parent, pato);
    EXPECT_EQ(world.Engine.Links(pato->mc).Tipo, "W");
    EXPECT_EQ(pato->ExportMovieName, pato->mc->symbol());
}

struct RoleRule {
    const char* role;
    bool visible;
    double alpha;
    int frame;  // after creation; the drawing stands on frame 2
};

// Visibility and alpha are separate columns because a role can be unseen in two ways: mcBase has
// visible false with alpha 1, while mcFondo stays visible with alpha 0.
class PropRoleClip : public ::testing::TestWithParam<RoleRule> {};

TEST_P(PropRoleClip, FollowsItsRule) {
    const RoleRule& r = GetParam();
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    engine::DisplayPtr role = Role(pato, r.role);
    EXPECT_EQ(role->visible(), r.visible) << r.role;
    EXPECT_EQ(role->alpha(), r.alpha) << r.role;
    EXPECT_EQ(FrameOf(pato, r.role), r.frame) << r.role;
}

// The first six rows are hidden and still stand on frame 2, so they follow the drawing even when
// unseen; the rows with frame 1 are left where they were. The role also serves as the test's name
// suffix, so a role may appear only once and must keep to characters that GoogleTest accepts in
// names.
INSTANTIATE_TEST_SUITE_P(Cases, PropRoleClip,
                         ::testing::Values(RoleRule{"mcBase", false, 1, 2}, RoleRule{"mcFront", false, 1, 2},
                                           RoleRule{"mcTarget", false, 1, 2}, RoleRule{"mcDrag", false, 1, 2},
                                           RoleRule{"mcPanel", false, 1, 2}, RoleRule{"mcRoll", false, 1, 2},
                                           RoleRule{"mcSincro", false, 1, 1},  // hidden, not synchronised
                                           RoleRule{"mcSombra", true, 1, 2},   // stays, follows the drawing
                                           RoleRule{"mcFondo", true, 0, 1},    // unseen, stays put
                                           RoleRule{"mcYBase", false, 1, 1}),
                         [](const auto& info) { return std::string(info.param.role); });

// Both switches matter: mouseEnabled covers the clip itself and mouseChildren what is nested in
// it. With only the first one off, a nested clip could still take the pointer in place of mcGraph,
// which has to stay enabled.
TEST(ItemClip, RoleChildrenTakeNoPointerInput) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    for (const char* role : {"mcDrag", "mcFront", "mcBase", "mcTarget", "mcPanel", "mcSincro", "mcSombra"}) {
        EXPECT_FALSE(Role(pato, role)->mouseEnabled()) << role;
        EXPECT_FALSE(Role(pato, role)->asContainer()->mouseChildren()) << role;
    }
    EXPECT_TRUE(Role(pato, "mcGraph")->mouseEnabled());
}

TEST(ItemClip, ShownItemHidesTheShadowAndShowsItsFrontOpaque) {
    RoomWorld world;
    engine::ClipPtr prop = engine::ChildClip(world.LagunaClip, "mcPato");
    // The front starts at 0.3 before the item is built, so an alpha of 1 afterwards can only have
    // been set by AddItem.
    engine::ChildNamed(prop, "mcFront")->setAlpha(0.3);
    // The nullopt leaves out the optional text so that the fifth argument, which marks the item as
    // shown, can be given.
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W", std::nullopt, true);
    EXPECT_FALSE(Role(pato, "mcSombra")->visible());
    EXPECT_EQ(Role(pato, "mcFront")->alpha(), 1);
}

// Compared with the role table, two results flip under TestMode: mcYBase becomes visible and
// mcSombra becomes hidden. mcBase is hidden either way.
TEST(ItemClip, DebugViewKeepsTheDesignAidsButStillHidesTheShadow) {
    RoomWorld world;
    world.Engine.DebugView.TestMode = true;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    EXPECT_TRUE(Role(pato, "mcYBase")->visible());
    EXPECT_FALSE(Role(pato, "mcBase")->visible());
    EXPECT_FALSE(Role(pato, "mcSombra")->visible());
}

// Type T takes the same prop clip but skips the role rules: it keeps playing on frame 2, its base
// and background stay in view and mcDrag is not moved to the drawing's frame. It gets no
// ParentItem link either, and no click listener while TestVersion is not set.
TEST(ItemClip, TerrainKeepsItsClipAsDrawn) {
    RoomWorld world;
    engine::Item* terrain = world.Builder.AddItem("mcPato", "SUELO", "T");
    EXPECT_EQ(terrain->mc->currentFrame(), 2);
    EXPECT_TRUE(terrain->mc->isPlaying());
    EXPECT_TRUE(Role(terrain, "mcBase")->visible());
    EXPECT_EQ(Role(terrain, "mcFondo")->alpha(), 1);
    EXPECT_EQ(FrameOf(terrain, "mcDrag"), 1);
    EXPECT_EQ(world.Engine.Links(terrain->mc).ParentItem, nullptr);
    EXPECT_FALSE(terrain->mc->hasEventListener(platform::EventType::Click));
}

// Stands in for the user interface and counts the terrain clicks that get through to it.
struct TerrainClicks : engine::Interaction {
    int clicks = 0;
    void ClickTerrain(const engine::ClipPtr&) override { ++clicks; }
};

TEST(ItemClip, TerrainClickWalksInTestBuilds) {
    RoomWorld world;
    world.Engine.TestVersion = true;
    auto ui = std::make_unique<TerrainClicks>();
    // The raw pointer is taken before the move, since ui is null afterwards. It stays usable
    // because the engine keeps the object while the test runs.
    TerrainClicks* clicks = ui.get();
    world.Engine.UseUi(std::move(ui));
    engine::Item* terrain = world.Builder.AddItem("mcPato", "SUELO", "T");
    ASSERT_TRUE(terrain->mc->hasEventListener(platform::EventType::Click));
    platform::Event click;
    click.type = platform::EventType::Click;
    // The click is weighed against this counter. With LastCheckEventDelayFrame at 9 the value 10
    // is one frame after the check, so the second click is dropped and the count stays at 1.
    world.Engine.NewVersion = 10;
    terrain->mc->dispatchToSelf(click);
    EXPECT_EQ(clicks->clicks, 1);
    world.Engine.LastCheckEventDelayFrame = 9;  // the frame right after an event check
    terrain->mc->dispatchToSelf(click);
    EXPECT_EQ(clicks->clicks, 1);
}

TEST(ItemClip, AuxHotspotsAreInvisible) {
    RoomWorld world;
    engine::ClipPtr aux = AddChild(world.LagunaClip, "mcAuxPuerta");
    AddChild(aux, "mcGraph");
    engine::Item* item = world.Builder.AddItem("mcAuxPuerta", "PUERTA", "W");
    EXPECT_EQ(item->Graph->alpha(), 0);
}

// The two modes use different means. Outside touch mode the area has visible false and alpha 1; in
// touch mode it has visible true and alpha 0, so it is present for the finger without being seen.
TEST(ItemClip, TouchAreaIsHiddenOutsideTouchModeAndTransparentInIt) {
    for (bool touch : {false, true}) {
        // A new world per pass is needed because the mode takes effect while the item is built.
        RoomWorld world;
        world.Engine.TouchMode = touch;
        engine::ClipPtr clip = AddChild(world.LagunaClip, "mcCofre");
        AddChild(clip, "mcGraphTouch");
        engine::Item* item = world.Builder.AddItem("mcCofre", "COFRE", "W");
        EXPECT_EQ(Role(item, "mcGraphTouch")->visible(), touch);
        EXPECT_EQ(Role(item, "mcGraphTouch")->alpha(), touch ? 0 : 1);
    }
}

struct Walkable {
    const char* clipName;
    const char* id;
    int frames;
    bool walkable;
};

class AlwaysWalkableItem : public ::testing::TestWithParam<Walkable> {};

// An item qualifies when FLECHA occurs in its clip name or its id, whatever the case, and the clip
// has a single frame.
TEST_P(AlwaysWalkableItem, DependsOnNameAndFrames) {
    const Walkable& c = GetParam();
    RoomWorld world;
    AddChild(world.LagunaClip, c.clipName, c.frames);
    EXPECT_EQ(world.Builder.AddItem(c.clipName, c.id, "W")->AlwaysWalkable, c.walkable) << c.clipName << " " << c.id;
}

// The first row qualifies through the clip name and the second through the id. The third has the
// word in both but has two frames, and the fourth has one frame but the word in neither.
INSTANTIATE_TEST_SUITE_P(Cases, AlwaysWalkableItem,
                         ::testing::Values(Walkable{"mcFlechaDerecha", "SALIDA", 1, true},
                                           Walkable{"mcSalida", "FLECHA_SALIDA", 1, true},
                                           Walkable{"mcFlechaArriba", "FLECHA_ARRIBA", 2, false},
                                           Walkable{"mcSalida", "SALIDA", 1, false}));

// The reserved names are compared as written, before upper-casing. So "mouse" ends as a plain
// sequence named MOUSE, while "MOUSE" takes the name of the room's tap item, MOUSE_LAGUNA.
// FindSequence does not change case, so a lower-case search finds nothing.
TEST(ItemSequence, NamesAreUpperCasedAndOnlyExactMouseIsReplaced) {
    RoomWorld world;
    // The tap item (M) and the inventory item (I) come first because AddSequence takes their names
    // at the moment it is called.
    engine::Item* tap = world.Builder.AddItem("", "MOUSE_LAGUNA", "M");
    engine::Item* inventory = world.Builder.AddItem("", "INV_LAGUNA", "I");
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    EXPECT_EQ(pato->AddSequence("mouse")->Name, "MOUSE");
    EXPECT_EQ(pato->AddSequence("MOUSE")->Name, tap->Name);
    EXPECT_EQ(pato->AddSequence("INVENTORY")->Name, inventory->Name);
    EXPECT_EQ(pato->nFriends, 3);
    // Friends counts from 0, so the second sequence added is at index 1.
    EXPECT_EQ(pato->FindSequence("MOUSE_LAGUNA"), pato->Friends[1]);
    EXPECT_EQ(pato->FindSequence("mouse_laguna"), nullptr);
}

// A refused sequence is still returned as an object, marked Inert, so the declarations that follow
// can call AddAction on it without a null check. It is counted neither by the engine nor by the
// item, and the trace names the sequence, the item and the room.
TEST(ItemSequence, MouseWithoutATapItemIsRefusedAndTraced) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    int before = world.Engine.nFriends;
    for (const char* name : {"MOUSE", "INVENTORY"}) {
        engine::Friend* sequence = pato->AddSequence(name);
        ASSERT_NE(sequence, nullptr);
        EXPECT_TRUE(sequence->Inert);
        sequence->AddAction("MIRA", "PANEL", "", "", "START");
    }
    EXPECT_EQ(world.Engine.nFriends, before);
    EXPECT_EQ(pato->nFriends, 0);
    EXPECT_TRUE(world.Traced("REFUSED: sequence MOUSE of item PATO in room CUARTO_LAGUNA: the room has no tap item"));
    EXPECT_TRUE(world.Traced("sequence INVENTORY of item PATO in room CUARTO_LAGUNA: the room has no inventory item"));
}

// The type S item and its sequence share the name STARTGAME. The result is stored on the scene, as
// a flag together with the pointer, and not on the item.
TEST(ItemSequence, StartTriggerSequenceBecomesTheScenesStartSequence) {
    RoomWorld world;
    engine::Item* start = world.Builder.AddItem("", "STARTGAME", "S");
    engine::Friend* sequence = start->AddSequence("STARTGAME");
    EXPECT_TRUE(world.Laguna->HasStartSequence);
    EXPECT_EQ(world.Laguna->StartSequence, sequence);
}

TEST(ItemSequence, SpecialNamesReachTheEngine) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    engine::Friend* skip = pato->AddSequence("SKIP_INTRO");
    engine::Friend* noHandle = pato->AddSequence("NOFRIEND_HANDLE");
    pato->AddSequence("ANY");
    EXPECT_EQ(world.Engine.SkipIntroFriend, skip);
    EXPECT_EQ(world.Engine.NoFriendHandle, noHandle);
    EXPECT_TRUE(pato->HasAnyFriend);
    // FriendIdList is one long text with an entry per sequence, made of the item's Id, a hash
    // sign, the name and a bar. An item with Id 3 would add "3#SKIP_INTRO|".
    EXPECT_EQ(world.Engine.FriendIdList.find(std::to_string(pato->Id) + "#SKIP_INTRO|") != std::string::npos, true);
}

// PATO carries a sequence for each role a name can link it to.
struct LinkWorld : RoomWorld {
    // Members are initialised in the order they are declared, so Tap and Inventory must stay above
    // OnTap and OnInventory. Moved below them, MOUSE and INVENTORY would be refused and the two
    // pointers would hold inert sequences.
    engine::Item* Tap = Builder.AddItem("", "MOUSE_LAGUNA", "M");
    engine::Item* Inventory = Builder.AddItem("", "INV_LAGUNA", "I");
    engine::Item* Pato = Builder.AddItem("mcPato", "PATO", "W");
    engine::Item* Llave = Builder.AddItem("", "LLAVE", "W");
    engine::Friend* OnTap = Pato->AddSequence("MOUSE");
    engine::Friend* OnInventory = Pato->AddSequence("INVENTORY");
    engine::Friend* WithLlave = Pato->AddSequence("LLAVE");
    engine::Friend* WithAny = Pato->AddSequence("ANY");
    engine::Friend* Timer = Pato->AddSequence("TIMER_PATO");
};

TEST(LinkCombinations, NamesLinkSequencesToTheirRoles) {
    LinkWorld world;
    // The items are indexed before linking, because a sequence named after another item, such as
    // LLAVE, has to be matched to that item.
    world.IndexItems();
    world.Pato->LinkCombinations();
    EXPECT_EQ(world.Pato->MenuFriend, world.OnTap);
    EXPECT_EQ(world.Pato->InventoryFriend, world.OnInventory);
    EXPECT_EQ(world.Pato->AnyFriend, world.WithAny);
    // The combination is stored on the item that is dragged, not on the one that owns the
    // sequence: Pato declares LLAVE, yet Llave gets the entry, with Pato as its target. The count
    // is asserted first because the next lines index entry 0.
    ASSERT_EQ(world.Llave->nCombinations, 1);
    EXPECT_EQ(world.Llave->Extras().Combinations[0].TargetItem, world.Pato);
    EXPECT_EQ(world.Llave->Extras().Combinations[0].DragItem, world.Llave);
    EXPECT_EQ(world.Llave->Extras().Combinations[0].Sequence, world.WithLlave);
    EXPECT_EQ(world.WithLlave->DragItem, world.Llave);
    EXPECT_EQ(world.WithLlave->TargetItem, world.Pato);
    EXPECT_EQ(world.Timer->DragItem, nullptr);  // no item of that name
}

// ANY fills in for the tap sequence only when none exists. In the test above Pato has both, and
// its MenuFriend stays the MOUSE sequence.
TEST(LinkCombinations, AnyBecomesTheTapSequenceWhenThereIsNone) {
    RoomWorld world;
    engine::Item* rama = world.Builder.AddItem("", "RAMA", "W");
    engine::Friend* any = rama->AddSequence("ANY");
    world.IndexItems();
    rama->LinkCombinations();
    EXPECT_EQ(rama->AnyFriend, any);
    EXPECT_EQ(rama->MenuFriend, any);
}

// Without a tap sequence AddMouseEvents attaches nothing but still asks for a panel refresh.
// MenuFriend is assigned by hand here since LinkCombinations is not run. Removal leaves its own
// mark, MouseEventsRemoved, besides clearing HasMouseEvents.
TEST(ItemTaps, AddAndRemoveMouseEvents) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    pato->AddMouseEvents(false);
    EXPECT_FALSE(pato->HasMouseEvents);
    EXPECT_TRUE(pato->RefreshPanel);
    pato->MenuFriend = pato->AddSequence("MIRA");
    pato->AddMouseEvents(false);
    EXPECT_TRUE(pato->HasMouseEvents);
    pato->RemoveMouseEvents(false);
    EXPECT_FALSE(pato->HasMouseEvents);
    EXPECT_TRUE(pato->MouseEventsRemoved);
}

// The text given to AddItem is entry 1 and AddMessages appends entry 2, so index 2 gives "Duck".
// Index 5 has no entry and -1 is no valid position; both fall back to entry 1, "Pato".
TEST(ItemTexts, MessageFollowsTheLanguageWithEntryOneAsFallback) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W", "Pato");
    pato->AddMessages("Duck");
    world.Engine.LanguageIndex = 2;
    EXPECT_EQ(pato->Message(), "Duck");
    world.Engine.LanguageIndex = 5;
    EXPECT_EQ(pato->Message(), "Pato");
    world.Engine.LanguageIndex = -1;
    EXPECT_EQ(pato->Message(), "Pato");
}

// Each task sets one of the two waits and gets the other filled in: StepFrames 4 is copied to
// WaitFramesAtEnd, and WaitFramesAtEnd 7 to StepFrames. The same pass hands a sequence flagged
// IsSkipIntro to the engine, although its name is MIRA and not SKIP_INTRO.
TEST(ItemTasks, PrepareTaskWaitsCopiesOneWayOrTheOther) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    engine::Friend* sequence = pato->AddSequence("MIRA");
    engine::Task* stepped = sequence->AddAction("A", "DUMMY", "", "", "START");
    engine::Task* waiting = sequence->AddAction("B", "DUMMY", "", "", "A");
    stepped->StepFrames = 4;
    waiting->WaitFramesAtEnd = 7;
    sequence->IsSkipIntro = true;
    pato->PrepareTaskWaits();
    EXPECT_EQ(stepped->WaitFramesAtEnd, 4);
    EXPECT_EQ(waiting->StepFrames, 7);
    EXPECT_EQ(world.Engine.SkipIntroFriend, sequence);
}

// The two vectors run in parallel: cell i is at rows[i], cols[i], so they must have the same
// length. The text holds the same cells as runs of row;column;length joined by bars.
struct CacheCells {
    std::vector<int> rows;
    std::vector<int> cols;
    const char* text;
};

class FootprintCache : public ::testing::TestWithParam<CacheCells> {};

TEST_P(FootprintCache, ZipsToRunsAndBack) {
    const CacheCells& c = GetParam();
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    pato->BaseCacheRows = c.rows;
    pato->BaseCacheCols = c.cols;
    // ZipBaseCache gives an empty text unless this flag is set, even when cells are present.
    pato->BaseCached = true;
    EXPECT_EQ(pato->ZipBaseCache(), c.text);
    // The text is read into a second item, so the cells compared below cannot be left over from
    // the first.
    engine::Item* copy = world.Builder.AddItem("", "COPIA", "W");
    ASSERT_TRUE(copy->UnzipBaseCache(c.text));
    EXPECT_EQ(copy->BaseCacheRows, c.rows);
    EXPECT_EQ(copy->BaseCacheCols, c.cols);
}

// A run grows only while the row stays the same and the column rises by one. Cells (3,5), (3,6),
// (3,7) become "3;5;3" and (4,2) starts a new run. Going from (3,7) to (4,8) changes the row, and
// columns 9, 8, 7 descend, so those cells stay runs of length 1, in their original order.
INSTANTIATE_TEST_SUITE_P(Cases, FootprintCache,
                         ::testing::Values(CacheCells{{3, 3, 3, 4}, {5, 6, 7, 2}, "3;5;3|4;2;1"},
                                           CacheCells{{3, 4}, {7, 8}, "3;7;1|4;8;1"},
                                           CacheCells{{0, 0, 0}, {9, 8, 7}, "0;9;1|0;8;1|0;7;1"},
                                           CacheCells{{2}, {0}, "2;0;1"}));

TEST(FootprintCache, EmptyOrUncachedGivesEmptyText) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    pato->BaseCacheRows = {1};
    pato->BaseCacheCols = {1};
    EXPECT_EQ(pato->ZipBaseCache(), "");
    pato->BaseCached = true;
    pato->BaseCacheRows.clear();
    pato->BaseCacheCols.clear();
    EXPECT_EQ(pato->ZipBaseCache(), "");
}

class MalformedFootprint : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedFootprint, IsRefusedWholeAndTraced) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    // One known cell is put in first, so a refusal that had already written part of the text would
    // show. "3;5;2|4;x;1" needs this most, because its first run is valid.
    pato->BaseCacheRows = {8};
    pato->BaseCacheCols = {9};
    EXPECT_FALSE(pato->UnzipBaseCache(GetParam())) << GetParam();
    EXPECT_EQ(pato->BaseCacheRows, std::vector<int>{8});
    EXPECT_EQ(pato->BaseCacheCols, std::vector<int>{9});
    EXPECT_TRUE(world.Traced("item PATO: footprint cache \"" + std::string(GetParam()) + "\" refused")) << GetParam();
}

// Two of these probe number limits. 999999999999 does not fit a 32-bit int. In "3;2147483647;2"
// both numbers fit, but column plus length does not, so that sum must not be formed in an int.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedFootprint,
                         ::testing::Values("3;5", "3;5;2|4;x;1", "3;-5;2", "3;5;2|", "3;5;2;1", " 3;5;1",
                                           "3;5;1.5", "3;5;999999999999", "3;5;200000", "3;2147483647;2"));

// Runs each within a grid row that together cover more cells than any grid holds.
const std::string& RunsBeyondAnyGrid() {
    // The text is static because the suite below keeps only the pointer from c_str(), which must
    // stay valid until the last test has run.
    static const std::string text = [] {
        // Eleven runs of 100000 cells make 1100000 in total. No single run trips the row limit,
        // which refuses a length of 200000, so only the total can cause the refusal.
        std::string t = "0;0;100000";
        for (int row = 1; row <= 10; ++row) t += "|" + std::to_string(row) + ";0;100000";
        return t;
    }();
    return text;
}
INSTANTIATE_TEST_SUITE_P(TooMany, MalformedFootprint, ::testing::Values(RunsBeyondAnyGrid().c_str()));

TEST(FootprintCache, RefusalsSayWhichRunAndWhy) {
    struct Case {
        std::string text;
        const char* why;
    };
    // A trailing bar leaves an empty last run, which fails on its shape. A trailing semicolon, as
    // in "4;1;", still makes three fields, so there the empty field is reported as a bad number.
    const Case cases[] = {
        {"3;5", "run \"3;5\" is not row;column;length"},
        {"3;5;2|", "run \"\" is not row;column;length"},
        {"3;5;2|4;x;1", "\"x\" in run \"4;x;1\" is not a whole number of 0 or more"},
        {"3;5;2|4;1;", "\"\" in run \"4;1;\" is not a whole number of 0 or more"},
        {"-3;5;2", "\"-3\" in run \"-3;5;2\" is not a whole number of 0 or more"},
        {"3;5;200000", "run \"3;5;200000\" is longer than any grid row"},
        {"3;2147483647;2", "run \"3;2147483647;2\" is longer than any grid row"},
        {RunsBeyondAnyGrid(), "it covers more cells than any walk grid holds"},
    };
    for (const Case& c : cases) {
        RoomWorld world;
        engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
        EXPECT_FALSE(pato->UnzipBaseCache(c.text));
        EXPECT_TRUE(world.Traced("item PATO: footprint cache \"" + c.text + "\" refused: " + c.why)) << c.text;
    }
}

TEST(FootprintCache, ATextReplacesALargerCacheWhole) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    // The first run expands to columns 1 to 5 of row 1. The second has length 0 and still yields
    // one cell, (2,0), which makes six cells in all. The next text must replace all six and not
    // just the first.
    ASSERT_TRUE(pato->UnzipBaseCache("1;1;5|2;0;0"));
    EXPECT_EQ(pato->BaseCacheRows, (std::vector<int>{1, 1, 1, 1, 1, 2}));
    EXPECT_EQ(pato->BaseCacheCols, (std::vector<int>{1, 2, 3, 4, 5, 0}));
    ASSERT_TRUE(pato->UnzipBaseCache("7;3;1"));
    EXPECT_EQ(pato->BaseCacheRows, std::vector<int>{7});
    EXPECT_EQ(pato->BaseCacheCols, std::vector<int>{3});
}

// An empty text is not read as an empty footprint: the call returns false and the old cells stay.
// ZipBaseCache also writes an empty text for no cells, so reading that back does not clear a
// cache.
TEST(FootprintCache, EmptyTextLeavesTheCacheAlone) {
    RoomWorld world;
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    pato->BaseCacheRows = {8};
    pato->BaseCacheCols = {9};
    EXPECT_FALSE(pato->UnzipBaseCache(""));
    EXPECT_EQ(pato->BaseCacheRows, std::vector<int>{8});
}

TEST(ConditionalParts, ShowOrHideTheirClipsAndRegisterTheItemOnce) {
    RoomWorld world;
    engine::ClipPtr prop = engine::ChildClip(world.LagunaClip, "mcPato");
    engine::ClipPtr rope = AddChild(engine::ChildClip(prop, "mcGraph"), "mcCuerda");
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    // Paths are given with dots and stored with slashes. The second path names a clip that was
    // never added, which is accepted, and two parts on one item still count as one conditional
    // item in both the engine and the scene.
    pato->AddConditionalPart("mcGraph.mcCuerda", "ATO_CUERDA");
    pato->AddPartCondition("mcGraph.mcNada", "ATO_CUERDA");
    // ConditionalParts counts from 1, unlike Friends and Combinations, so the first part added is
    // at index 1.
    EXPECT_EQ(pato->Extras().ConditionalParts[1]->Path, "mcGraph/mcCuerda");
    EXPECT_EQ(world.Engine.nConditionalItems, 1);
    EXPECT_EQ(world.Laguna->nConditionalItems, 1);

    world.Laguna->ReevaluateTriggers("SCENE");
    EXPECT_FALSE(rope->visible());
    world.Engine.SetFlag("ATO_CUERDA");
    world.Laguna->ReevaluateTriggers("SCENE", pato);
    EXPECT_TRUE(rope->visible());
}

// The flag is set from the start, so the condition holds throughout and only the playing mark
// decides whether the FRAME pass reaches the item. The mark is the IsPlaying field of the engine's
// links, and it works on the item's own clip as well as on its drawing.
TEST(ConditionalParts, TheFrameReevaluationRefreshesOnlyItemsMarkedPlaying) {
    RoomWorld world;
    engine::ClipPtr prop = engine::ChildClip(world.LagunaClip, "mcPato");
    engine::ClipPtr graph = engine::ChildClip(prop, "mcGraph");
    engine::ClipPtr rope = AddChild(graph, "mcCuerda");
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    pato->AddConditionalPart("mcGraph.mcCuerda", "ATO_CUERDA");
    world.Engine.SetFlag("ATO_CUERDA");
    for (const engine::ClipPtr& marked : {prop, graph}) {
        // The rope is hidden by hand so that its reappearing proves the refresh, and the mark is
        // cleared at the end of the pass so that the next clip starts with nothing marked.
        rope->setVisible(false);
        world.Engine.ReevaluateTriggers("FRAME", false);
        EXPECT_FALSE(rope->visible()) << "nothing marked playing";
        world.Engine.Links(marked).IsPlaying = true;
        world.Engine.ReevaluateTriggers("FRAME", false);
        EXPECT_TRUE(rope->visible()) << marked->name() << " marked playing";
        world.Engine.Links(marked).IsPlaying = false;
    }
}

// stopAll is static and takes a clip, so no item or engine is needed. The playing clip sits two
// levels down, which shows that the stop goes deeper than the direct children.
TEST(ItemClip, StopAllStopsTheWholeTree) {
    engine::ClipPtr prop = MakeProp("mcPato");
    engine::ClipPtr deep = AddChild(engine::ChildClip(prop, "mcGraph"), "mcOjo", 4);
    deep->play();
    engine::Item::stopAll(prop);
    EXPECT_FALSE(prop->isPlaying());
    EXPECT_FALSE(deep->isPlaying());
}

// The saved record depends on field order, so adding, dropping or moving a field shifts those
// after it. Positions 0, 21 and 72 pin the start, an inner field and the last of the 73.
TEST(ItemRecord, SavesSeventyThreeFieldsInOrder) {
    const auto& table = engine::Item::SavedFields();
    EXPECT_EQ(table.Count(), 73);
    EXPECT_EQ(table.IndexOf("WalkItemBases"), 0);
    EXPECT_EQ(table.IndexOf("Tipo"), 21);
    EXPECT_EQ(table.IndexOf("FaceToFaceAction"), 72);
}

}  // namespace
