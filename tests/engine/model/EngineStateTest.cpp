/*
 * Pins down the state a new engine starts with and the helpers that work on it. Saved fields are
 * reached by name through a table per class, which binds a name to the live field of one object,
 * so defaults can be compared as text and writes go straight into the object. Further tests cover
 * list matching, halting, the built-in services and their replacement, and scene lookup. The last
 * test follows a shared count of playing marks through copying, assignment and destruction.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "FieldDescribe.h"
#include "ModelWorld.h"

namespace {

using enginetest::Describe;

// The expected text is what Describe writes, which keeps different kinds of emptiness apart:
// "unset" is a value never given, "none" a missing object, "empty" a container without entries,
// and two quotes an empty string.
struct DefaultCase {
    const char* field;
    const char* expected;
};

class FreshEngineSavedField : public ::testing::TestWithParam<DefaultCase> {};

TEST_P(FreshEngineSavedField, HasItsDefault) {
    // A new engine per row, so no row can see a field changed by another.
    engine::Engine e;
    EXPECT_EQ(Describe(engine::Engine::SavedFields().Bind(e, GetParam().field)), GetParam().expected)
        << GetParam().field;
}

// Fields that look alike may start differently: mcTimerText is an empty text while mcTimerBText is
// unset, and curWalking starts at -1 where other indexes start at 0. Changing one of these changes
// what a new game begins with.
INSTANTIATE_TEST_SUITE_P(
    Defaults, FreshEngineSavedField,
    ::testing::Values(
        DefaultCase{"ScreenHeight", "unset"}, DefaultCase{"TaskItemRestriction", "none"},
        DefaultCase{"ItemsEnabled", "empty"}, DefaultCase{"nItemsEnabled", "0"}, DefaultCase{"SceneMusicVolume", "1"},
        DefaultCase{"ShowAdTask", "none"}, DefaultCase{"WalkingMovieCharacters", "empty"},
        DefaultCase{"GameFrameRate", "unset"}, DefaultCase{"nRunningFlows", "0"}, DefaultCase{"nActions", "0"},
        DefaultCase{"LastSceneGroupUsed", "\"\""}, DefaultCase{"DisabledMenuItems", "\"\""},
        DefaultCase{"SceneDragBlocked", "false"}, DefaultCase{"PlayingSceneMusic", "false"},
        DefaultCase{"Puntaje", "0"}, DefaultCase{"NewVersion", "0"}, DefaultCase{"NewVersionSaved", "0"},
        DefaultCase{"NewVersion2", "0"}, DefaultCase{"pais", "0"}, DefaultCase{"AnyItemAdded", "false"},
        DefaultCase{"curSceneIndex", "0"}, DefaultCase{"PrevAmbSound", "\"\""}, DefaultCase{"DeltaX", "unset"},
        DefaultCase{"DeltaY", "unset"}, DefaultCase{"i", "0"}, DefaultCase{"j", "0"},
        DefaultCase{"swWalking", "false"}, DefaultCase{"curWalking", "-1"}, DefaultCase{"curWalkMode", "\"\""},
        DefaultCase{"MouseX", "0"}, DefaultCase{"TimerRunning", "false"}, DefaultCase{"curFramesDelay", "0"},
        DefaultCase{"TotalFramesDelay", "0"}, DefaultCase{"ProcessScoreTimer", "true"},
        DefaultCase{"LastPopUpSource", "\"\""}, DefaultCase{"MouseBlocked", "false"},
        DefaultCase{"MouseDisabled", "false"}, DefaultCase{"CheckProximity", "true"},
        DefaultCase{"MultiCharacterMode", "false"}, DefaultCase{"CheckVisibilityEnterFrame", "false"},
        DefaultCase{"GameOver", "false"}, DefaultCase{"curScene", "none"}, DefaultCase{"curFlowFriend", "none"},
        DefaultCase{"FriendToLunch", "none"}, DefaultCase{"WalkTask", "none"}, DefaultCase{"curMovieScreen", "none"},
        DefaultCase{"DynamicVars", "empty"}, DefaultCase{"FreeFlows", "empty"}, DefaultCase{"Actions", "empty"},
        DefaultCase{"mcPopUp_visible", "false"}, DefaultCase{"mcPopUp_x", "unset"},
        DefaultCase{"mcPopUp2_shadow", "unset"}, DefaultCase{"mcTimerVisible", "false"},
        DefaultCase{"mcTimerAlpha", "unset"}, DefaultCase{"mcTimerText", "\"\""}, DefaultCase{"mcTimerBText", "unset"},
        DefaultCase{"btnPausarVisible", "false"}, DefaultCase{"TextoIngresoCodigo", "\"\""},
        DefaultCase{"CodigoIngresado", "\"\""}, DefaultCase{"LastActiveMovieChar", "none"}));

TEST(FreshEngine, UnsavedStateHasItsDefaults) {
    engine::Engine e;
    EXPECT_EQ(e.GameState, engine::STATE_INTRO);
    // The number is checked as well as the name, so renumbering the constant is noticed.
    EXPECT_EQ(e.GameState, 100);
    EXPECT_EQ(e.LoaderStage, 1);
    EXPECT_EQ(e.LastLoaderStage, 19);
    EXPECT_EQ(e.LoaderBudgetMs, 1000);
    EXPECT_EQ(e.LanguageIndex, 0);
    EXPECT_EQ(e.LanguageLetter, "");
    EXPECT_EQ(e.TestFrameRate, 25);
    EXPECT_EQ(e.AutoSaveSeconds, 720);
    EXPECT_EQ(e.AutoSaveGraceSeconds, 60);
    EXPECT_EQ(e.AdIntervalSeconds, 30);
    EXPECT_EQ(e.AdTimeoutSeconds, 15);
    EXPECT_EQ(e.RewardPreloadSeconds, 15);
    EXPECT_EQ(e.RewardWaitSeconds, 5);
    EXPECT_EQ(e.TimerTicksPerUnit, 15);
    EXPECT_EQ(e.StampRowsPerCall, 5);
    EXPECT_TRUE(e.MusicOn);
    EXPECT_TRUE(e.AppActive);
    EXPECT_FALSE(e.TouchMode);
    EXPECT_FALSE(e.DeclarationError);
    EXPECT_TRUE(e.PlayClockStart.IsUnset());
    // EXPECT_EQ on two C strings would compare their addresses. Wrapping one side in std::string
    // makes it compare the characters.
    EXPECT_EQ(std::string(engine::Engine::DefaultPlayerName), "Player1");
    EXPECT_EQ(std::string(engine::Engine::IN_INVENTORY_PREFIX), "IN_INVENTORY@");
    EXPECT_EQ(std::string(engine::Engine::ClipStateSeparator), "_%");
}

TEST(FreshEngine, EveryCountIsZeroAndEveryIdTextEmpty) {
    engine::Engine e;
    for (int count : {e.nScenes, e.nItems, e.nFriends, e.nTasks, e.CharacterCount, e.nVoices, e.nDialogs, e.nGestures,
                      e.nSortRules, e.nSceneGroups, e.nControllers, e.nSoundTasks, e.nWalkingCharacters,
                      e.nConditionalItems, e.nConditionalCharacters, e.nExpressionItems, e.nTaskScenes, e.nActions,
                      e.nDynamicVars, e.nFreeFlows, e.nItemsEnabled, e.nHints, e.nSaveHooks, e.nClipPairs,
                      e.nRunningFlows, e.nLanguages})
        EXPECT_EQ(count, 0);
    // The list holds pointers, so the engine's own strings are read without copying them.
    for (const std::string* text : {&e.SceneNameList, &e.ItemNameList, &e.FriendIdList, &e.TaskIdList,
                                    &e.CharacterIdList, &e.SortRuleIdList, &e.SceneGroupIdList, &e.ControllerIdList})
        EXPECT_EQ(*text, "");
    EXPECT_TRUE(e.ItemIndexText.IsUnset());
}

// The names, their number and their ends are fixed here, so adding, removing or moving a saved
// field at either end fails until the table is updated on purpose.
TEST(SavedFields, EachClassDeclaresItsFieldsOnceInOrder) {
    struct Expect {
        std::vector<std::string> names;
        int count;
        const char* first;
        const char* last;
    };
    const Expect tables[] = {
        {engine::Engine::SavedFields().Names(), 160, "ScreenHeight", "LastActiveMovieChar"},
        {engine::Task::SavedFields().Names(), 71, "ReleaseNearBases", "PositionType"},
        {engine::Friend::SavedFields().Names(), 14, "StartFrame", "conFinalizado"},
    };
    for (const Expect& t : tables) {
        // This must stop the test on a mismatch, because front() and back() on an empty list are
        // undefined.
        ASSERT_EQ(static_cast<int>(t.names.size()), t.count) << t.first;
        EXPECT_EQ(t.names.front(), t.first);
        EXPECT_EQ(t.names.back(), t.last);
        // A set drops duplicates, so equal sizes prove that no name is declared twice.
        EXPECT_EQ(std::set<std::string>(t.names.begin(), t.names.end()).size(), t.names.size()) << t.first;
    }
    EXPECT_EQ(engine::Engine::SavedFields().IndexOf("Actions"), 113);
    // An unknown name gives -1 here, whereas Bind throws std::out_of_range for one, as the next
    // test shows.
    EXPECT_EQ(engine::Engine::SavedFields().IndexOf("NoSuchField"), -1);
}

TEST(SavedFields, BindingReachesTheRecordsOwnField) {
    enginetest::ModelWorld world;
    engine::Task* task = world.Sequence->AddAction("T", "DUMMY", "", 7, "START");
    // Bind returns a variant that holds a typed pointer into the task. Writing through it changes
    // the task itself, and std::get must name the field's exact type or it throws.
    auto ref = engine::Task::SavedFields().Bind(*task, "State");
    *std::get<engine::TaskState*>(ref) = engine::TaskState::CountingEndFrames;
    EXPECT_EQ(task->State, engine::TaskState::CountingEndFrames);
    EXPECT_EQ(*std::get<engine::Value*>(engine::Task::SavedFields().Bind(*task, "val")), engine::Value(7));
    EXPECT_THROW(engine::Task::SavedFields().Bind(*task, "Type"), std::out_of_range);  // rebuilt, not saved
}

struct ListContainsCase {
    const char* list;
    const char* name;
    bool expected;
};

class ListContains : public ::testing::TestWithParam<ListContainsCase> {};

// A name matches when it equals a whole piece between semicolons, with case respected. In
// "PATO;ROCA", ROCA is found, but neither "pato" nor the joined "PATOROCA" is, and an empty list
// contains nothing.
TEST_P(ListContains, MatchesWholePiecesOnly) {
    EXPECT_EQ(engine::Engine::ListContains(GetParam().list, GetParam().name), GetParam().expected)
        << GetParam().list << " / " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ListContains,
                         ::testing::Values(ListContainsCase{"", "PATO", false}, ListContainsCase{"PATO;ROCA", "ROCA", true},
                                           ListContainsCase{"PATO;ROCA", "PATOROCA", false},
                                           ListContainsCase{"PATO;ROCA", "pato", false},
                                           ListContainsCase{"PATO", "PATO", true}));

TEST(EngineHelpers, DotsToSlashes) { EXPECT_EQ(engine::Engine::DotsToSlashes("mcA.mcB.mcC"), "mcA/mcB/mcC"); }

TEST(EngineHalt, IsTracedWithItsReasonAndSwitchesEveryRestrictionOn) {
    engine::Engine e;
    std::string heard;
    e.AddHaltListener([&heard](const std::string& reason) { heard = reason; });
    // The list is filled first so that the check for an empty one further down proves the halt
    // cleared it.
    e.EnabledMenuItems = "FLECHA";
    e.HaltEngine("no builder for CUARTO_X");

    EXPECT_TRUE(e.GameOver);
    // The listener gets the bare reason, while the trace line puts "HALT: " in front of it.
    EXPECT_EQ(heard, "no builder for CUARTO_X");
    EXPECT_TRUE(e.MemoryTraceSink()->Contains("HALT: no builder for CUARTO_X"));
    for (bool flag : {e.WalkBlocked, e.MenuSceneBlocked, e.InventoryBlocked, e.MouseDisabled, e.SceneDragBlocked,
                      e.InventoryDragBlocked})
        EXPECT_TRUE(flag);
    EXPECT_EQ(e.EnabledMenuItems, "");
    EXPECT_FALSE(e.MouseBlocked);  // not one of the six
}

TEST(EngineServices, DefaultsSayOnceThatTheyRanInsteadOfTheService) {
    engine::Engine e;
    e.Scenery().ProcessDepthSort();
    // The second call is the point of the test: a default runs each time but announces itself
    // once, so per-frame calls do not flood the trace.
    e.Scenery().ProcessDepthSort();
    // The default does not look anything up and hands the text back as it came, star included.
    EXPECT_EQ(e.Storage().ResolveValue("*VAR", nullptr, false), engine::Value("*VAR"));
    int lines = 0;
    for (const std::string& line : e.MemoryTraceSink()->Lines)
        if (line.find("ProcessDepthSort") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(e.MemoryTraceSink()->Contains("DEFAULT persistence: ResolveValue"));

    e.MouseBlocked = true;
    // This default does real work: the mouse block has to be lifted even when no service is
    // registered.
    e.Ui().ClearMouseBlocked();
    EXPECT_FALSE(e.MouseBlocked);
}

TEST(EngineServices, ARegisteredServiceReplacesTheDefault) {
    struct CountingSort : engine::ScenePresentation {
        int sorts = 0;
        void ProcessDepthSort() override { ++sorts; }
    };
    engine::Engine e;
    auto sort = std::make_unique<CountingSort>();
    // The plain pointer is taken before ownership moves to the engine, and it can be used while
    // the engine keeps the service.
    CountingSort* raw = sort.get();
    e.UseScenery(std::move(sort));
    e.Scenery().ProcessDepthSort();
    EXPECT_EQ(raw->sorts, 1);
    // The trace stays free of the call's name, which shows that the default did not run beside the
    // replacement.
    EXPECT_FALSE(e.MemoryTraceSink()->Contains("ProcessDepthSort"));
}

TEST(EngineScenes, FindSceneIsExactAndKnowsTheCurrentOne) {
    enginetest::ModelWorld world;
    EXPECT_EQ(world.Builder.FindScene("CUARTO_LAGUNA"), world.Laguna);
    EXPECT_EQ(world.Builder.FindScene("cuarto_laguna"), nullptr);
    // CURRENT_SCENE is a reserved name that stands for whichever scene is current, not a scene
    // stored under that name.
    EXPECT_EQ(world.Builder.FindScene("CURRENT_SCENE"), world.Laguna);
    EXPECT_EQ(world.Engine.SceneNameList, "CUARTO_LAGUNA|");
    EXPECT_EQ(world.Laguna->Id, 1);
    EXPECT_EQ(world.Engine.ItemNameList, "PATO|");
    EXPECT_EQ(world.Pato->Id, 1);
    EXPECT_EQ(world.Laguna->Items[1], world.Pato);
    EXPECT_EQ(world.Builder.UseScene("CUARTO_NADA"), nullptr);
    // A failed UseScene returns null and leaves the current scene as it was, so a mistyped name
    // does not lose it.
    EXPECT_EQ(world.Builder.CurrentScene(), world.Laguna);
}

}  // namespace

namespace {

// The per-frame re-evaluation passes over the clips when no mark is set, so the count must follow
// every mark that is set, copied, cleared or destroyed.
TEST(PlayingMark, CountsTheMarksThatAreSet) {
    // The count is shared by the whole process, so marks left by other tests may be in it. The
    // checks compare against this starting number, not against zero.
    const int before = engine::PlayingMark::SetCount();
    {
        engine::ClipLinks links;
        links.IsPlaying = true;
        // Setting a mark that is already set must not count again.
        links.IsPlaying = true;
        EXPECT_EQ(engine::PlayingMark::SetCount(), before + 1);
        // The copy carries its own set mark, which takes the count to two above the start.
        // Assigning a fresh object over it below must take that one off again.
        engine::ClipLinks copy = links;
        EXPECT_TRUE(copy.IsPlaying);
        EXPECT_EQ(engine::PlayingMark::SetCount(), before + 2);
        copy = engine::ClipLinks();
        EXPECT_FALSE(copy.IsPlaying);
        EXPECT_EQ(engine::PlayingMark::SetCount(), before + 1);
        auto held = std::make_shared<engine::ClipLinks>();
        held->IsPlaying = true;
        EXPECT_EQ(engine::PlayingMark::SetCount(), before + 2);
        // The pointer loses its type here, but a shared_ptr keeps the deleter it was created with.
        // Resetting it still runs the ClipLinks destructor, which takes the mark off the count.
        std::shared_ptr<void> asHostData = std::move(held);
        asHostData.reset();  // a clip's host data goes with the clip
        EXPECT_EQ(engine::PlayingMark::SetCount(), before + 1);
        links.IsPlaying = false;
        EXPECT_EQ(engine::PlayingMark::SetCount(), before);
        // The mark is set once more so that leaving the block destroys an object whose mark is
        // still on. Without a decrement in the destructor the final count would be one too high.
        links.IsPlaying = true;
    }
    EXPECT_EQ(engine::PlayingMark::SetCount(), before);
}

}  // namespace
