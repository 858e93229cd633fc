/*
 * Runs short scripts of play verbs in one small room and checks that they pass, or fail with the
 * expected reason. PlayRoom declares the items, BootPlayRoom starts a driver on it and installs
 * the handler that gives the key's and the door's tasks their effect, and a ScriptRunner then
 * plays text against that driver. Most of the checks are rows of kCases, run by one parameterised
 * test; the tests after it cover what needs more than one script or a look at the engine or the
 * services. A test boots a driver of its own, so flags, inventory and windows do not carry over.
 * The usual order is to boot, wait until the room is idle, prepare, then run the script under
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Builder.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Sequences.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/services/LinkOpener.h"
#include "FixtureRoom.h"

namespace {

// The lake of the play-test verbs: a tap on the key raises a flag, a tap on the door starts a
// sequence whose one task never ends; the floor and the zone on it are for the terrain taps.
class PlayRoom : public engine::RoomBuilder {
public:
    // The scripts address these items by their id, such as LLAVE, and the reasons they expect
    // quote ids, task names and the label. Renaming one here means changing the rows of kCases
    // that mention it.
    void StartFriend(engine::Builder& b) override {
        b.UseScene("CUARTO_LAGUNA");
        b.AddItem("mcZarodod", "ZARODOD", "O");
        b.AddItem("", "MOUSE", "M");
        engine::Item* floor = b.AddItem("mcWalkRange", "TERRENO_LAGUNA", "T");
        // A tap on the floor starts this walk. The terrain taps need it: without it the arrival
        // and facing checks would find the character where he started.
        b.AddSequence(*floor, "MOUSE")->AddAction("CAMINAR_PUNTO", "WALK", "MOUSE", engine::Value(""), "START");
        // The last argument is the label that "assert label LLAVE" reads.
        engine::Item* key = b.AddItem("mcLlave", "LLAVE", "W", std::string("The key"));
        // The task's value is the flag's name: the handler in BootPlayRoom passes it on to
        // SetFlagList when the subtype is ADD.
        b.AddSequence(*key, "MOUSE")->AddAction("TOCA_LLAVE", "ACTION", "ADD", engine::Value("LLAVE_TOCADA"), "START");
        engine::Item* door = b.AddItem("mcPuerta", "PUERTA", "W");
        // NEVER means something to the handler in BootPlayRoom alone, which leaves such a task
        // unfinished. The busy message quotes this task's name and subtype.
        b.AddSequence(*door, "MOUSE")->AddAction("ESPERA_PUERTA", "ACTION", "NEVER", engine::Value(""), "START");
        // These two have no sequence of their own. They serve as places: a terrain tap aims inside
        // or outside them, and "assert at" compares the character's position with their point.
        b.AddItem("mcZona", "ZONA", "W");
        b.AddItem("mcLlegada", "LLEGADA", "W");
    }
};

// Gives null when the boot failed, which BootFixtureRoom has by then reported, so the callers
// assert the pointer before they use it.
std::unique_ptr<frontends::HeadlessDriver> BootPlayRoom() {
    auto d = frontendtest::BootFixtureRoom<PlayRoom>("play_room");
    if (!d) return nullptr;
    engine::Engine& e = d->game()->engine();
    // ADD raises its flags; NEVER stays running, a sequence that never ends.
    e.Handlers().Register(engine::TaskType::Action, [&e](engine::Task& task) {
        // Returning without Complete() keeps the task, and with it the door's sequence, running.
        // The rows that expect "still busy", and those where a wait stops early at a window,
        // depend on it.
        if (task.SubType == "NEVER") return;
        // The flag goes up before the task completes, so a script that waits for idle and then
        // checks the flag finds it raised.
        if (task.SubType == "ADD") engine::SetFlagList(e, task.val.ToText());
        // Every subtype but NEVER ends at once, including one that is not ADD.
        task.Complete();
    });
    return d;
}

// One row of the table: the script, what should come of it, and a state to prepare when the script
// alone cannot reach it.
struct VerbCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // that GoogleTest accepts in a name.
    const char* name;
    const char* script;   // run after the room is idle
    const char* failure;  // "" for a run that passes, else a part of the reason
    // A plain function pointer, so a row can give a lambda as long as it captures nothing. Null
    // means that there is nothing to prepare.
    void (*setUp)(engine::Engine&) = nullptr;
};

// Shows a root window and the named buttons in it, as the engine's window tasks do.
void Show(engine::Engine& e, const std::string& window, std::initializer_list<const char*> buttons = {}) {
    // The ASSERT macros return from this function alone, which is also why it must return void. A
    // missing window marks the test as failed, but the caller goes on.
    engine::DisplayPtr w = engine::ChildNamed(e.Root, window);
    ASSERT_TRUE(w) << window;
    w->setVisible(true);
    // A button is looked up inside the window, so the same name in another window is not touched.
    for (const char* name : buttons) {
        engine::DisplayPtr b = engine::ChildNamed(w, name);
        ASSERT_TRUE(b) << window << "." << name;
        b->setVisible(true);
    }
}

// Each verb's success and its failure, on the same room.
const VerbCase kCases[] = {
    {"WaitIdleAfterATap", "tap LLAVE\nwait idle\nassert flag LLAVE_TOCADA true\n", ""},
    {"WaitIdleNamesTheSequenceThatNeverEnds", "tap PUERTA\nwait idle 50\n",
     "wait idle: still busy after 50 frames: the sequence MOUSE (task ESPERA_PUERTA, ACTION NEVER) runs"},
    {"WaitUntilAFlag", "tap LLAVE\nwait until flag LLAVE_TOCADA true within 10\n", ""},
    {"WaitUntilTimesOutWithTheLastValue", "wait until flag LLAVE_TOCADA true within 5\n",
     "wait until flag LLAVE_TOCADA true: not so within 5 frames; last seen: flag 'LLAVE_TOCADA' is not raised"},
    {"WaitUntilAnUnknownCheck", "wait until smell roses\n", "wait until: unknown check 'smell roses'"},
    {"SetAndClearFlag", "set flag OTRA\nassert flag OTRA true\nclear flag OTRA\nassert flag OTRA false\n", ""},
    {"InventoryHasAGivenItem", "give LLAVE\nassert inventory has LLAVE\nassert inventory order LLAVE\n", ""},
    {"InventoryLacksAnItemNotHeld", "assert inventory lacks LLAVE\n", ""},
    {"InventoryHasFailsOnAnItemNotHeld", "assert inventory has LLAVE\n", "the inventory does not hold LLAVE"},
    {"InventoryLacksFailsOnAHeldItem", "give LLAVE\nassert inventory lacks LLAVE\n", "the inventory shows LLAVE"},
    {"InventoryOrderNamesTheBoxes", "give LLAVE\nassert inventory order PUERTA\n",
     "the inventory boxes show LLAVE, expected PUERTA first"},
    {"InventoryCountOfAPlainItem", "give LLAVE\nassert inventory has LLAVE count 2\n",
     "the inventory holds 0 of LLAVE, expected 2"},
    {"Label", "assert label LLAVE \"The key\"\n", ""},
    {"LabelMismatch", "assert label LLAVE \"A door\"\n", "the label of LLAVE is \"The key\", expected \"A door\""},
    {"AnItemIdThatNamesNothing", "assert visible NADA true\n", "no item 'NADA'"},
    {"AnItemIdNamesItsClip", "assert visible LLAVE true\nassert property LLAVE x 520\n", ""},
    {"AHeldItemIdNamesItsBox", "give LLAVE\nassert property LLAVE name mcBox1\n", ""},
    {"AtTheArrivalMark", "tap terrain inside LLEGADA\nwait idle\nassert at ZARODOD LLEGADA\n", ""},
    {"AtFailsAwayFromTheMark", "assert at ZARODOD LLEGADA\n", "\"ZARODOD\" stands at 300 400, expected LLEGADA's point 600 340"},
    {"FacingAfterAWalkLeft", "tap terrain inside ZONA\nwait idle\nassert facing ZARODOD LEFT\n", ""},
    {"FacingMismatch", "tap terrain inside ZONA\nwait idle\nassert facing ZARODOD RIGHT\n", "faces LEFT, expected RIGHT"},
    {"FacingNeedsAKnownWord", "assert facing ZARODOD UP\n", "the facing is FRONT, BACK, LEFT or RIGHT, not 'UP'"},
    {"TapTerrainInsideAZoneWalksThere", "tap terrain inside ZONA\nwait idle\nassert at ZARODOD ZONA\n", ""},
    {"TapTerrainOutsideZones", "tap terrain outside ZONA\nwait idle\n", ""},
    {"TapTerrainInsideAZoneOffTheFloor", "tap terrain inside PUERTA\n", "tap terrain: no free floor point inside PUERTA"},
    {"PopupNone", "assert popup none\n", ""},
    {"PopupTextWhenNoneIsShown", "assert popup \"Hello\"\n", "no popup is shown, expected \"Hello\""},
    {"ChooseWithoutAMenu", "choose 1\n", "choose: no inventory option menu is open"},
    {"AnswerWithoutADialogue", "answer 1\n", "answer: no dialogue window is shown"},
    {"CloseWithoutAScreen", "close\n", "close: no screen is shown"},
    {"CloseTapsTheScreensCloseControl", "close\nassert trace contains \"CloseScreen: no task waits on the window\"\n", "",
     [](engine::Engine& e) { Show(e, "mcScreen"); }},
    {"CloseTapsTheLostScreensClose", "close\nassert trace contains \"CloseGameOver: no task waits on the window\"\n", "",
     [](engine::Engine& e) { Show(e, "mcPerdiste"); }},
    {"ChooseCountsTheOptionsShown", "choose 3\n", "choose: 2 options of the menu are shown, not 3",
     [](engine::Engine& e) {
         // Show makes things visible and hides nothing, so the menu's other two options need the
         // loop below.
         Show(e, "mcMenuInv", {"mcOpcion1", "mcOpcion2"});
         // With these two hidden the menu shows exactly two options. "choose 3" must then fail on
         // the number shown, although the clips of the third and fourth options exist.
         for (const char* unused : {"mcOpcion3", "mcOpcion4"})
             engine::ChildNamed(engine::ChildNamed(e.Root, "mcMenuInv"), unused)->setVisible(false);
     }},
    {"WaitIdleStopsAtAScreen", "tap PUERTA\nwait idle 50\n", "", [](engine::Engine& e) { Show(e, "mcScreen"); }},
    {"WaitIdleStopsAtTheOptionMenu", "tap PUERTA\nwait idle 50\n", "", [](engine::Engine& e) { Show(e, "mcMenuInv"); }},
    {"KeyDownAndUp", "key down A\nframes 2\nkey up A\n", ""},
    {"KeyDownOfAnUnknownKey", "key down Nokey\n", "unknown key 'Nokey'"},
    {"FileAbsent", "assert file nothing_here.txt absent\n", ""},
    {"FileExistsFails", "assert file nothing_here.txt exists\n", "the file nothing_here.txt is absent, expected it to exist"},
    {"FileOutsideTheStorageByItsPath", "assert file /etc/passwd exists\n", "assert file: storage path \"/etc/passwd\" is absolute"},
    {"FileOutsideTheStorageUpward", "assert file ../../etc/passwd absent\n",
     "assert file: storage path \"../../etc/passwd\" leaves the storage folder"},
    {"TraceContains", "assert trace contains \"of the room table has no clip\"\n", ""},
    {"TraceLacks", "assert trace contains \"no such line ever\"\n", "no traced line contains \"no such line ever\""},
    {"ClipboardEmpty", "assert clipboard \"\"\n", ""},
    {"ClipboardMismatch", "assert clipboard \"copied\"\n", "the clipboard holds \"\", expected \"copied\""},
    {"LinkNotOpened", "assert link-opened https://example.org/\n", "no link https://example.org/ was opened (opened: none)"},
    {"VariableUnset", "assert variable PUNTOS 3\n", "no variable 'PUNTOS' is set"},
    {"VariableUnsetIsNone", "assert variable PUNTOS none\n", ""},
    {"VariableSetIsNotNone", "assert variable PUNTOS none\n", "the variable 'PUNTOS' is \"3\", expected none",
     [](engine::Engine& e) { e.SetVariable("PUNTOS", engine::Value(3.0)); }},
    {"VariableOtherValue", "assert variable PUNTOS 4\n", "the variable 'PUNTOS' is \"3\", expected \"4\"",
     [](engine::Engine& e) { e.SetVariable("PUNTOS", engine::Value(3.0)); }},
    {"VariableDeletedIsNone", "assert variable PUNTOS none\n", "",
     [](engine::Engine& e) {
         // Set first and then removed, so the row tells a deleted variable from one that was never
         // set: both must read as none.
         e.SetVariable("PUNTOS", engine::Value(3.0));
         e.RemoveVariable("PUNTOS");
     }},
    {"MusicOfTheRoom", "assert music fondo_celda_low\n", ""},
    {"MusicMismatch", "assert music vodeve_music_new\n",
     "the music is \"fondo_celda_low\", expected \"vodeve_music_new\""},
    {"MusicStoppedPlaysNone", "assert music fondo_low\n", "the music is \"none\", expected \"fondo_low\"",
     [](engine::Engine& e) {
         // PrevAmbSound names the very track the script asks for, yet the answer must be "none":
         // while PlayingSceneMusic is off, the remembered name does not count as playing.
         e.PlayingSceneMusic = false;
         e.PrevAmbSound = "fondo_low";
     }},
};

// Carries the row and no state; the room is booted in the test body.
class PlayVerbs : public ::testing::TestWithParam<VerbCase> {};

// Plays one row. A row with an empty failure must pass; another must fail, and its reason must
// contain the row's text and start with the script's name.
TEST_P(PlayVerbs, PassesOrFailsWithItsReason) {
    const VerbCase& c = GetParam();
    auto d = BootPlayRoom();
    ASSERT_TRUE(d && d->game());
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    // Start-up is waited out in a script of its own. Its failures then carry the name start.txt,
    // and the lines of case.txt are counted from the row's first line.
    ASSERT_TRUE(runner.runText("wait idle\n", "start.txt"));
    // Must follow the wait above: "wait idle" stops at a shown screen or option menu, so a window
    // opened earlier would end that wait before the room is ready.
    if (c.setUp) c.setUp(d->game()->engine());
    auto ran = runner.runText(c.script, "case.txt");
    // Looked at before the script's result, so that an engine that halted is reported with its own
    // reason and not as a verb that went wrong.
    ASSERT_TRUE(d->game()->engine().HaltReasons().empty()) << d->game()->engine().HaltReasons().front();
    if (std::string(c.failure).empty()) {
        // On a failure the driver's trace is added to the message, one entry to a line. GoogleTest
        // evaluates the streamed part only when the check fails, so a passing row does not pay for
        // it.
        EXPECT_TRUE(ran) << ran.reason() << [&] { std::string t; for (auto& l : d->traceLines()) t += "\n" + l; return t; }();
    } else {
        // Fatal, because the two checks below read a reason, which has a meaning here only if the
        // script failed.
        ASSERT_FALSE(ran) << "passed, expected: " << c.failure;
        // A part is enough, which lets a row leave out the file and line in front, or a beginning
        // that does not matter to it.
        EXPECT_NE(ran.reason().find(c.failure), std::string::npos) << ran.reason();
        // rfind with position 0 looks at the start alone, so this asks whether the reason begins
        // with "case.txt:". The line number after it is left open.
        EXPECT_EQ(ran.reason().rfind("case.txt:", 0), 0u) << ran.reason();
    }
}

// A row appears under its own name, for example
// Table/PlayVerbs.PassesOrFailsWithItsReason/WaitUntilAFlag, and can be picked out with a filter.
INSTANTIATE_TEST_SUITE_P(Table, PlayVerbs, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Changes the clipboard, the links, a variable and a file directly, then lets the script look at
// them. This gives the passing side of checks that the table mostly shows failing.
TEST(PlayVerbs, ChecksOfTheServicesSeeWhatTheGameDid) {
    auto d = BootPlayRoom();
    ASSERT_TRUE(d && d->game());
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    ASSERT_TRUE(runner.runText("wait idle\n", "start.txt"));
    d->services().clipboard->setText("copied");
    ASSERT_TRUE(d->services().links->open("https://example.org/"));
    // Stored as the number 3.0 but compared as text, where it reads "3", the way the script writes
    // it.
    d->game()->engine().SetVariable("PUNTOS", engine::Value(3.0));
    // The stream is a temporary, destroyed at the end of this statement. The text is therefore
    // written out and the file closed before the script opens it.
    std::ofstream(d->storageFolder() / "note.txt") << "saved at the lake";
    auto ran = runner.runText("assert clipboard \"copied\"\n"
                              "assert link-opened https://example.org/\n"
                              "assert variable PUNTOS 3\n"
                              "assert file note.txt exists\n"
                              "assert file note.txt contains \"at the lake\"\n",
                              "services.txt");
    EXPECT_TRUE(ran) << ran.reason();
    // The file exists and has text, so this failure can come only from the comparison of its
    // contents.
    auto wrong = runner.runText("assert file note.txt contains \"in the ruin\"\n", "services.txt");
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.reason().find("the file note.txt does not contain \"in the ruin\""), std::string::npos)
        << wrong.reason();
}

// The pause menu's exit quits the game, and the run ends there: a line after it is never run.
TEST(PlayVerbs, TheRunEndsWhenTheGameQuits) {
    auto d = BootPlayRoom();
    ASSERT_TRUE(d && d->game());
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    // The last line is a trap: the key has not been tapped, so the flag is down and the assert
    // would fail if it ran. A script that passes therefore shows that the run stopped at the quit.
    auto ran = runner.runText("wait idle\nkey Escape\nframes 10\ntap mcExit.mcExit\nframes 300\n"
                              "assert flag LLAVE_TOCADA true\n",
                              "quit.txt");
    EXPECT_TRUE(ran) << ran.reason();
    // The quit must also reach the application service, with 0 as its exit code.
    EXPECT_EQ(d->services().app.exitCode(), 0);
}

// Once given, the key is in the inventory and its id stands for the box that shows it, not for the
// clip in the room.
TEST(PlayVerbs, ATapOnAHeldItemsIdTapsItsBox) {
    auto d = BootPlayRoom();
    ASSERT_TRUE(d && d->game());
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    ASSERT_TRUE(runner.runText("wait idle\ngive LLAVE\n", "start.txt"));
    engine::Engine& e = d->game()->engine();
    // Makes sure that giving the item has not selected it already; otherwise the check at the end
    // would hold without the tap.
    ASSERT_NE(e.Ui().InventoryItemDragged(), e.FindItem("LLAVE"));
    auto ran = runner.runLine("tap LLAVE");
    ASSERT_TRUE(ran) << ran.reason();
    EXPECT_EQ(e.Ui().InventoryItemDragged(), e.FindItem("LLAVE"));  // the box's tap selected it
}

TEST(PlayVerbs, WaitUntilAPopupIsAnyCheck) {
    auto d = BootPlayRoom();
    ASSERT_TRUE(d && d->game());
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    // There is no "wait idle" first: the opening line itself bridges the start-up, with up to 200
    // frames for the room's clip to show. The second line allows 0 frames, so its check must hold
    // at once.
    auto ran = runner.runText("wait until visible mcCuartoLaguna true within 200\n"
                              "wait until popup none within 0\n",
                              "until.txt");
    EXPECT_TRUE(ran) << ran.reason();
}

}  // namespace
