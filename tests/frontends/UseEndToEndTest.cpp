/*
 * Boots a small room whose items carry two "LLAVE" sequences and drives it as a player would,
 * through the headless driver and its script runner. The room builder supplies the items and
 * sequences, and the boot helper then hangs a drawn inventory panel on the engine's root, so that
 * there are boxes to tap. A test lets the room run 20 frames, puts items in the inventory where it
 * needs them, issues a use command, and reads the outcome from flags, the UI service's item
 * pointers or the refusal text. The order matters: a carried item has to be in the inventory
 * before the command that uses it.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/MainClass.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Sequences.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/ui/UiService.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/Clip.h"
#include "FixtureRoom.h"

namespace {

// The lake's builder: the key opens the door (the door's sequence named after the key) and rubs
// the coin (the coin's sequence named after the key, entered from the inventory).
class UseRoom : public engine::RoomBuilder {
public:
    // Both sequences bear the name "LLAVE" but hang on different items, so the target decides
    // which one runs: the door's adds PUERTA_ABIERTA and enters at START, the coin's adds
    // MONEDA_FROTADA and enters at START_INV. Keeping the two flags distinct lets a test tell
    // which sequence ran.
    void StartFriend(engine::Builder& b) override {
        b.UseScene("CUARTO_LAGUNA");
        b.AddItem("mcZarodod", "ZARODOD", "O");
        b.AddItem("", "MOUSE", "M");
        b.AddItem("mcLlave", "LLAVE", "W");
        engine::Item* coin = b.AddItem("mcMoneda", "MONEDA", "W");
        engine::Item* door = b.AddItem("mcPuerta", "PUERTA", "W");
        b.AddSequence(*door, "LLAVE")->AddAction("ABRE", "ACTION", "ADD", engine::Value("PUERTA_ABIERTA"), "START");
        b.AddSequence(*coin, "LLAVE")
            ->AddAction("FROTA", "ACTION", "ADD", engine::Value("MONEDA_FROTADA"), "START_INV");
    }
};

// The filled rectangle gives the clip an area of w by h, while x and y place it in its parent's
// coordinates. The clip is already attached when it is returned, so callers that need no further
// parts may ignore the result.
engine::ClipPtr Part(const engine::ClipPtr& parent, const std::string& name, double x, double y, double w, double h) {
    auto clip = std::make_shared<platform::Clip>();
    clip->setName(name);
    clip->graphics().beginFill(0x5D4037);
    clip->graphics().drawRect(0, 0, w, h);
    clip->graphics().endFill();
    clip->setX(x);
    clip->setY(y);
    parent->addChild(clip);
    return clip;
}

// The inventory panel of the main screen: two rows of 14 boxes from y 420.
void AddPanel(const engine::ClipPtr& root) {
    Part(root, "mcFondoInventario", 0, 415, 800, 85);
    // The inner division is between integers and picks the row. Box 14 lands at x 595, y 420; box
    // 15 starts the second row at x 10, y 460.
    for (int n = 1; n <= 28; ++n) {
        engine::ClipPtr box = Part(root, "mcBox" + std::to_string(n), 10 + 45.0 * ((n - 1) % 14),
                                   420 + 40.0 * ((n - 1) / 14), 1, 1);
        // These offsets are relative to the box, so box 15's mcShowBox, at 3,3, lies at 13,463 on
        // the root.
        Part(box, "mcFondo", 0, 0, 38, 38);
        Part(box, "mcShowBox", 3, 3, 32, 32);
        Part(box, "mcDragBox", 0, 0, 8, 8);
        Part(box, "mcBorde", 0, 0, 38, 38);
    }
}

// Gives back null when the boot fails, which is why each test asserts the driver before touching
// it. The panel can only be added after the boot, since it needs the engine's root clip.
std::unique_ptr<frontends::HeadlessDriver> BootUseRoom() {
    auto d = frontendtest::BootFixtureRoom<UseRoom>("use_room");
    if (!d) return nullptr;
    engine::Engine& e = d->game()->engine();
    AddPanel(e.Root);
    frontendtest::EnsureFlagTasks(e);
    return d;
}

// The id must be that of an item the room builder added, since the item found goes straight into
// the inventory.
engine::Item* Held(engine::Engine& e, const std::string& id) {
    engine::Item* item = e.FindItem(id);
    e.Ui().AddInventoryItem(item, engine::Value(), engine::Value());
    return item;
}

TEST(UseEndToEnd, AHeldItemUsedOnARoomItemStartsTheirSequenceThroughTwoTaps) {
    auto d = BootUseRoom();
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    engine::Engine& e = d->game()->engine();
    engine::Item* key = Held(e, "LLAVE");
    ASSERT_TRUE(key && key->InInventory);
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    // The first assert shows the flag is down beforehand, so the last one can only pass through
    // the use command and the three frames after it.
    auto ran = runner.runText("assert flag PUERTA_ABIERTA false\n"
                              "use LLAVE on PUERTA\n"
                              "frames 3\n"
                              "assert flag PUERTA_ABIERTA true\n",
                              "use_room.txt");
    // Halt reasons are tested ahead of the script's own result, so an engine stop is reported by
    // its cause. The call to front() is evaluated only on failure, when the list has an entry.
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    EXPECT_TRUE(ran) << ran.reason();
    EXPECT_EQ(e.Ui().LastItemDragged(), key);
}

TEST(UseEndToEnd, AHeldItemUsedOnAnotherHeldItemEntersFromTheInventory) {
    auto d = BootUseRoom();
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    engine::Engine& e = d->game()->engine();
    engine::Item* coin = Held(e, "MONEDA");
    Held(e, "LLAVE");
    // The ids are in lower case here though the items were added in upper case, so the match must
    // not depend on case.
    ASSERT_TRUE(d->useItemOn("llave", "moneda"));
    d->runFrames(3);
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    EXPECT_TRUE(e.HasFlag("MONEDA_FROTADA"));
    EXPECT_NE(e.Ui().InventoryItemDragged(), coin);  // the release did not select the coin
    EXPECT_EQ(e.Ui().InventoryRealTargetItem(), coin);
}

TEST(UseEndToEnd, AnItemNotCarriedCannotBeUsedAndTheVerbSaysWhy) {
    auto d = BootUseRoom();
    ASSERT_TRUE(d && d->game());
    d->runFrames(20);
    std::ostringstream out;
    frontends::ScriptRunner runner(*d, out);
    // The key exists in the room but was never put in the inventory, so the refusal is about the
    // box and not about an unknown item, unlike the NADA line below.
    auto ran = runner.runLine("use LLAVE on PUERTA");
    ASSERT_FALSE(ran);
    EXPECT_NE(ran.reason().find("LLAVE is not shown in an inventory box"), std::string::npos) << ran.reason();
    auto wrong = runner.runLine("use LLAVE with PUERTA");
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.reason().find("expected 'on'"), std::string::npos) << wrong.reason();
    auto missing = runner.runLine("use NADA on PUERTA");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.reason().find("no item 'NADA'"), std::string::npos) << missing.reason();
}

}  // namespace
