/*
 * Checks the small records kept by the engine: item families, dialogue options and speech lines
 * with a text per language, speech pools, and the tracker that counts drops of one item on
 * another. Pools and tracker work together: Process updates the counts for each drop, and NextLine
 * on a pool with RepeatGuard reads them to answer with the empty line, its own next line or one
 * from its fallback pool. The drops must therefore be processed before the line is asked for, and
 * the guard acts while Engine.RepeatCountingOn is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelWorld.h"
#include "RoomWorld.h"
#include "engine/model/SmallRecords.h"

namespace {

using enginetest::ModelWorld;

// ---- Item families

TEST(ItemFamily, AFamilyOfThreeIsCompleteAfterTheThirdIsTaken) {
    ModelWorld world;
    // The first registration creates the family and the next two find it, hence one family with
    // three items. Index counts from 1.
    for (const char* id : {"LLAVE_1", "LLAVE_2", "LLAVE_3"}) world.AddItem(id)->RegisterInFamily("LLAVES");
    engine::ItemFamily* keys = engine::FindItemFamily(world.Engine, "LLAVES");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(world.Engine.nItemFamilies, 1);
    EXPECT_EQ(keys->Index, 1);
    EXPECT_EQ(keys->nItems, 3);
    std::vector<bool> complete;
    // The taken count is raised by hand: 1 of 3 and 2 of 3 are incomplete, 3 of 3 is complete.
    for (int taken = 1; taken <= 3; ++taken) {
        ++keys->nItemsTaken;
        complete.push_back(keys->IsComplete());
    }
    EXPECT_EQ(complete, (std::vector<bool>{false, false, true}));
}

// Zero taken of zero items counts as complete, so a caller that rewards completion has to expect
// this for a family nobody registered in. Looking up an unknown name returns null and creates
// nothing.
TEST(ItemFamily, AFamilyWithoutItemsCountsAsComplete) {
    ModelWorld world;
    engine::ItemFamily* empty = engine::CreateItemFamily(world.Engine, "VACIA");
    EXPECT_TRUE(empty->IsComplete());
    EXPECT_EQ(engine::FindItemFamily(world.Engine, "OTRA"), nullptr);
}

// Setting FamilyName does not register an item by itself; LinkCombinationsPass does. Two items
// with the same name end up in one family.
TEST(ItemFamily, TheLoaderPassRegistersItemsWithAFamilyName) {
    ModelWorld world;
    world.AddItem("PLUMA_1")->EditExtras().FamilyName = "PLUMAS";
    world.AddItem("PLUMA_2")->EditExtras().FamilyName = "PLUMAS";
    world.Engine.LinkCombinationsPass();
    engine::ItemFamily* feathers = engine::FindItemFamily(world.Engine, "PLUMAS");
    ASSERT_NE(feathers, nullptr);
    EXPECT_EQ(feathers->nItems, 2);
    EXPECT_EQ(world.Engine.nItemFamilies, 1);
}

// ---- Dialogue options and speech lines

struct MessagesCase {
    // Counts from 1, where 1 is the text given to the constructor and each AddMessages call
    // supplies the next language.
    int language;
    const char* expected;
};

class OptionTexts : public ::testing::TestWithParam<MessagesCase> {};

// Option and line get the same texts and must choose alike. Messages counts from 1 as well, so
// after "Hola" and two additions index 2 holds "Hello".
TEST_P(OptionTexts, FollowTheCurrentLanguage) {
    ModelWorld world;
    world.Engine.LanguageIndex = GetParam().language;
    engine::DialogOption option(world.Engine, "Hola", "SALUDO");
    option.AddMessages("Hello");
    option.AddMessages("Ola");
    engine::SpeechLine line(world.Engine, "Hola");
    line.AddMessages("Hello");
    line.AddMessages("Ola");
    EXPECT_EQ(option.Text, GetParam().expected);
    EXPECT_EQ(line.CurText, GetParam().expected);
    EXPECT_EQ(option.nMessages, 3);
    EXPECT_EQ(option.Messages[2], "Hello");
}

// Languages 4 and -1 have no text of their own and fall back to the first one, "Hola", instead of
// giving an empty text.
INSTANTIATE_TEST_SUITE_P(Languages, OptionTexts,
                         ::testing::Values(MessagesCase{1, "Hola"}, MessagesCase{2, "Hello"}, MessagesCase{3, "Ola"},
                                           MessagesCase{4, "Hola"}, MessagesCase{-1, "Hola"}));

// The constructor's text already counts as the first message. A speech line given just a text is
// spoken with the "Normal" expression, facing "Front".
TEST(DialogOption, HasItsDefaults) {
    ModelWorld world;
    engine::DialogOption option(world.Engine, "Adios", "");
    EXPECT_FALSE(option.Once);
    EXPECT_EQ(option.nMessages, 1);
    EXPECT_EQ(option.Messages[1], "Adios");
    EXPECT_EQ(option.nPanelTexts, 0);
    EXPECT_EQ(option.Parent, nullptr);
    engine::SpeechLine line(world.Engine, "Cuac");
    EXPECT_EQ(line.Expresion, "Normal");
    EXPECT_EQ(line.Position, "Front");
}

// Records the captions that the panel texts raise.
class CaptionUi : public engine::Interaction {
public:
    void ShowCaption(const std::string& text, const engine::ClipPtr& clip, const std::string& source) override {
        shown.push_back(text);
        lastClip = clip;
        lastSource = source;
    }
    std::vector<std::string> shown;
    engine::ClipPtr lastClip;
    std::string lastSource;
};

TEST(DialogOption, PanelTextsShowInTurnOverThePlayableCharacter) {
    enginetest::RoomWorld world;
    auto ui = std::make_unique<CaptionUi>();
    // Taken before the move, which leaves ui empty. The pointer is good for as long as the engine
    // keeps the object.
    CaptionUi* captions = ui.get();
    world.Engine.UseUi(std::move(ui));
    engine::Item* pato = world.Builder.AddItem("mcPato", "PATO", "W");
    world.Laguna->CurCharacterItem = pato;
    engine::DialogOption option(world.Engine, "Mira", "");
    for (const char* text : {"uno", "dos", "tres"}) option.AddPanelText(text);
    // Five calls over three texts go past the end: after "tres" the turn comes back to "uno".
    for (int k = 0; k < 5; ++k) option.ShowNextPanelText();
    EXPECT_EQ(captions->shown, (std::vector<std::string>{"uno", "dos", "tres", "uno", "dos"}));
    EXPECT_EQ(captions->lastSource, "PANEL");
    // The caption is placed over the mcGraph child of the current character's clip, not over the
    // clip itself.
    EXPECT_EQ(captions->lastClip, engine::ChildClip(pato->mc, "mcGraph"));
}

// ---- Speech pools and the repeat tracker

struct PoolWorld : ModelWorld {
    engine::Item* Llave = AddItem("LLAVE");
    engine::Item* Puerta = AddItem("PUERTA");
    engine::Item* Ventana = AddItem("VENTANA");
    engine::SpeechPool* Pool = engine::GetSpeechPool(Engine, "FALLOS");

    PoolWorld() {
        // Replaces chance with the upper bound, so RandomStart picks the last line each time.
        Engine.RandomWhole = [](int, int hi) { return hi; };
        Pool->AddLine("No funciona", "Triste", "Back");
        Pool->AddLine("Eso no sirve");
        Pool->AddLine("Mejor no");
    }
    engine::RepeatTracker& Tracker() { return engine::TrackerOf(Engine); }
    // Asks the given pool, or FALLOS when none is passed, and returns a copy of the text. Each
    // call may move the pool on, so it is not a plain read.
    std::string Next(engine::SpeechPool* pool = nullptr) { return (pool ? pool : Pool)->NextLine().CurText; }
};

// GetSpeechPool creates a missing pool, while FindSpeechPool returns null and leaves the number of
// pools at 1.
TEST(SpeechPool, GetSpeechPoolMakesAPoolOnceAndFindOnlyLooks) {
    PoolWorld world;
    EXPECT_EQ(engine::GetSpeechPool(world.Engine, "FALLOS"), world.Pool);
    EXPECT_EQ(engine::FindSpeechPool(world.Engine, "OTRO"), nullptr);
    EXPECT_EQ(world.Engine.SpeechPools.size(), 1u);
    engine::SpeechPool* other = engine::GetSpeechPool(world.Engine, "OTRO");
    EXPECT_EQ(world.Engine.SpeechPools.size(), 2u);
    EXPECT_EQ(engine::FindSpeechPool(world.Engine, "OTRO"), other);
}

// The fourth call in total is back at the first of three lines. Expression and facing belong to
// the line, so they come with its text.
TEST(SpeechPool, NextLineGoesRoundTheLinesWithTheirExpressionAndFacing) {
    PoolWorld world;
    engine::SpeechLine& first = world.Pool->NextLine();
    EXPECT_EQ(first.Expresion, "Triste");
    EXPECT_EQ(first.Position, "Back");
    std::vector<std::string> lines = {first.CurText};
    for (int k = 0; k < 3; ++k) lines.push_back(world.Next());
    EXPECT_EQ(lines, (std::vector<std::string>{"No funciona", "Eso no sirve", "Mejor no", "No funciona"}));
}

// With three lines the random choice is index 2. RandomStart shows that line without using it up:
// the next call speaks it again and then wraps the index to 0.
TEST(SpeechPool, RandomStartPicksTheLineTheNextCallSpeaks) {
    PoolWorld world;
    EXPECT_EQ(world.Pool->RandomStart().CurText, "Mejor no");
    EXPECT_EQ(world.Pool->Index, 2);
    EXPECT_EQ(world.Next(), "Mejor no");
    EXPECT_EQ(world.Pool->Index, 0);
}

// The engine holds a single shared empty line, and CreateEmptySpeechLine returns that same one
// again. Since it is handed out by reference, writing to it would change the answer of other
// silent pools too.
TEST(SpeechPool, APoolWithoutLinesAnswersTheEmptyLine) {
    PoolWorld world;
    engine::SpeechPool* empty = engine::GetSpeechPool(world.Engine, "MUDO");
    engine::SpeechLine& line = empty->NextLine();
    EXPECT_EQ(&line, world.Engine.EmptySpeechLine);
    EXPECT_EQ(line.CurText, "");
    EXPECT_EQ(&empty->RandomStart(), world.Engine.EmptySpeechLine);
    EXPECT_EQ(empty->Index, 0);
    EXPECT_EQ(&engine::CreateEmptySpeechLine(world.Engine), world.Engine.EmptySpeechLine);
}

// Hits on changing targets: the guard wants four drops in a row before it answers, then four again.
TEST(SpeechPool, AGuardedPoolAnswersOnlyOnTheFourthHitInARow) {
    PoolWorld world;
    world.Pool->RepeatGuard = true;
    world.Engine.RepeatCountingOn = true;
    std::vector<std::string> answers;
    for (int hit = 1; hit <= 8; ++hit) {
        // Odd hits go to Puerta and even ones to Ventana, so no pair repeats and DropCount alone
        // works the guard. Hits 1 to 3 give the empty text, hit 4 answers and sets the count back
        // to 0. The silent answers do not use up lines, so hit 8 speaks the second line.
        world.Tracker().Process(world.Llave, hit % 2 ? world.Puerta : world.Ventana, true);
        answers.push_back(world.Next());
    }
    EXPECT_EQ(answers, (std::vector<std::string>{"", "", "", "No funciona", "", "", "", "Eso no sirve"}));
    EXPECT_EQ(world.Tracker().DropCount, 0);
}

// RepeatGuard by itself does nothing; without RepeatCountingOn the first call already answers.
TEST(SpeechPool, TheGuardIsIdleWhileRepeatCountingIsOff) {
    PoolWorld world;
    world.Pool->RepeatGuard = true;
    EXPECT_EQ(world.Next(), "No funciona");
}

struct TrackerCase {
    const char* name;
    std::vector<std::pair<const char*, bool>> drops;  // target and whether it hit
    // Repeats of the same pair after its first drop, so three equal drops give 2.
    int repeatCount;
    // Hits in a row on whatever target; a miss sets it to 0.
    int dropCount;
};

class RepeatTracking : public ::testing::TestWithParam<TrackerCase> {};

TEST_P(RepeatTracking, CountsRepeatsAndDropsInARow) {
    PoolWorld world;
    for (const auto& [target, hit] : GetParam().drops)
        world.Tracker().Process(world.Llave, std::string(target) == "PUERTA" ? world.Puerta : world.Ventana, hit);
    EXPECT_EQ(world.Tracker().RepeatCount, GetParam().repeatCount) << GetParam().name;
    EXPECT_EQ(world.Tracker().DropCount, GetParam().dropCount) << GetParam().name;
}

// In the last row the first hit gives 0 repeats and 1 drop, and the miss clears both but keeps the
// pair in memory. The next hit on PUERTA therefore counts as a repeat, giving 1 and 1. A change of
// target clears the repeats while the row of hits goes on, hence 0 and 3.
INSTANTIATE_TEST_SUITE_P(
    Drops, RepeatTracking,
    ::testing::Values(TrackerCase{"one hit", {{"PUERTA", true}}, 0, 1},
                      TrackerCase{"same pair three times", {{"PUERTA", true}, {"PUERTA", true}, {"PUERTA", true}}, 2, 3},
                      TrackerCase{"another target starts again", {{"PUERTA", true}, {"PUERTA", true}, {"VENTANA", true}}, 0, 3},
                      TrackerCase{"a miss clears both", {{"PUERTA", true}, {"PUERTA", true}, {"PUERTA", false}}, 0, 0},
                      TrackerCase{"after a miss", {{"PUERTA", true}, {"PUERTA", false}, {"PUERTA", true}}, 1, 1}));

// Reset clears the counts and leaves PrevTarget as it was.
TEST(RepeatTracker, ResetClearsBothCounts) {
    PoolWorld world;
    world.Tracker().Process(world.Llave, world.Puerta, true);
    world.Tracker().Process(world.Llave, world.Puerta, true);
    world.Tracker().Reset();
    EXPECT_EQ(world.Tracker().RepeatCount, 0);
    EXPECT_EQ(world.Tracker().DropCount, 0);
    EXPECT_EQ(world.Tracker().PrevTarget, world.Puerta);
}

TEST(SpeechPool, RepeatedPairsHandOverToTheFallbackPool) {
    PoolWorld world;
    world.Pool->RepeatGuard = true;
    world.Pool->FallbackPool = "HARTO";
    world.Engine.RepeatCountingOn = true;
    engine::GetSpeechPool(world.Engine, "HARTO")->AddLine("Ya lo intentaste");
    // One other drop first, so the three same drops also make four in a row.
    world.Tracker().Process(world.Llave, world.Ventana, true);
    // Counted through as repeats and drops: Ventana gives 0 and 1, then the Puerta drops give 0
    // and 2, 1 and 3, 2 and 4. Two repeats together with four drops bring in the fallback pool.
    for (int k = 0; k < 3; ++k) world.Tracker().Process(world.Llave, world.Puerta, true);
    EXPECT_EQ(world.Tracker().RepeatCount, 2);
    EXPECT_EQ(world.Next(), "Ya lo intentaste");
}

// Fallback names can form a ring, here FALLOS and OTRO, or a pool that names itself. The walk
// along them has to end at a pool already visited; otherwise NextLine would not return.
TEST(SpeechPool, AFallbackChainThatComesBackAnswersWithThatPoolsOwnLine) {
    PoolWorld world;
    world.Engine.RepeatCountingOn = true;
    engine::SpeechPool* other = engine::GetSpeechPool(world.Engine, "OTRO");
    other->AddLine("Del otro");
    for (engine::SpeechPool* pool : {world.Pool, other}) pool->RepeatGuard = true;
    world.Pool->FallbackPool = "OTRO";
    other->FallbackPool = "FALLOS";
    world.Tracker().Process(world.Llave, world.Ventana, true);
    for (int k = 0; k < 3; ++k) world.Tracker().Process(world.Llave, world.Puerta, true);
    EXPECT_EQ(world.Next(), "No funciona");  // FALLOS -> OTRO -> FALLOS again: its own line

    engine::SpeechPool* selfish = engine::GetSpeechPool(world.Engine, "SOLO");
    selfish->AddLine("Yo mismo");
    selfish->RepeatGuard = true;
    selfish->FallbackPool = "SOLO";
    // A new run of drops for the second part: Ventana breaks the repeated pair, then three drops
    // on Puerta build the repeats up again.
    world.Tracker().Process(world.Llave, world.Ventana, true);
    for (int k = 0; k < 3; ++k) world.Tracker().Process(world.Llave, world.Puerta, true);
    EXPECT_EQ(world.Next(selfish), "Yo mismo");
}

// The counts call for the fallback, but its name leads to no pool, so the guarded pool answers
// with its own next line.
TEST(SpeechPool, AMissingFallbackPoolLeavesThePoolItsOwnLine) {
    PoolWorld world;
    world.Pool->RepeatGuard = true;
    world.Pool->FallbackPool = "NO_EXISTE";
    world.Engine.RepeatCountingOn = true;
    world.Tracker().Process(world.Llave, world.Ventana, true);
    for (int k = 0; k < 3; ++k) world.Tracker().Process(world.Llave, world.Puerta, true);
    EXPECT_EQ(world.Next(), "No funciona");
}

}  // namespace
