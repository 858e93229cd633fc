/*
 * Checks that engine state written as save text reads back equal, and that text which does not fit
 * the present fields is bounded, refused or passed over. A test changes engine objects in a
 * RecordsWorld, saves through Records, disturbs the objects or the text, loads and compares. A
 * record has one CRLF-ended line for each field and no names in it, so a field finds its line
 * through the order and map kept for its class in Orders; these must be set up before a record is
 * written or read. Save hooks, resets made for a load and task texts that stay out of records are
 * checked as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../model/RoomWorld.h"
#include "engine/model/Minigame.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/Voice.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/SaveText.h"

namespace {

using engine::SavedClass;

// The room world with the records, codec and orders of a slot written by this build.
struct RecordsWorld : enginetest::RoomWorld {
    // Members are built in declaration order, after the RoomWorld base, so Engine exists before
    // Refs, and Codec and Orders exist before Records takes them. Records has to stay last.
    engine::EngineReferences Refs{Engine};
    engine::SaveCodec Codec{Refs};
    engine::PropertyOrders Orders;
    engine::SavedRecords Records{Engine, Codec, Orders};

    RecordsWorld() {
        // The names come first, because the identity maps pair each named field with the line of
        // the same number. Until a test calls SavedOrder, field n reads line n.
        Orders.DeclareStateFieldNames();
        Orders.UseIdentityMaps();
    }
    // The saved order of `c` becomes `saved`.
    void SavedOrder(SavedClass c, std::vector<std::string> saved) {
        // Saved is stored before the map is built from Present and Saved. Entry n of the map is
        // the saved line of present field n: with one extra name saved at place 3, Map[3] becomes
        // 4.
        Orders.Of(c).Saved = std::move(saved);
        Orders.Of(c).Map = engine::BuildPropertyOrderMap(Orders.Of(c).Present, Orders.Of(c).Saved);
    }
};

// The last line ends in CRLF too, so the split yields one empty piece more than there are lines:
// 160 lines give 161 pieces. Tests that join edited lines again drop that piece first.
std::vector<std::string> Lines(const std::string& record) { return engine::SplitText(record, "\r\n"); }

// Finds a line by the place of its name in the order. The record needs at least as many lines as
// the order has names. An unknown name gives ?, which equals no expected line, so the check fails
// with a readable text.
std::string Line(const std::string& record, const std::string& name, const std::vector<std::string>& order) {
    for (std::size_t n = 0; n < order.size(); ++n)
        if (order[n] == name) return Lines(record)[n];
    return "?";
}

// Puts CRLF after each line, the last included. The empty last piece from Lines, if passed along,
// would become a blank line.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

TEST(SavedRecordsTest, EngineRecordHasOneLinePerFieldAndWritesUnsetFieldsAsDeclared) {
    RecordsWorld w;
    const std::string record = w.Records.SaveEngineRecord();
    const auto& order = w.Orders.Of(SavedClass::Engine).Present;
    EXPECT_EQ(Lines(record).size(), 161u);
    EXPECT_EQ(Lines(record).back(), "");
    // The letter before _% is the kind of value: U unset, N number, B boolean as t or f, S text, A
    // list. An empty text (S_%) and an unset value (U_%) are therefore different lines.
    const std::map<std::string, std::string> expected = {
        {"ScreenHeight", "U_%"}, {"curWalking", "N_%-1"}, {"swWalking", "B_%f"}, {"Actions", "A_%"},
        {"ItemsEnabled", "A_%"}, {"ProcessScoreTimer", "B_%t"}, {"LastSceneGroupUsed", "S_%"}};
    for (const auto& [name, line] : expected) EXPECT_EQ(Line(record, name, order), line) << name;
}

TEST(SavedRecordsTest, OneBasedListsWriteTheirEmptySlotZero) {
    RecordsWorld w;
    // DynamicVars is filled from place 1, so its slot 0 has no value and is written as U_&, which
    // keeps PUERTA at place 1. Actions is a plain vector and starts with its first text. Inside a
    // list, _# parts the elements and _& follows the kind letter.
    w.Engine.DynamicVars.Put(1, "PUERTA");
    w.Engine.nDynamicVars = 1;
    w.Engine.Actions = {"VISTO"};
    const std::string record = w.Records.SaveEngineRecord();
    const auto& order = w.Orders.Of(SavedClass::Engine).Present;
    EXPECT_EQ(Line(record, "DynamicVars", order), "A_%U_&_#S_&PUERTA");
    EXPECT_EQ(Line(record, "Actions", order), "A_%S_&VISTO");
}

TEST(SavedRecordsTest, EngineRecordRoundTripsReferencesListsAndBothKindsOfFrameRate) {
    RecordsWorld w;
    engine::Scene* other = w.AddRoom("CUARTO_OTRO");
    w.Engine.curScene = other;
    w.Engine.Puntaje = 42;
    w.Engine.GameFrameRate = engine::Value("24");
    w.Engine.DynamicVars.Put(1, "A");
    w.Engine.DynamicVarsValue.Put(1, "1");
    w.Engine.nDynamicVars = 1;
    w.Engine.Actions = {"X", "Y"};
    w.Engine.nActions = 2;
    const std::string record = w.Records.SaveEngineRecord();

    // Everything set above is wiped before the load, so a value found afterwards can only have
    // come from the record.
    w.Engine.curScene = nullptr;
    w.Engine.Puntaje = 0;
    w.Engine.GameFrameRate = engine::Value();
    w.Engine.DynamicVars.Clear();
    w.Engine.DynamicVarsValue.Clear();
    w.Engine.Actions.clear();
    w.Engine.nDynamicVars = w.Engine.nActions = 0;
    w.Records.LoadEngineRecord(record);
    EXPECT_EQ(w.Engine.curScene, other);
    EXPECT_EQ(w.Engine.Puntaje, 42);
    EXPECT_EQ(w.Engine.GameFrameRate, engine::Value("24"));
    EXPECT_EQ(w.Engine.DynamicVars.Get(1), "A");
    EXPECT_EQ(w.Engine.nDynamicVars, 1);
    EXPECT_EQ(w.Engine.Actions, (std::vector<std::string>{"X", "Y"}));
    // Saving again covers the fields without a check of their own, such as DynamicVarsValue and
    // nActions: a different value would change its line.
    EXPECT_EQ(w.Records.SaveEngineRecord(), record);
}

// A build that added, dropped or swapped a field reads each field from the line of its name.
TEST(SavedRecordsTest, AddedFieldKeepsItsValueAndLaterFieldsShiftBack) {
    RecordsWorld w;
    w.Engine.Puntaje = 5;
    w.Engine.NewVersion = 9;
    auto saved = w.Orders.Of(SavedClass::Engine).Present;
    auto lines = Lines(w.Records.SaveEngineRecord());
    // The place is looked up before anything is erased and used on both vectors. Name and line
    // must go together, or later names would point at a neighbour's line.
    const auto at = std::find(saved.begin(), saved.end(), "Puntaje") - saved.begin();
    saved.erase(saved.begin() + at);
    lines.erase(lines.begin() + at);
    lines.pop_back();
    w.SavedOrder(SavedClass::Engine, saved);
    // The erased line held 5, so finding 77 after the load shows that a field without a saved line
    // is left alone. NewVersion is zeroed to show that its 9 comes from the record.
    w.Engine.Puntaje = 77;
    w.Engine.NewVersion = 0;
    w.Records.LoadEngineRecord(Join(lines));
    EXPECT_EQ(w.Engine.Puntaje, 77);
    EXPECT_EQ(w.Engine.NewVersion, 9);
}

TEST(SavedRecordsTest, DroppedFieldIsNeverRead) {
    RecordsWorld w;
    w.Engine.NewVersion = 9;
    auto saved = w.Orders.Of(SavedClass::Engine).Present;
    auto lines = Lines(w.Records.SaveEngineRecord());
    lines.pop_back();
    // The extra name and its line go in at the same place, as if a build with that field had
    // saved. Fields 0 to 2 keep their lines; present field 3 now has its line at 4, as the map
    // entry checked below says.
    saved.insert(saved.begin() + 3, "OldField");
    lines.insert(lines.begin() + 3, "N_%1234");
    w.SavedOrder(SavedClass::Engine, saved);
    w.Engine.NewVersion = 0;
    w.Records.LoadEngineRecord(Join(lines));
    EXPECT_EQ(w.Engine.NewVersion, 9);
    EXPECT_EQ(w.Orders.Of(SavedClass::Engine).Map[3], 4);
}

TEST(SavedRecordsTest, SwappedFieldsReadTheirOwnLines) {
    RecordsWorld w;
    w.Engine.Puntaje = 5;
    w.Engine.NewVersion = 9;
    w.Engine.pais = 3;
    auto saved = w.Orders.Of(SavedClass::Engine).Present;
    auto lines = Lines(w.Records.SaveEngineRecord());
    const auto a = std::find(saved.begin(), saved.end(), "Puntaje") - saved.begin();
    const auto b = std::find(saved.begin(), saved.end(), "NewVersion") - saved.begin();
    // Names and lines are swapped alike, so each line still belongs to its name but stands
    // elsewhere than in the present order. Reading by place alone would give Puntaje 9 and
    // NewVersion 5.
    std::swap(saved[a], saved[b]);
    std::swap(lines[a], lines[b]);
    lines.pop_back();
    w.SavedOrder(SavedClass::Engine, saved);
    w.Engine.Puntaje = w.Engine.NewVersion = w.Engine.pais = 0;
    w.Records.LoadEngineRecord(Join(lines));
    EXPECT_EQ(w.Engine.Puntaje, 5);
    EXPECT_EQ(w.Engine.NewVersion, 9);
    EXPECT_EQ(w.Engine.pais, 3);
}

TEST(SavedRecordsTest, RecordCutShortKeepsTheFieldsWithoutALine) {
    RecordsWorld w;
    auto lines = Lines(w.Records.SaveEngineRecord());
    // Only ten lines stay, holding the values from before the changes below. SceneMusicVolume has
    // its line among them and goes from 0.5 back to 1; CodigoIngresado finds no line and keeps
    // 1234.
    lines.resize(10);
    w.Engine.CodigoIngresado = "1234";
    w.Engine.SceneMusicVolume = 0.5;
    w.Records.LoadEngineRecord(Join(lines));
    EXPECT_EQ(w.Engine.CodigoIngresado, "1234");
    EXPECT_EQ(w.Engine.SceneMusicVolume, 1);
}

TEST(SavedRecordsTest, NoSavedOrderLeavesEveryFieldUnchanged) {
    RecordsWorld w;
    const std::string record = w.Records.SaveEngineRecord();
    // An empty saved order gives no present field a line, so even a whole record changes nothing.
    w.SavedOrder(SavedClass::Engine, {});
    w.Engine.Puntaje = 11;
    w.Records.LoadEngineRecord(record);
    EXPECT_EQ(w.Engine.Puntaje, 11);
}

TEST(SavedRecordsTest, ListFieldTheSavedOrderLacksKeepsItsContents) {
    RecordsWorld w;
    const std::string record = w.Records.SaveEngineRecord();
    auto saved = w.Orders.Of(SavedClass::Engine).Present;
    // Only the name changes; the lines stay. The record holds an empty list for Actions, but no
    // name leads to it any more, so the load must not clear KEEP.
    saved[std::find(saved.begin(), saved.end(), "Actions") - saved.begin()] = "Renamed";
    w.SavedOrder(SavedClass::Engine, saved);
    w.Engine.Actions = {"KEEP"};
    w.Engine.nActions = 1;
    w.Records.LoadEngineRecord(record);
    EXPECT_EQ(w.Engine.Actions, (std::vector<std::string>{"KEEP"}));
}

TEST(SavedRecordsTest, EngineCountsAreBoundedByTheirLists) {
    RecordsWorld w;
    const auto& order = w.Orders.Of(SavedClass::Engine).Present;
    auto lines = Lines(w.Records.SaveEngineRecord());
    auto set = [&](const std::string& name, const std::string& line) {
        lines[std::find(order.begin(), order.end(), name) - order.begin()] = line;
    };
    set("nActions", "N_%5");
    set("nFreeFlows", "N_%-2");
    set("nDynamicVars", "N_%3");
    w.Records.LoadEngineRecord(Join({lines.begin(), lines.end() - 1}));
    // The lists behind these counts are empty, so 0 is the only count that fits: 5 and 3 come down
    // to it, -2 comes up to it. A larger count would let a loop run past the end of its list.
    EXPECT_EQ(w.Engine.nActions, 0);
    EXPECT_EQ(w.Engine.nFreeFlows, 0);
    EXPECT_EQ(w.Engine.nDynamicVars, 0);
    EXPECT_TRUE(w.Traced("saved nActions 5 is outside 0..0"));
    EXPECT_TRUE(w.Traced("saved nFreeFlows -2"));
}

TEST(SavedRecordsTest, InventoryRecordRoundTripsAndBoundsItsCounts) {
    RecordsWorld w;
    engine::Item* llave = w.Engine.AddItem("", "LLAVE", "W");
    engine::InventarioFields inv;
    // BoxDragged is a field of the engine but has its line in the inventory record. Host is the
    // way to it, so it must be set before a save or a load.
    inv.Host = &w.Engine;
    inv.nBoxes = 28;
    inv.Items = {llave};
    inv.nItems = 1;
    w.Engine.BoxDragged = 0;
    inv.nBoxesVisible = 1;
    const std::string record = w.Records.SaveInventoryRecord(inv);
    EXPECT_EQ(Lines(record).size(), 28u);
    EXPECT_EQ(Line(record, "BoxDragged", w.Orders.Of(SavedClass::Inventario).Present), "N_%0");

    // Differs from the saved 0, to show that the load writes the engine's field. Box 0 is a real
    // box and must not be taken for none.
    w.Engine.BoxDragged = -1;
    engine::InventarioFields back;
    back.Host = &w.Engine;
    back.nBoxes = 28;
    w.Records.LoadInventoryRecord(back, record);
    EXPECT_EQ(back.Items, (std::vector<engine::Item*>{llave}));
    EXPECT_EQ(back.nItems, 1);
    EXPECT_EQ(w.Engine.BoxDragged, 0);

    // An item the build no longer declares, too many items, a box past the end, a box count changed.
    auto lines = Lines(record);
    const auto& order = w.Orders.Of(SavedClass::Inventario).Present;
    auto set = [&](const std::string& name, const std::string& line) {
        lines[std::find(order.begin(), order.end(), name) - order.begin()] = line;
    };
    set("Items", "A_%I_&" + std::to_string(llave->Id) + "_#I_&999");
    set("nItems", "N_%4");
    set("BoxDragged", "N_%40");
    set("nBoxes", "N_%50");
    set("nBoxesVisible", "N_%30");
    engine::InventarioFields bad;
    bad.Host = &w.Engine;
    bad.nBoxes = 28;
    w.Records.LoadInventoryRecord(bad, Join({lines.begin(), lines.end() - 1}));
    EXPECT_EQ(bad.Items, (std::vector<engine::Item*>{llave}));
    EXPECT_EQ(bad.nItems, 1);
    // With 28 boxes there is no box 40, so -1 is stored. The saved count of 50 is not taken over,
    // and the 30 visible boxes are cut to the target's 28, not measured against the record's 50.
    EXPECT_EQ(w.Engine.BoxDragged, -1);
    EXPECT_EQ(bad.nBoxes, 28);
    EXPECT_EQ(bad.nBoxesVisible, 28);
    EXPECT_TRUE(w.Traced("saved BoxDragged 40 names no box"));
    EXPECT_TRUE(w.Traced("saved nBoxes 50 differs"));
}

TEST(SavedRecordsTest, CharacterWalkPathsOfDifferentLengthsAreRefusedAndTheWalkStops) {
    RecordsWorld w;
    engine::MovieCharacter character(w.Engine, "mcZarodod");
    // Three x and two y make no path, as the third point would have no y. Both lists are refused
    // together, so {7} and {8} set below survive the load.
    character.fPath1 = {1, 2, 3};
    character.fPath2 = {4, 5};
    character.swWalking = true;
    character.curWalking = 2;
    const std::string record = w.Records.SaveMovieCharacterRecord(character);
    EXPECT_EQ(Line(record, "fPath1", w.Orders.Of(SavedClass::MovieCharacter).Present), "A_%N_&1_#N_&2_#N_&3");
    character.fPath1 = {7};
    character.fPath2 = {8};
    character.swWalking = false;
    // A refused walk must also leave the engine's walking list, so the character is entered there
    // first; the count then falls from 1 to 0.
    w.Engine.WalkingMovieCharacters.Put(1, &character);
    w.Engine.nWalkingCharacters = 1;
    w.Records.LoadMovieCharacterRecord(character, record);
    EXPECT_EQ(character.fPath1, (std::vector<double>{7}));
    EXPECT_EQ(character.fPath2, (std::vector<double>{8}));
    EXPECT_FALSE(character.swWalking);
    // The record says walking, with curWalking at 2. Neither is kept, since 2 could lie past the
    // end of the one-point path that stayed.
    EXPECT_EQ(character.curWalking, -1);
    EXPECT_EQ(w.Engine.nWalkingCharacters, 0);
    EXPECT_TRUE(w.Records.RefusedWalk(&character));
    EXPECT_TRUE(w.Traced("walk path of mcZarodod has 3 x and 2 y; refused"));
}

TEST(SavedRecordsTest, VoicesAreMatchedByPositionPassingOverEmptyPieces) {
    RecordsWorld w;
    engine::Item* a = w.Engine.AddItem("", "ABUELA", "W");
    engine::Voice* v1 = a->CreateVoice("V1");
    engine::Voice* v2 = a->CreateVoice("V2");
    engine::Voice* v3 = a->CreateVoice("V3");
    v3->CurIDSound = "snd3";
    v1->CurIDSound = "snd1";
    const std::string r1 = w.Records.SaveVoiceRecord(*v1);
    const std::string r3 = w.Records.SaveVoiceRecord(*v3);
    EXPECT_EQ(Line(r1, "CurSoundPosition", w.Orders.Of(SavedClass::Voice).Present), "S_%");
    v1->CurIDSound = v2->CurIDSound = v3->CurIDSound = "";
    // Split at #@&, this gives r1, an empty piece, r3, r3 again and an empty end. The empty piece
    // still counts as a place, so V2 is passed over and r3 meets V3; the fourth record has no
    // voice to go to.
    w.Records.LoadVoicesFile(r1 + "#@&#@&" + r3 + "#@&" + r3 + "#@&");
    EXPECT_EQ(v1->CurIDSound, "snd1");
    EXPECT_EQ(v2->CurIDSound, "");
    EXPECT_EQ(v3->CurIDSound, "snd3");
}

TEST(SavedRecordsTest, AnEmptyVoicePlaceKeepsTheLaterVoicesInTheirPlaces) {
    RecordsWorld w;
    engine::Item* a = w.Engine.AddItem("", "ABUELA", "W");
    a->CreateVoice("V1");
    engine::Voice* v2 = a->CreateVoice("V2");
    engine::Voice* v3 = a->CreateVoice("V3");
    v3->CurIDSound = "snd3";
    // V2's place is emptied for the save only. The file must still hold a piece for it, otherwise
    // V3's record would be second and land on V2.
    w.Engine.Voices.Put(2, nullptr);
    const std::string file = w.Records.SaveVoicesFile();
    w.Engine.Voices.Put(2, v2);
    v3->CurIDSound = "";
    w.Records.LoadVoicesFile(file);
    EXPECT_EQ(v2->CurIDSound, "");
    EXPECT_EQ(v3->CurIDSound, "snd3");
}

TEST(SavedRecordsTest, SceneGroupWithoutPreviousSceneWritesUnsetAndReadsItBack) {
    RecordsWorld w;
    engine::SceneGroup* group = engine::AddSceneToGroup(w.Engine, "BOSQUE", "CUARTO_LAGUNA", "mcZarodod", true);
    const std::string file = w.Records.SaveSceneGroupsFile();
    // One entry for place 1: key parts ending in |_|, three lines for the current scene, the
    // previous scene and CallDelayIntros, then #@&. CallDelayIntros is filled from place 1, hence
    // U_& for slot 0 before B_&t.
    EXPECT_EQ(file, "1|_|Z|_|S_%CUARTO_LAGUNA\r\nU_%\r\nA_%U_&_#B_&t\r\n#@&");
    group->CurrentScene = engine::Value("X");
    // The unset line has to be applied like a value: a load that skipped U_% would leave Y here.
    group->PreviousScene = engine::Value("Y");
    group->CallDelayIntros.Put(1, engine::Value(false));
    w.Records.LoadSceneGroupsFile(file, w.Refs);
    EXPECT_EQ(group->CurrentScene, engine::Value("CUARTO_LAGUNA"));
    EXPECT_TRUE(group->PreviousScene.IsUnset());
    EXPECT_EQ(group->CallDelayIntros.Get(1), engine::Value(true));
}

TEST(SavedRecordsTest, DialogueManagerRecordIsThirteenLinesWithoutTerminator) {
    RecordsWorld w;
    engine::BlockAdminFields admin;
    admin.BlockName = "HOLA";
    const std::string record = w.Records.SaveBlockAdminRecord(admin);
    EXPECT_EQ(Lines(record).size(), 14u);
    EXPECT_EQ(record.find("#@&"), std::string::npos);
    engine::BlockAdminFields back;
    w.Records.LoadBlockAdminRecord(back, "");
    EXPECT_EQ(back.BlockName, "");
    w.Records.LoadBlockAdminRecord(back, record);
    EXPECT_EQ(back.BlockName, "HOLA");
    // State was never set on admin, so D is what new BlockAdminFields start with.
    EXPECT_EQ(back.State, "D");
}

TEST(SavedRecordsTest, BlocksAreKeyedByTheirPlaceAndUnknownPlacesAreSkipped) {
    RecordsWorld w;
    engine::BlockFields one, two;
    one.TalkDelay = 30;
    two.Used = true;
    const std::string file = w.Records.SaveBlocksFile({&one, &two});
    EXPECT_EQ(file.substr(0, 8), "1|_|K|_|");
    engine::BlockFields back1, back2;
    std::vector<engine::BlockFields*> blocks = {&back1};
    // Turns a place counted from 1 into a block. The file has entries for places 1 and 2, but only
    // one block is on offer, so place 2 gets nullptr and its entry is skipped.
    w.Records.LoadBlocksFile(file, [&](int n) { return n <= 1 ? blocks[n - 1] : nullptr; });
    EXPECT_EQ(back1.TalkDelay, 30);
    EXPECT_FALSE(back2.Used);
}

TEST(SavedRecordsTest, FriendsFileHoldsASequenceOnceForEachPlaceItRunsIn) {
    RecordsWorld w;
    engine::Item* pato = w.Engine.AddItem("", "PATO", "W");
    engine::Friend* flow = w.Builder.AddSequence(*pato, "Mirar");
    engine::Task* check = flow->AddAction("E1", "FLAG", "SET", engine::Value("A"), "START");
    // The sequence can now be reached in two ways: through its task among the room's SceneTasks
    // and as curFlowFriend. FriendsToSave lists it once for each, so the repeat is expected;
    // clearing curFlowFriend leaves one.
    w.Laguna->nSceneTasks = 1;
    w.Laguna->SceneTasks.Put(1, check);
    w.Engine.curFlowFriend = flow;
    EXPECT_EQ(w.Records.FriendsToSave(), (std::vector<engine::Friend*>{flow, flow}));
    w.Engine.curFlowFriend = nullptr;
    EXPECT_EQ(w.Records.FriendsToSave(), (std::vector<engine::Friend*>{flow}));
}

TEST(SavedRecordsTest, MinigameStateRoundTripsByPlace) {
    RecordsWorld w;
    engine::Minigame* game = engine::AddController(w.Engine, "PUZZLE", nullptr);
    game->State = 102;
    const std::string file = w.Records.SaveMinigamesFile();
    EXPECT_EQ(file, "1%&%N_%102\r\n#@&");
    game->State = 101;
    // Place 7 has no minigame, so its entry is passed over, while the entry for place 1 takes
    // State from 101 back to 102.
    w.Records.LoadMinigamesFile(file + "7%&%N_%103\r\n#@&");
    EXPECT_EQ(game->State, 102);
    // A whole-number field holding a number no int holds is kept within range.
    w.Records.LoadMinigamesFile("1%&%N_%1e30\r\n#@&");
    EXPECT_EQ(game->State, std::numeric_limits<int>::max());
    // NaN compares false with both ends of a range, so a plain comparison would let it through,
    // and converting it to int is undefined in C++. It is read as 0.
    w.Records.LoadMinigamesFile("1%&%N_%NaN\r\n#@&");
    EXPECT_EQ(game->State, 0);
}

TEST(SavedRecordsTest, HookThatThrowsGivesUpTheSaveNamingTheHook) {
    RecordsWorld w;
    engine::SaveHook* good = w.Engine.RegisterSaveHook("Bueno");
    good->Save = [] { return std::string("datos"); };
    engine::SaveHook* bad = w.Engine.RegisterSaveHook("Malo");
    // Registered after Bueno, whose file is already written when this throws. That file stays, and
    // nothing is written under Malo's name.
    bad->Save = []() -> std::string { throw std::runtime_error("disco lleno"); };
    std::map<std::string, std::string> files;
    int resume = 1;
    const engine::SaveHookResult result =
        engine::SaveHookStep(w.Engine, resume, [&](const std::string& f, const std::string& t) { files[f] = t; });
    // Done is true on failure too: it says that nothing is left to run, and Failure says how it
    // ended. The exception does not leave SaveHookStep, and the engine is not halted.
    EXPECT_TRUE(result.Done);
    EXPECT_NE(result.Failure.find("save hook Malo failed: disco lleno"), std::string::npos);
    EXPECT_EQ(files, (std::map<std::string, std::string>{{"Bueno_cd.txt", "datos"}}));
    EXPECT_TRUE(w.Engine.HaltReasons().empty());
}

TEST(SavedRecordsTest, HookWithEmptyTextWritesAnEmptyFileAndIsNotLoaded) {
    RecordsWorld w;
    int loads = 0;
    engine::SaveHook* hook = w.Engine.RegisterSaveHook("Vacio");
    hook->Save = [] { return std::string(); };
    hook->Load = [&](const std::string&) { ++loads; };
    std::map<std::string, std::string> files;
    int resume = 1;
    EXPECT_TRUE(engine::SaveHookStep(w.Engine, resume, [&](const std::string& f, const std::string& t) {
                    files[f] = t;
                }).Failure.empty());
    EXPECT_EQ(files.at("Vacio_cd.txt"), "");
    // The reader gives back the empty text that was saved, and Load is not called for it, so loads
    // stays 0.
    EXPECT_TRUE(engine::LoadHookStep(w.Engine, resume, [&](const std::string& f) { return files[f]; }).Done);
    EXPECT_EQ(loads, 0);
}

}  // namespace

namespace {

// Every record writes one line per field and reads back into a changed object unchanged.
struct RecordCase {
    const char* what;
    // Counts the lines without the empty piece after the last CRLF; the test adds 1 for it.
    std::size_t fields;
    // Gives same when both writes agree, otherwise the two records with --- between them, so that
    // a failure shows what differs.
    std::function<std::string(RecordsWorld&)> roundTrip;  // the record, after write-change-read-write
    std::function<std::string(RecordsWorld&)> write;
};

// Builds a case from the save and load methods of one record type. Callers write R out, because a
// lambda is not a std::function and R could not be deduced from it.
template <class R>
RecordCase Case(const char* what, std::size_t fields, std::function<R&(RecordsWorld&)> object,
                std::string (engine::SavedRecords::*save)(R&), void (engine::SavedRecords::*load)(R&, std::string_view),
                std::function<void(R&)> change) {
    // The lambdas copy what they capture, since they run after the parameters of this function are
    // gone.
    return {what, fields,
            [=](RecordsWorld& w) {
                // object may make a new subject at each call, so it is called once here; both
                // saves, the change and the load then work on the same one.
                R& r = object(w);
                const std::string before = (w.Records.*save)(r);
                change(r);
                (w.Records.*load)(r, before);
                const std::string after = (w.Records.*save)(r);
                return before == after ? std::string("same") : before + "\n---\n" + after;
            },
            [=](RecordsWorld& w) { return (w.Records.*save)(object(w)); }};
}

// An entry holds a name, a field count, a way to get the subject, the two methods and a change for
// the load to undo. The sort rule's change is empty, so that case only checks that its record
// writes the same again. Subjects with an owner are made through it, such as a gesture through an
// item's voice.
std::vector<RecordCase> RecordCases() {
    using S = engine::SavedRecords;
    return {
        Case<engine::Item>("item", 73, [](RecordsWorld& w) -> engine::Item& { return *w.Engine.AddItem("", "PATO", "W"); },
                           &S::SaveItem, &S::LoadItem, [](engine::Item& i) { i.InvMultipleCount = 4; i.Tipo = "X"; }),
        Case<engine::Scene>("scene", 18, [](RecordsWorld& w) -> engine::Scene& { return *w.Laguna; }, &S::SaveSceneRecord,
                            &S::LoadSceneRecord, [](engine::Scene& s) { s.PrevCharacter = engine::Value("X"); }),
        Case<engine::Task>("task", 71,
                           [](RecordsWorld& w) -> engine::Task& {
                               engine::Item* item = w.Engine.AddItem("", "PATO", "W");
                               return *w.Builder.AddSequence(*item, "Mirar")->AddAction("P1", "FLAG", "SET",
                                                                                       engine::Value("A"), "START");
                           },
                           &S::SaveTask, &S::LoadTask, [](engine::Task& t) { t.State = engine::TaskState::Done; t.StartFrame = 9; }),
        Case<engine::Friend>("sequence", 14,
                             [](RecordsWorld& w) -> engine::Friend& {
                                 return *w.Builder.AddSequence(*w.Engine.AddItem("", "PATO", "W"), "Mirar");
                             },
                             &S::SaveFriendRecord, &S::LoadFriendRecord, [](engine::Friend& f) { f.State = 1; }),
        Case<engine::Voice>("voice", 32,
                            [](RecordsWorld& w) -> engine::Voice& { return *w.Engine.AddItem("", "ABUELA", "W")->CreateVoice("V"); },
                            &S::SaveVoiceRecord, &S::LoadVoiceRecord, [](engine::Voice& v) { v.CurIDSound = "x"; }),
        Case<engine::SortRule>("sort rule", 5,
                               [](RecordsWorld& w) -> engine::SortRule& { return *w.Laguna->AddSortRule("R1"); },
                               &S::SaveSortRuleRecord, &S::LoadSortRuleRecord, [](engine::SortRule&) {}),
        Case<engine::Gesture>("gesture", 7,
                              [](RecordsWorld& w) -> engine::Gesture& {
                                  return *w.Engine.AddItem("", "ABUELA", "W")->CreateVoice("V")->AddGesture(true);
                              },
                              &S::SaveGestureRecord, &S::LoadGestureRecord, [](engine::Gesture& g) { g.WaitFrames = 7; }),
        Case<engine::BlockFields>("dialogue node", 11,
                                  [](RecordsWorld&) -> engine::BlockFields& {
                                      // Handed out by reference, so the block has to outlive the
                                      // lambda. Being static it is shared by all calls, and is set
                                      // back to its defaults in each so that no change carries
                                      // over.
                                      static engine::BlockFields block;
                                      block = {};
                                      return block;
                                  },
                                  &S::SaveBlockRecord, &S::LoadBlockRecord, [](engine::BlockFields& b) { b.Used = true; }),
    };
}

TEST(SavedRecordsTest, EveryRecordHasOneLinePerFieldAndRoundTrips) {
    for (const RecordCase& c : RecordCases()) {
        // Each half gets its own world, since many subjects are added to it; the round trip would
        // otherwise run beside a first item or sequence.
        RecordsWorld w;
        EXPECT_EQ(Lines(c.write(w)).size(), c.fields + 1) << c.what;
        RecordsWorld again;
        EXPECT_EQ(c.roundTrip(again), "same") << c.what;
    }
}

TEST(SavedRecordsTest, TaskFieldsKeptInSideRecordsAreSavedWithoutMakingThemAndLoadedBack) {
    RecordsWorld w;
    engine::Friend* sequence = w.Builder.AddSequence(*w.Engine.AddItem("", "PATO", "W"), "Mirar");
    // These tasks differ only in their id, which has no line in the record, so their saved texts
    // can be compared directly.
    auto add = [&](const char* id) { return sequence->AddAction(id, "FLAG", "SET", engine::Value("A"), ""); };
    engine::Task* plain = add("P1");
    const std::string record = w.Records.SaveTask(*plain);
    EXPECT_EQ(plain->SideRecordsMade(), 0);

    // Side records made and left at their defaults write what none made writes.
    engine::Task* made = add("P2");
    made->EditPanel(), made->EditCheck(), made->EditMotion(), made->EditOther(), made->EditWork();
    EXPECT_EQ(w.Records.SaveTask(*made), record);

    engine::Task* running = add("P3");
    running->EditCheck().TimerCounter = 42;
    running->EditWork().CurrentX = 7.5;
    running->EditOther().PlayingSoundID = "RISA";
    running->EditWalk().PositionType = engine::Value("LATERAL_OPPOSITE");
    // P4 starts without side records, so the load has to make the ones it needs before it can
    // store their values.
    engine::Task* loaded = add("P4");
    w.Records.LoadTask(*loaded, w.Records.SaveTask(*running));
    EXPECT_EQ(loaded->Check().TimerCounter, 42);
    EXPECT_EQ(loaded->Work().CurrentX, 7.5);
    EXPECT_EQ(loaded->Other().PlayingSoundID, "RISA");
    EXPECT_EQ(loaded->Walk().PositionType, engine::Value("LATERAL_OPPOSITE"));
}

TEST(SavedRecordsTest, UnsetSceneFieldsAreWrittenUnsetAndReadBackUnset) {
    RecordsWorld w;
    const std::string record = w.Records.SaveSceneRecord(*w.Laguna);
    const auto& order = w.Orders.Of(SavedClass::Scene).Present;
    EXPECT_EQ(Line(record, "PrevCharacter", order), "U_%");
    EXPECT_EQ(Line(record, "mcBlockWalk", order), "U_%");
    w.Laguna->PrevCharacter = engine::Value("X");
    w.Records.LoadSceneRecord(*w.Laguna, record);
    EXPECT_TRUE(w.Laguna->PrevCharacter.IsUnset());
}

}  // namespace

namespace {

TEST(SavedRecordsTest, AdvertTaskStartedBeforeTheSaveIsDoneAfterTheLoad) {
    RecordsWorld w;
    engine::Item* pato = w.Engine.AddItem("", "PATO", "W");
    engine::Friend* flow = w.Builder.AddSequence(*pato, "Mirar");
    engine::Task* started = flow->AddAction("AD1", "REQUEST_AD", "", engine::Value(), "START");
    started->StartFrame = 3;
    started->State = engine::TaskState::Running;
    // Makes the sequence the engine's current one, so that the started task belongs to a sequence
    // in progress.
    w.Engine.curFlowFriend = flow;
    engine::EndPendingAdTasks(w.Engine);
    EXPECT_EQ(started->State, engine::TaskState::Done);
    // One that never started stays as it was until its turn comes.
    engine::Task* never = flow->AddAction("AD3", "SHOW_AD", "", engine::Value(), "AD9");
    engine::EndPendingAdTasks(w.Engine);
    EXPECT_EQ(never->State, engine::TaskState::Waiting);
}

TEST(SavedRecordsTest, MinigamesAreResetBeforeTheirRecordsAreRead) {
    RecordsWorld w;
    engine::Minigame* game = engine::AddController(w.Engine, "PUZZLE", nullptr);
    int resets = 0;
    game->Operations.Reset = [&] { ++resets; };
    game->State = 103;
    // The loader sets State only for places found in the file. A game without an entry keeps what
    // this reset leaves: here 103 becomes 101.
    engine::ResetMinigames(w.Engine);
    EXPECT_EQ(game->State, 101);
    EXPECT_EQ(resets, 1);
}

}  // namespace

namespace {

// The task fields held as shared texts (id, subtype, predecessor ids, the clip named) and the
// narrowed ones (the delay's ticks, the CanStop state): set by the builder or a handler, read back,
// absent from the saved record, and left as they were by a load of another task's record.
struct SharedFieldCase {
    const char* id;
    const char* type;
    const char* subtype;
    const char* value;
    const char* previous;
    const char* movieName;
    // false leaves CanStopState at 1; true makes the test call CanStop, which takes it to 2.
    bool canStop;
    // 0 unless the type is DELAY, where the value 2 comes to 30 ticks, 15 for each unit in this
    // world.
    double delayTicks;
};

class TaskSharedFields : public ::testing::TestWithParam<SharedFieldCase> {};

TEST_P(TaskSharedFields, SetReadSavedAndLoadedAsBefore) {
    const SharedFieldCase& c = GetParam();
    RecordsWorld w;
    engine::Friend* sequence = w.Builder.AddSequence(*w.Engine.AddItem("", "PATO", "W"), "Mirar");
    // Gives the sequence the task that each case names as its predecessor, so AndPreviousIds
    // refers to an id that exists.
    sequence->AddAction("INICIO_DE_LA_SECUENCIA_LARGA", "DUMMY", "", engine::Value(""), "START");
    engine::Task* task = sequence->AddAction(c.id, c.type, c.subtype, engine::Value(c.value), c.previous);
    task->MovieName = c.movieName;
    if (c.canStop) task->CanStop(true);

    EXPECT_EQ(task->ID, c.id);
    EXPECT_EQ(task->SubType, c.subtype);
    EXPECT_EQ(task->AndPreviousIds, std::vector<std::string>{c.previous});
    EXPECT_EQ(task->MovieName, c.movieName);
    EXPECT_EQ(task->CanStopState, c.canStop ? 2 : 1);
    EXPECT_EQ(task->DelayTicks, c.delayTicks);
    // TaskIdList is one text with each id between # and |. The marks matter to the search: a bare
    // A would also be found inside ESPERA, but #A| only matches a whole id.
    EXPECT_NE(w.Engine.TaskIdList.find(std::string("#") + c.id + "|"), std::string::npos);
    // A second task of the same texts shares them.
    engine::Task* twin = sequence->AddAction(c.id, c.type, c.subtype, engine::Value(c.value), c.previous);
    // Compares addresses, not letters, so two equal copies would fail. This relies on str()
    // returning a reference to the shared text.
    EXPECT_EQ(&twin->SubType.str(), &task->SubType.str());
    EXPECT_EQ(&twin->AndPreviousIds[0].str(), &task->AndPreviousIds[0].str());

    // The record does not carry them: a task of other texts saves the same lines.
    engine::Task* other = sequence->AddAction("OTRO", c.type, c.subtype, engine::Value(c.value), "INICIO_DE_LA_SECUENCIA_LARGA");
    other->MovieName = "mcOtro";
    // other differs in id, predecessor and clip name, and in CanStopState where the case sets it.
    // Equal records show that none of these has a line.
    EXPECT_EQ(w.Records.SaveTask(*other), w.Records.SaveTask(*task));
    w.Records.LoadTask(*other, w.Records.SaveTask(*task));
    EXPECT_EQ(other->ID, "OTRO");
    EXPECT_EQ(other->MovieName, "mcOtro");
    EXPECT_EQ(other->AndPreviousIds, std::vector<std::string>{"INICIO_DE_LA_SECUENCIA_LARGA"});
    EXPECT_EQ(task->SubType, c.subtype);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TaskSharedFields,
    ::testing::Values(
        SharedFieldCase{"A", "FLAG", "SET", "A", "INICIO_DE_LA_SECUENCIA_LARGA", "", false, 0},
        SharedFieldCase{"MOSTRAR_EL_PANEL_DE_LA_PUERTA", "PANEL", "0", "Hola", "INICIO_DE_LA_SECUENCIA_LARGA",
                        "mcPanelDeLaPuertaGrande", true, 0},
        SharedFieldCase{"ESPERA", "DELAY", "", "2", "INICIO_DE_LA_SECUENCIA_LARGA", "", false, 30},
        SharedFieldCase{"CAMBIO", "SCENE", "CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO", "CUARTO",
                        "INICIO_DE_LA_SECUENCIA_LARGA", "mcTarget", true, 0}));

}  // namespace

namespace {

// The side records' names and modes held as shared texts: a task without the side record reads
// the default, a write makes the record and reads back, and neither shows in the saved record nor
// changes under a load.
struct SideTextCase {
    const char* field;
    std::function<engine::InternedText&(engine::Task&)> edit;
    // Takes the task as const and reads the default when the side record is not there.
    std::function<const engine::InternedText&(const engine::Task&)> read;
    const char* defaults;
    const char* value;
};

class TaskSideTexts : public ::testing::TestWithParam<SideTextCase> {};

TEST_P(TaskSideTexts, DefaultSetSavedAndLoadedAsBefore) {
    const SideTextCase& c = GetParam();
    RecordsWorld w;
    engine::Friend* sequence = w.Builder.AddSequence(*w.Engine.AddItem("", "PATO", "W"), "Mirar");
    engine::Task* plain = sequence->AddAction("P1", "FLAG", "SET", engine::Value("A"), "");
    engine::Task* task = sequence->AddAction("P2", "FLAG", "SET", engine::Value("A"), "");
    // Read before the write: the default comes back, and the count of 0 below shows that reading
    // made no side record.
    EXPECT_EQ(c.read(*task), c.defaults) << c.field;
    EXPECT_EQ(task->SideRecordsMade(), 0) << c.field;

    c.edit(*task) = std::string(c.value);
    EXPECT_EQ(c.read(*task), c.value) << c.field;
    EXPECT_EQ(task->SideRecordsMade(), 1) << c.field;
    // The write went to the task's own record and not into defaults shared between tasks, so plain
    // still reads the default.
    EXPECT_EQ(c.read(*plain), c.defaults) << c.field;
    EXPECT_EQ(w.Records.SaveTask(*task), w.Records.SaveTask(*plain)) << c.field;
    // The record comes from plain, which has the default, yet the value set above stays, because
    // no line carries this text.
    w.Records.LoadTask(*task, w.Records.SaveTask(*plain));
    EXPECT_EQ(c.read(*task), c.value) << c.field;
}

using T = engine::Task;
// The lambdas return auto& because a plain auto would return copies: an edit would be lost, and
// the reference passed on by std::function would refer to a temporary.
INSTANTIATE_TEST_SUITE_P(
    Fields, TaskSideTexts,
    ::testing::Values(
        SideTextCase{"PanelSide", [](T& t) -> auto& { return t.EditPanel().PanelSide; },
                     [](const T& t) -> auto& { return t.Panel().PanelSide; }, "none", "left"},
        SideTextCase{"EyeTask", [](T& t) -> auto& { return t.EditPanel().EyeTask; },
                     [](const T& t) -> auto& { return t.Panel().EyeTask; }, "", "MIRAR_LA_PUERTA_DEL_CUARTO"},
        SideTextCase{"ItemList", [](T& t) -> auto& { return t.EditCheck().ItemList; },
                     [](const T& t) -> auto& { return t.Check().ItemList; }, "", "LLAVE;PUERTA;CUERDA_LARGA"},
        SideTextCase{"MoveMode", [](T& t) -> auto& { return t.EditMotion().MoveMode; },
                     [](const T& t) -> auto& { return t.Motion().MoveMode; }, "DIRECT", "TWEEN"},
        SideTextCase{"TransitionSpeed", [](T& t) -> auto& { return t.EditMotion().TransitionSpeed; },
                     [](const T& t) -> auto& { return t.Motion().TransitionSpeed; }, "NORMAL", "FAST"},
        SideTextCase{"EndScene", [](T& t) -> auto& { return t.EditOther().EndScene; },
                     [](const T& t) -> auto& { return t.Other().EndScene; }, "Scene 2", "Scene 3"},
        SideTextCase{"ResetOnStartId", [](T& t) -> auto& { return t.EditOther().ResetOnStartId; },
                     [](const T& t) -> auto& { return t.Other().ResetOnStartId; }, "", "ESPERA_AL_JUGADOR"}));

}  // namespace
