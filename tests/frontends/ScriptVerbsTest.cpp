/*
 * Feeds lines of a text script to a ScriptRunner on a headless driver, then checks the returned
 * status, the wording of a failure and what the script did to the display tree. Most tests share a
 * fixture that builds a fresh tree, driver and runner, so a script's effects show up in listener
 * counters, in the door's frame or in the text written to the output stream. The hand-over test
 * boots a room instead and compares the engine's item before and after the verb. The last tests
 * need no tree: they extend the verb table, split lines into words, and ask for a script that
 * cannot be opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "FixtureRoom.h"
#include "PngDecode.h"
#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Services.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/StageQuery.h"
#include "platform/display/Graphics.h"
#include "tests/TempFolder.h"

namespace {

using platform::ClipPtr;
using platform::EventType;

// The offset is drawn into the graphics and the shape itself is not moved, so a clip left at 0,0
// still shows its rectangle at x,y on the stage.
std::shared_ptr<platform::Shape> rect(double x, double y, double w, double h, platform::Rgb color) {
    auto s = std::make_shared<platform::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

// Stopping the clip keeps one with several frames on frame 1 while a script runs frames; otherwise
// checks of the door's frame would depend on how many had passed.
ClipPtr clip(const std::string& name, int frames = 1) {
    auto c = std::make_shared<platform::Clip>(frames);
    c->setName(name);
    c->stop();
    return c;
}

// A small tree: a button that opens a door, a hidden clip, a clip covered by another, and
// listeners that record keys and application events as properties of the root.
class ScriptVerbs : public ::testing::Test {
protected:
    // The table tests call this again before each line, which replaces the tree, the driver and
    // the runner, so a line never sees what the one before did to them. The counters, the event
    // string and the output stream are not reset here.
    void SetUp() override {
        auto root = clip("root");
        button = clip("mcButton");
        button->addChild(rect(100, 100, 50, 50, 0xFF0000));
        door = clip("mcDoor", 3);
        // Labels sit on frames 1 and 2 only, so a check by label and a check by number can be
        // compared: "open" and 2 name the same frame.
        door->addLabel("closed", 1);
        door->addLabel("open", 2);
        // The door is moved, unlike the other clips, so its children are in local coordinates: the
        // 20 x 20 green square covers 400 to 420 across and 300 to 320 down on the stage.
        door->setX(400);
        door->setY(300);
        door->addChild(rect(0, 0, 20, 20, 0x00FF00));
        auto hidden = clip("mcHidden");
        hidden->addChild(rect(500, 50, 30, 30, 0x0000FF));
        hidden->setVisible(false);
        auto covered = clip("mcCovered");
        covered->addChild(rect(300, 100, 40, 40, 0x000000));
        auto cover = clip("mcCover");
        // Spans 290 to 350 by 90 to 150 and so encloses the covered square, whose middle is
        // 320,120. That is the point named when a tap on the covered clip is refused.
        cover->addChild(rect(290, 90, 60, 60, 0x888888));
        auto inner = clip("mcInner");
        inner->addChild(rect(0, 0, 10, 10, 0x111111));
        door->addChild(inner);
        // Order matters twice: a later child is drawn over an earlier one, so the cover hides the
        // covered clip, and the dump tests find the door at index 1 and the hidden clip at index
        // 2.
        for (const auto& c : {button, door, hidden, covered, cover}) root->addChild(c);

        button->addEventListener(EventType::Click, [this](platform::Event&) {
            ++clicks;
            door->gotoAndStop("open");
        });
        driver = std::make_unique<frontends::HeadlessDriver>(platform::makeTestServices(), root);
        // The stage and the application events are reached through the driver, so these listeners
        // can only be added once it exists, and again for each new driver.
        driver->stage().addEventListener(EventType::KeyDown, [this](platform::Event& e) { lastKey = e.keyCode; });
        auto& app = driver->services().app;
        // One letter is appended per event, so the string shows both how often and in what order
        // they came.
        app.addListener(platform::AppEvent::Activate, [this] { events += "A"; });
        app.addListener(platform::AppEvent::Deactivate, [this] { events += "D"; });
        app.addListener(platform::AppEvent::BackKey, [this] { events += "B"; });
        runner = std::make_unique<frontends::ScriptRunner>(*driver, out);
    }

    // No file is read: "test.txt" is just the name that failures carry in front of the line
    // number.
    platform::Status run(const std::string& text) { return runner->runText(text, "test.txt"); }

    ClipPtr button, door;
    int clicks = 0;
    int lastKey = 0;
    std::string events;
    std::ostringstream out;
    std::unique_ptr<frontends::HeadlessDriver> driver;
    // Declared after the driver and the stream it was built on, so it is destroyed before them.
    std::unique_ptr<frontends::ScriptRunner> runner;
};

TEST_F(ScriptVerbs, GoodLinesSucceed) {
    // Blank and comment lines count as success. A leading "root." is optional in a path, a frame
    // can be given by number or label, and 400 matches 400.0.
    const char* lines[] = {
        "frames 3",
        "# a comment",
        "   ",
        "tap 120 120",
        "tap mcButton",
        "tap root.mcButton",
        "tap mcDoor.mcInner",
        "key Escape",
        "key a",
        "activate",
        "deactivate",
        "dump",
        "assert visible mcHidden false",
        "assert visible mcButton true",
        "assert frame mcDoor 1",
        "assert frame mcDoor closed",
        "assert property mcDoor x 400",
        "assert property mcDoor x 400.0",
        "assert property mcDoor label closed",
        "assert property mcButton visible true  # trailing comment",
        "assert above mcCover mcCovered",
        "assert above mcDoor.mcInner mcButton",
    };
    for (const char* line : lines) {
        // Without a fresh tree, "tap mcButton" would leave the door on frame 2 and the later
        // "assert frame mcDoor 1" would fail.
        SetUp();
        auto s = run(line);
        EXPECT_TRUE(s.ok()) << line << ": " << s.reason();
    }
}

TEST_F(ScriptVerbs, BadLinesFailWithPlaceAndReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each reason is a fragment to be found in the message, so long lists of names can be cut
    // short. Wrong states are told apart from wrong names: "open" exists but is not the current
    // label, while "ajar" does not exist at all.
    const Case cases[] = {
        {"jump 3", "test.txt:1: unknown verb 'jump'"},
        {"frames", "test.txt:1: usage: frames N"},
        {"frames 2 3", "test.txt:1: usage: frames N"},
        {"frames -1", "test.txt:1: the frame count must be a whole number of at least 0, not '-1'"},
        {"frames x", "not 'x'"},
        {"tap", "test.txt:1: usage: tap X Y | tap NAME"},
        {"tap 10 y", "Y must be a number, not 'y'"},
        {"tap 900 10", "outside the 800 x 500 stage"},
        {"tap mcNothing", "no object 'mcNothing': 'root' has no child 'mcNothing' (children: mcButton, mcDoor"},
        {"tap mcDoor.mcNope", "'root.mcDoor' has no child 'mcNope' (children: (unnamed), mcInner)"},
        {"tap mcHidden", "'root.mcHidden' cannot be tapped: it is hidden"},
        {"tap mcCovered", "'root.mcCovered' cannot be tapped: a press on its shape at 320 120 goes to 'root.mcCover'"},
        {"key Banana", "unknown key 'Banana' (known: Escape"},
        {"key", "usage: key NAME"},
        {"activate now", "usage: activate"},
        {"dump /nonexistent-folder/x.json", "cannot open /nonexistent-folder/x.json for writing"},
        {"assert visible mcHidden true", "'mcHidden' is hidden, expected visible"},
        {"assert visible mcButton false", "'mcButton' is visible, expected hidden"},
        {"assert visible mcButton maybe", "expected true or false, not 'maybe'"},
        {"assert visible mcButton", "usage: assert visible PATH true|false"},
        {"assert frame mcDoor 2", "'mcDoor' is on frame 1 (label 'closed'), expected frame 2"},
        {"assert frame mcDoor open", "'mcDoor' is on frame 1 (label 'closed'), expected label 'open'"},
        {"assert frame mcDoor ajar", "'mcDoor' has no label 'ajar'"},
        {"assert property mcDoor x 10", "x of 'mcDoor' is '400', expected '10'"},
        {"assert property mcDoor colour red", "'root.mcDoor' has no property 'colour'"},
        {"assert smell mcDoor", "unknown verb 'assert smell' (known: activate, answer, assert above, assert at"},
        {"assert above mcCovered mcCover", "'mcCovered' is drawn under 'mcCover', expected over it"},
        {"assert above mcButton mcDoor.mcInner", "'mcButton' is drawn under 'mcDoor.mcInner', expected over it"},
        {"assert above mcDoor mcDoor.mcInner", "'root.mcDoor' holds 'root.mcDoor.mcInner'"},
        {"assert above mcCover", "usage: assert above PATH OTHER"},
        {"screenshot /nonexistent-folder/x.png", "cannot open /nonexistent-folder/x.png for writing"},
        {"tap \"mcButton", "unclosed quote"},
        {"give", "usage: give ITEM_ID"},
        {"give LLAVE", "give: no game runs (started with --demo)"},
    };
    for (const Case& c : cases) {
        SetUp();
        auto s = run(c.line);
        ASSERT_FALSE(s.ok()) << c.line;
        EXPECT_NE(s.reason().find(c.reason), std::string::npos) << c.line << "\n  got: " << s.reason();
        // Searching backwards from position 0 can match only at the start, so this proves the
        // place comes first, even for cases whose fragment leaves it out.
        EXPECT_EQ(s.reason().rfind("test.txt:1: ", 0), 0u) << s.reason();
    }
}

TEST_F(ScriptVerbs, FailureNamesTheLineItIsOn) {
    auto s = run("frames 1\n# fine\nassert frame mcDoor 3\n");
    ASSERT_FALSE(s.ok());
    EXPECT_EQ(s.reason().rfind("test.txt:3: ", 0), 0u) << s.reason();
}

TEST_F(ScriptVerbs, TapByNameReachesTheListenerAndItsEffectIsSeenAtOnce) {
    // No frames run between the tap and the checks, so the click listener must have moved the door
    // before the tap verb returned.
    auto s = run("tap mcButton\nassert frame mcDoor open\nassert frame mcDoor 2\n");
    EXPECT_TRUE(s.ok()) << s.reason();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptVerbs, TapByPointMissesOutsideTheShape) {
    // A tap by point that hits nothing still succeeds, while a tap by name fails if the object
    // can't be reached. The button covers 100 to 150 both ways, so 149,149 is just inside.
    ASSERT_TRUE(run("tap 10 10").ok());
    EXPECT_EQ(clicks, 0);
    ASSERT_TRUE(run("tap 149 149").ok());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptVerbs, KeysReachTheStageAndEscapeIsTheBackKey) {
    ASSERT_TRUE(run("key a").ok());
    // A lower-case letter in the script arrives as the key code of its capital.
    EXPECT_EQ(lastKey, 'A');
    ASSERT_TRUE(run("key Escape").ok());
    EXPECT_EQ(lastKey, platform::Keys::Escape);
    ASSERT_TRUE(run("key Enter").ok());
    EXPECT_EQ(lastKey, platform::Keys::Enter);
    // Three keys were pressed but only Escape raised the back event, in addition to its ordinary
    // key event.
    EXPECT_EQ(events, "B");
}

TEST_F(ScriptVerbs, ActivationEventsReachTheirListeners) {
    ASSERT_TRUE(run("deactivate\nactivate\n").ok());
    EXPECT_EQ(events, "DA");
}

TEST_F(ScriptVerbs, FramesMoveTheVirtualClock) {
    auto before = driver->services().clock->nowMs();
    ASSERT_TRUE(run("frames 5").ok());
    // Each frame advances the clock by 40 ms, so five make 200, whatever real time passed.
    EXPECT_EQ(driver->services().clock->nowMs() - before, 5 * 40);
    EXPECT_EQ(driver->stage().frameCount(), 5u);
}

TEST_F(ScriptVerbs, PropertiesCoverDynamicValues) {
    door->props().set("locked", true);
    door->props().set("code", std::string("1234"));
    door->props().set("weight", 2.5);
    EXPECT_TRUE(run("assert property mcDoor locked true").ok());
    EXPECT_TRUE(run("assert property mcDoor code 1234").ok());
    EXPECT_TRUE(run("assert property mcDoor weight 2.5").ok());
    // The quotes make 12 34 a single expected value, and the message shows it without them.
    auto s = run("assert property mcDoor code \"12 34\"");
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.reason().find("expected '12 34'"), std::string::npos) << s.reason();
}

TEST_F(ScriptVerbs, TheMaskPropertyNamesTheClipThatCutsTheObject) {
    // An object with no mask reads as the word null; once set, the mask reads as its full path
    // from the root.
    EXPECT_TRUE(run("assert property mcButton mask null").ok());
    button->setMask(door);
    EXPECT_TRUE(run("assert property mcButton mask root.mcDoor").ok());
    auto s = run("assert property mcButton mask null");
    ASSERT_FALSE(s.ok());
    EXPECT_NE(s.reason().find("is 'root.mcDoor'"), std::string::npos) << s.reason();
}

TEST_F(ScriptVerbs, DumpSummarisesTheTree) {
    ASSERT_TRUE(run("dump").ok());
    // The stream must hold exactly one dump here, since the parser rejects text after the first
    // document.
    auto j = nlohmann::json::parse(out.str());
    EXPECT_EQ(j["name"], "root");
    EXPECT_EQ(j["kind"], "clip");
    ASSERT_EQ(j["children"].size(), 5u);
    const auto& doorJson = j["children"][1];
    EXPECT_EQ(doorJson["name"], "mcDoor");
    EXPECT_EQ(doorJson["frame"], 1);
    EXPECT_EQ(doorJson["label"], "closed");
    EXPECT_EQ(doorJson["visible"], true);
    EXPECT_EQ(doorJson["x"], 400.0);
    EXPECT_EQ(doorJson["children"][0]["kind"], "shape");
    EXPECT_EQ(j["children"][2]["visible"], false);
}

// A name or text that is not UTF-8 (a damaged clip file's, a player's) is dumped with its bytes
// replaced, not left to stop the dump.
TEST_F(ScriptVerbs, DumpReplacesBytesThatAreNotUtf8) {
    door->setName("mcDoor\xff\xfe");
    ASSERT_TRUE(run("dump").ok());
    auto j = nlohmann::json::parse(out.str());
    // Neither 0xFF nor 0xFE can occur in UTF-8, and each becomes its own U+FFFD, written EF BF BD,
    // hence two of them.
    EXPECT_EQ(j["children"][1]["name"], "mcDoor\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(ScriptVerbs, DumpAndScreenshotWriteFiles) {
    const testsupport::TempFolder folder("script-verbs");
    const std::filesystem::path& dir = folder.path();
    auto json = (dir / "tree.json").string(), png = (dir / "shot.png").string();
    // The paths go into the script unquoted, so they must contain no blanks, which would split
    // them into several words.
    auto s = run("dump " + json + "\nscreenshot " + png + "\n");
    ASSERT_TRUE(s.ok()) << s.reason();
    std::ifstream in(json);
    EXPECT_EQ(nlohmann::json::parse(in)["children"].size(), 5u);
    auto img = pngtest::readFile(png);
    EXPECT_EQ(img.rgbAt(120, 120), 0xFF0000u);
    // The inner clip covers the door's square from 400,300 up to 410,310, so this pixel is the
    // first one past its corner and shows the door's own green.
    EXPECT_EQ(img.rgbAt(410, 310), 0x00FF00u) << "door moved to 400,300";
    std::filesystem::remove_all(dir);
}

// The use fixture's lake with a key lying about, for the hand-over verb.
class GiveRoom : public engine::RoomBuilder {
public:
    // LLAVE is the item that can be handed over; ZARODOD has a clip without an "Inventory" frame
    // and serves the refusal.
    void StartFriend(engine::Builder& b) override {
        b.UseScene("CUARTO_LAGUNA");
        b.AddItem("mcZarodod", "ZARODOD", "O");
        b.AddItem("", "MOUSE", "M");
        b.AddItem("mcLlave", "LLAVE", "W");
    }
};

TEST(ScriptGive, GiveHandsAnItemOverAsARoomDoesAndSaysWhyWhenItCannot) {
    auto created = frontendtest::BootFixtureRoom<GiveRoom>("use_room");
    ASSERT_TRUE(created);
    frontends::HeadlessDriver& d = *created;
    d.runFrames(20);
    engine::Engine& e = d.game()->engine();
    // The first reason is read only when the check fails, so front() is never called on an empty
    // list.
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    engine::Item* key = e.FindItem("LLAVE");
    ASSERT_TRUE(key && key->mc);
    ASSERT_FALSE(key->InInventory);
    // Taken before the verb runs, so the later comparison holds whether the bar starts shown or
    // hidden.
    const bool barShown = e.Ui().InventoryVisible();

    std::ostringstream out;
    frontends::ScriptRunner runner(d, out);
    // The id is given in lower case and still finds LLAVE.
    auto given = runner.runText("give llave\n", "give.txt");
    ASSERT_TRUE(given) << given.reason();
    EXPECT_TRUE(key->InInventory);
    EXPECT_FALSE(key->mc->visible()) << "an item handed over leaves the room";
    EXPECT_EQ(e.Ui().InventoryVisible(), barShown) << "the bar is as it was";

    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"give NADA", "give: no item 'NADA'"},
        {"give ZARODOD", "give: the clip of ZARODOD has no \"Inventory\" frame"},
    };
    for (const Case& c : cases) {
        auto s = runner.runText(c.line, "give.txt");
        ASSERT_FALSE(s) << c.line;
        EXPECT_NE(s.reason().find(c.reason), std::string::npos) << c.line << "\n  got: " << s.reason();
    }
    // A refused hand-over must leave the item where it was.
    EXPECT_FALSE(e.FindItem("ZARODOD")->InInventory);
}

TEST(ScriptTable, LaterVerbsJoinTheTableInOnePlace) {
    frontends::VerbTable table = frontends::standardVerbs();
    int seen = 0;
    // The verb's name is two words, and the handler receives only what follows them: OPEN_DOOR
    // gives a size of 1. With no argument the runner answers with the usage text and the handler
    // isn't needed.
    table.add("assert flag", {"assert flag NAME", 1, 1, [&](frontends::ScriptContext&, const frontends::ScriptArgs& a) {
                                  seen = static_cast<int>(a.size());
                                  return platform::Status::Ok();
                              }});
    frontends::HeadlessDriver driver(platform::makeTestServices(), nullptr);
    std::ostringstream out;
    frontends::ScriptRunner runner(driver, out, table);
    EXPECT_TRUE(runner.runText("assert flag OPEN_DOOR", "t").ok());
    EXPECT_EQ(seen, 1);
    auto s = runner.runText("assert flag", "t");
    EXPECT_EQ(s.reason(), "t:1: usage: assert flag NAME");
}

TEST(ScriptLines, WordsSplitOnBlanksAndKeepQuotedBlanks) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // A # starts a comment only at the start of a word, so a#b stays whole. Inside quotes a
    // backslash keeps a quote mark, and an empty pair of quotes still yields a word.
    const Case cases[] = {
        {"tap 1 2", {"tap", "1", "2"}},
        {"  key\tEnter  ", {"key", "Enter"}},
        {"# all comment", {}},
        {"dump # the tree", {"dump"}},
        {"assert property a text \"hello world\"", {"assert", "property", "a", "text", "hello world"}},
        {"x \"say \\\"hi\\\"\"", {"x", "say \"hi\""}},
        {"x a#b", {"x", "a#b"}},
        {"x \"\"", {"x", ""}},
    };
    for (const Case& c : cases) {
        auto words = frontends::splitScriptLine(c.line);
        ASSERT_TRUE(words.ok()) << c.line;
        EXPECT_EQ(words.value(), c.words) << c.line;
    }
}

TEST(ScriptFiles, MissingScriptIsNamed) {
    frontends::HeadlessDriver driver(platform::makeTestServices(), nullptr);
    std::ostringstream out;
    frontends::ScriptRunner runner(driver, out);
    auto s = runner.runFile("/no/such/script.txt");
    // The script never opened, so the message carries its path but no line number.
    EXPECT_EQ(s.reason(), "/no/such/script.txt: cannot open the script");
}

}  // namespace
