#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "ShippedGame.h"

namespace {

using roomtests::EngineOf;
using roomtests::StartIn;

// Every item of the world drawn with an "Inventory" look, wherever its room is: once held, its
// picture lies inside its box, so no pickup or hand-over hangs over the band's edge or its neighbour.
TEST(InventoryPictures, EveryHeldItemsPictureLiesInsideItsBox) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    std::vector<engine::Item*> held;
    for (int n = 1; n <= e.Items.Size(); ++n) {
        engine::Item* item = e.Items[n];
        if (item && item->mc && !item->IsCharacter && item->mc->frameOfLabel("Inventory") > 0) held.push_back(item);
    }
    ASSERT_GT(held.size(), 40u);
    const std::size_t boxes = 10;  // fewer than one row, so no box scrolls out of view
    for (std::size_t first = 0; first < held.size(); first += boxes) {
        e.Ui().DropAllInventoryItems();
        const std::size_t end = std::min(held.size(), first + boxes);
        for (std::size_t n = first; n < end; ++n)
            e.Ui().AddInventoryItem(held[n], engine::Value::Unset(), engine::Value::Unset());
        d->runFrames(2);
        ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
        for (std::size_t n = first; n < end; ++n) roomtests::ExpectPictureInsideItsBox(*held[n]);
    }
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
