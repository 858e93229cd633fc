#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "ShippedGame.h"

namespace {

using roomtests::EngineOf;
using roomtests::HoldableItems;
using roomtests::StartIn;

// Every holdable item held in turns of `boxes`, the inventory emptied before each turn; `check` is
// asked of each item of a turn once its boxes are filled.
template <class Check>
void HoldInTurns(frontends::HeadlessDriver& d, std::size_t boxes, Check check) {
    engine::Engine& e = EngineOf(d);
    const std::vector<engine::Item*> held = HoldableItems(e);
    ASSERT_GT(held.size(), 40u);
    for (std::size_t first = 0; first < held.size(); first += boxes) {
        e.Ui().DropAllInventoryItems();
        const std::size_t end = std::min(held.size(), first + boxes);
        for (std::size_t n = first; n < end; ++n)
            e.Ui().AddInventoryItem(held[n], engine::Value::Unset(), engine::Value::Unset());
        d.runFrames(2);
        ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
        for (std::size_t n = first; n < end; ++n) {
            SCOPED_TRACE(held[n]->Name);
            check(*held[n]);
        }
    }
}

// Every item of the world drawn with an "Inventory" look, wherever its room is: once held, its
// picture lies inside its box, so no pickup or hand-over hangs over the band's edge or its neighbour.
TEST(InventoryPictures, EveryHeldItemsPictureLiesInsideItsBox) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    // Fewer than one row, so no box scrolls out of view.
    HoldInTurns(*d, 10, [](const engine::Item& item) { roomtests::ExpectPictureInsideItsBox(item); });
}

// Each box holds a second picture of its item, the drag picture, lying exactly over the one shown: a
// copy a few pixels off would show as a doubled outline beside every picture.
TEST(InventoryPictures, EveryDragPictureLiesExactlyOverTheShownPicture) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    HoldInTurns(*d, 28, [&](const engine::Item& item) {
        const std::vector<platform::ClipPtr> pictures = e.Ui().InventoryBoxClips(item.BoxIndex);
        ASSERT_EQ(pictures.size(), 2u);
        const platform::Rect drag = pictures[0]->getBounds(nullptr);
        const platform::Rect shown = pictures[1]->getBounds(nullptr);
        EXPECT_NEAR(drag.left(), shown.left(), 0.01);
        EXPECT_NEAR(drag.top(), shown.top(), 0.01);
        EXPECT_NEAR(drag.width, shown.width, 0.01);
        EXPECT_NEAR(drag.height, shown.height, 0.01);
    });
}

// A picture is fitted to its box by its bounds, width and height apart: a drawing much wider than tall
// (a coil of cable, a limp balloon) would come out squashed into something else. Each picture is
// drawn in, or framed by an unseen square of, its box's proportions, so no held item is distorted.
TEST(InventoryPictures, NoHeldItemsPictureIsStretchedOutOfItsProportions) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    HoldInTurns(*d, 10, [](const engine::Item& item) {
        const platform::ClipPtr& picture = item.InventoryClip;
        ASSERT_NE(picture, nullptr);
        EXPECT_NEAR(picture->scaleX() / picture->scaleY(), 1.0, 0.25) << picture->scaleX() << " x " << picture->scaleY();
    });
}

// A long thin thing still reads in its box: the long stick's picture takes up a good part of the
// box's height, not a line across it.
TEST(InventoryPictures, TheLongStickFillsAQuarterOfItsBoxsHeight) {
    auto d = StartIn("CUARTO_CLARO");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    engine::Item* stick = e.FindItem("PALO_BANO_INV");
    ASSERT_NE(stick, nullptr);
    e.Ui().AddInventoryItem(stick, engine::Value::Unset(), engine::Value::Unset());
    d->runFrames(2);
    ASSERT_TRUE(stick->InInventory && stick->InventoryClip);
    const platform::Container* show = stick->InventoryClip->parent();
    ASSERT_TRUE(show && show->parent());
    platform::DisplayPtr area = show->parent()->getChildByName("mcFondo");
    platform::ClipPtr graph = engine::ChildClip(stick->InventoryClip, "mcGraph");
    ASSERT_TRUE(area && graph);
    EXPECT_GE(graph->getBounds(nullptr).height, area->getBounds(nullptr).height / 4);
}

}  // namespace
