#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Services.h"
#include "platform/display/Clip.h"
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
        for (std::size_t n = first; n < end; ++n) {
            engine::Item* item = held[n];
            SCOPED_TRACE(item->Name);
            ASSERT_TRUE(item->InInventory);
            ASSERT_NE(item->InventoryClip, nullptr);
            const platform::Container* show = item->InventoryClip->parent();
            ASSERT_TRUE(show && show->parent());
            platform::DisplayPtr area = show->parent()->getChildByName("mcFondo");
            ASSERT_NE(area, nullptr);
            const platform::Rect box = area->getBounds(nullptr);
            platform::ClipPtr graph = engine::ChildClip(item->InventoryClip, "mcGraph");
            if (!graph) continue;
            const platform::Rect drawn = graph->getBounds(nullptr);
            EXPECT_GE(drawn.left(), box.left() - 1);
            EXPECT_GE(drawn.top(), box.top() - 1);
            EXPECT_LE(drawn.right(), box.right() + 1);
            EXPECT_LE(drawn.bottom(), box.bottom() + 1);
        }
    }
}

}  // namespace
