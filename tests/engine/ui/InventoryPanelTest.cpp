/*
 * Checks what the inventory panel draws: the boxes and their row marks, the slide, the stack
 * counters and the pictures made for each item. A shown item has two pictures of its class, one in
 * its box and one in the drag box of the same slot, and a refill moves the pair along with the
 * item. MakeClip is the one source of pictures here, so the recorded class names tell a moved pair
 * from a new one. Slots count from 0, while the box clips are named from 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/ui/Inventory.h"
#include "platform/display/TextField.h"
#include "tests/engine/ui/InventoryWorld.h"

namespace {

using invtest::InventoryWorld;

// Gives an empty string for a missing, hidden or empty counter alike, so "" in a case means that
// no number can be seen.
std::string CounterOf(InventoryWorld& w, int slot) {
    auto field = std::dynamic_pointer_cast<platform::TextField>(engine::ChildNamed(w.BoxClips[slot], "txtCounter"));
    return field && field->visible() ? field->text() : "";
}

TEST(InventoryPanel, StartUpRegistersTwentyEightBoxesWithTheirRowMarks) {
    InventoryWorld w;
    engine::Inventory& inv = w.Inv();
    EXPECT_EQ(inv.nBoxes, 28);
    EXPECT_EQ(inv.BoxClips[0]->name(), "mcBox1");
    EXPECT_EQ(inv.BoxClips[14]->name(), "mcBox15");
    const auto row = [&](int slot) {
        // Throws, and so fails the test, if the mark is absent or is not text.
        return std::get<std::string>(engine::ChildNamed(inv.BoxClips[slot], "mcFondo")->props().get("Row"));
    };
    EXPECT_EQ(row(0), "UP");
    EXPECT_EQ(row(13), "UP");
    // The 28 boxes form two rows of 14: slot 13 ends the upper row and slot 14 begins the lower
    // one.
    EXPECT_EQ(row(14), "DOWN");
    EXPECT_EQ(row(27), "DOWN");
    EXPECT_FALSE(engine::ChildNamed(inv.BoxClips[0], "mcBorde")->visible());
    EXPECT_FALSE(engine::ChildNamed(inv.BoxClips[0], "mcFondo")->visible());
    EXPECT_EQ(inv.BoxItemIndex[27], -1);
}

TEST(InventoryPanel, SlidingDownTwiceMovesOnceAndUpWithoutDownDoesNothing) {
    InventoryWorld w;
    engine::Inventory& inv = w.Inv();
    inv.SlideUp();
    EXPECT_DOUBLE_EQ(w.BoxClips[0]->y(), 390);
    inv.SlideDown();
    inv.SlideDown();
    // The slide moves the box by 75, from 390 to 465; a second one that also moved it would give
    // 540. SlotsDown records the state that both directions depend on.
    EXPECT_DOUBLE_EQ(w.BoxClips[0]->y(), 465);
    EXPECT_DOUBLE_EQ(w.BoxClips[27]->y(), 520);
    EXPECT_DOUBLE_EQ(w.Panel->y(), 460);
    EXPECT_TRUE(inv.SlotsDown);
    inv.SlideUp();
    EXPECT_DOUBLE_EQ(w.BoxClips[0]->y(), 390);
    EXPECT_FALSE(inv.SlotsDown);
}

struct CounterCase {
    const char* name;
    // The units held once the item has been taken, not the count set beforehand.
    int count;
    const char* shown;
};

class StackCounter : public ::testing::TestWithParam<CounterCase> {};

TEST_P(StackCounter, ShowsOnlyAboveOne) {
    const CounterCase& c = GetParam();
    InventoryWorld w;
    engine::Item* coins = w.Thing("MONEDAS", true);
    // Starts one short because AddItem adds a unit: the "Two" case sets 1 and shows 2, and the
    // last case sets 99 and still shows 99.
    coins->InvMultipleCount = engine::Value(static_cast<double>(c.count - 1));
    w.Inv().AddItem(coins);
    EXPECT_EQ(CounterOf(w, 0), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, StackCounter,
                         ::testing::Values(CounterCase{"One", 1, ""}, CounterCase{"Two", 2, "2"},
                                           CounterCase{"NinetyNine", 99, "99"},
                                           CounterCase{"CappedAtNinetyNine", 100, "99"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InventoryPanel, ABoxShowsTwoPicturesOfTheItemsClassAtItsInventoryFrame) {
    InventoryWorld w;
    engine::Item* key = w.Thing("LLAVE");
    w.Inv().AddItem(key);
    engine::Inventory& inv = w.Inv();
    ASSERT_TRUE(inv.BoxSlots[0] && inv.BoxMovies[0]);
    // One item makes two clips of the same class, told apart by the endings _x for the box and _y
    // for the drag box.
    EXPECT_EQ(w.Made, (std::vector<std::string>{"ClsLLAVE", "ClsLLAVE"}));
    EXPECT_EQ(inv.BoxSlots[0]->name(), "mcLLAVE_x");
    EXPECT_EQ(inv.BoxMovies[0]->name(), "mcLLAVE_y");
    EXPECT_EQ(inv.BoxSlots[0]->currentLabel(), "Inventory");
    // Compared with a tolerance because the width is a floating-point result.
    EXPECT_NEAR(inv.BoxSlots[0]->width(), 40, 1e-9);
    EXPECT_EQ(key->InventoryClip, inv.BoxSlots[0]);
    EXPECT_EQ(key->BoxIndex, engine::Value(0.0));
    EXPECT_EQ(inv.BoxSlots[0]->parent(), inv.Boxes[0].get());
    EXPECT_FALSE(engine::ChildNamed(inv.BoxSlots[0], "mcDrag")->visible());
    EXPECT_DOUBLE_EQ(engine::ChildNamed(inv.BoxSlots[0], "mcFondo")->alpha(), 0);
    EXPECT_TRUE(engine::ChildNamed(w.BoxClips[0], "mcFondo")->visible());
    EXPECT_FALSE(key->mc->visible());
}

// A refill moves each item's pictures to its new box; a pair that changed since it was made, as
// a task or a selection may change it, is made afresh, as every pair once was.
TEST(InventoryPanel, ARefillMovesUnchangedPicturesAndRemakesChangedOnes) {
    InventoryWorld w;
    engine::Inventory& inv = w.Inv();
    engine::Item* key = w.Thing("LLAVE");
    engine::Item* coin = w.Thing("MONEDA");
    engine::Item* rope = w.Thing("CUERDA");
    inv.AddItem(key);
    const engine::ClipPtr keyPicture = inv.BoxSlots[0], keyDrag = inv.BoxMovies[0];
    inv.AddItem(coin);
    // The second item adds its own two pictures and nothing more: the key's pair moves from slot 0
    // to slot 1 as the same objects, each under its new parent.
    EXPECT_EQ(w.Made, (std::vector<std::string>{"ClsLLAVE", "ClsLLAVE", "ClsMONEDA", "ClsMONEDA"}));
    EXPECT_EQ(inv.BoxSlots[1], keyPicture);
    EXPECT_EQ(inv.BoxMovies[1], keyDrag);
    EXPECT_EQ(keyPicture->parent(), inv.Boxes[1].get());
    EXPECT_EQ(keyDrag->parent(), inv.DragBoxes[1].get());
    EXPECT_EQ(key->InventoryClip, keyPicture);
    EXPECT_EQ(key->BoxIndex, engine::Value(1.0));

    // Applies one change to the key's pair in slot 1, refills, and expects a new pair for the key
    // while the coin's pair is kept.
    const auto remade = [&](const std::string& step, int graphFrame, const std::function<void()>& change) {
        // Holding the old picture keeps it alive, so a new one cannot take over its address and
        // look unchanged.
        const engine::ClipPtr before = inv.BoxSlots[1];
        w.Made.clear();
        change();
        inv.FillBoxes(0, 0);
        EXPECT_EQ(w.Made, (std::vector<std::string>{"ClsLLAVE", "ClsLLAVE"})) << step;
        EXPECT_NE(inv.BoxSlots[1], before) << step;
        EXPECT_EQ(inv.BoxSlots[1]->parent(), inv.Boxes[1].get()) << step;
        EXPECT_EQ(engine::ChildClip(inv.BoxSlots[1], "mcGraph")->currentFrame(), graphFrame) << step;
        EXPECT_FALSE(engine::ChildNamed(inv.BoxMovies[1], "mcFondo")->props().has("Row")) << step;
    };
    // The changes look up slot 1 when they run, so each acts on the pair left by the step before.
    // The first three end at drawing frame 1, as a new picture does; the last follows the item's
    // own frame, "Usada", to frame 2.
    remade("drawing moved", 1, [&] { engine::ChildClip(inv.BoxSlots[1], "mcGraph")->gotoAndStop(2); });
    remade("drag picture marked", 1, [&] { engine::ChildNamed(inv.BoxMovies[1], "mcFondo")->props().set("Row", "UP"); });
    remade("drawing playing", 1, [&] { engine::ChildClip(inv.BoxMovies[1], "mcGraph")->play(); });
    remade("item's frame changed", 2, [&] { key->curGraphFrame = "Usada"; });

    // Given back, the first item's box passes its neighbour's pictures down and the last box
    // is emptied as before.
    inv.AddItem(rope);
    // Cleared after the rope's pictures were made, so that the drop is measured alone. Slots 1 and
    // 2 pass their pairs to slots 0 and 1, and slot 2 must lose its item, index, background and
    // child clip.
    w.Made.clear();
    inv.DropItem(rope);
    EXPECT_TRUE(w.Made.empty());
    EXPECT_EQ(w.Shown(), (std::vector<std::string>{"MONEDA", "LLAVE"}));
    EXPECT_EQ(inv.BoxSlots[2], nullptr);
    EXPECT_EQ(inv.BoxItem[2], nullptr);
    EXPECT_EQ(inv.BoxItemIndex[2], -1);
    EXPECT_FALSE(engine::ChildNamed(w.BoxClips[2], "mcFondo")->visible());
    EXPECT_EQ(inv.Boxes[2]->numChildren(), 0);
}

TEST(InventoryPanel, APictureWithoutTheInventoryFrameHaltsTheEngine) {
    InventoryWorld w;
    // The item's own clip still has the frame, so AddItem accepts the item and it is the picture
    // that fails. The halt message must name both the frame and the item.
    w.Inv().MakeClip = [](const std::string& symbol) { return invtest::Rect(nullptr, symbol, 0, 0, 5, 5); };
    w.Inv().AddItem(w.Thing("LLAVE"));
    ASSERT_EQ(w.E.HaltReasons().size(), 1u);
    EXPECT_NE(w.E.HaltReasons()[0].find("\"Inventory\""), std::string::npos);
    EXPECT_NE(w.E.HaltReasons()[0].find("LLAVE"), std::string::npos);
}

TEST(InventoryPanel, HidingThePanelEndsTheSelection) {
    InventoryWorld w;
    engine::Item* key = w.Thing("LLAVE");
    w.Inv().AddItem(key);
    w.Inv().SelectItem(key);
    ASSERT_TRUE(w.Inv().Dragging);
    w.Inv().SetVisible(false);
    EXPECT_FALSE(w.Inv().Visible);
    EXPECT_FALSE(w.Inv().Dragging);
    // -1 means that no box is being dragged from; it has to be reset together with Dragging.
    EXPECT_EQ(w.E.BoxDragged, -1);
    EXPECT_FALSE(w.BoxClips[5]->visible());
    EXPECT_FALSE(w.Panel->visible());
}

TEST(InventoryPanel, InSkinModeAnEmptyBoxKeepsItsBackground) {
    for (bool skin : {false, true}) {
        InventoryWorld w;
        w.E.Ashpine = skin;
        engine::Item* key = w.Thing("LLAVE");
        w.Inv().AddItem(key);
        w.Inv().DropItem(key);
        // The picture goes in both modes; only the background follows the skin flag.
        EXPECT_EQ(engine::ChildNamed(w.BoxClips[0], "mcFondo")->visible(), skin) << skin;
        EXPECT_EQ(w.Inv().BoxSlots[0], nullptr);
    }
}

TEST(InventoryPanel, TheBandStartsTwoPixelsAboveTheFirstBox) {
    InventoryWorld w;
    // The first box stands at 390, so the band begins at 388, that value included; 387.5 is
    // already outside.
    w.PointAt(30, 388);
    EXPECT_TRUE(w.Inv().PointerInBand());
    w.PointAt(30, 387.5);
    EXPECT_FALSE(w.Inv().PointerInBand());
}

}  // namespace
