#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// Each box holds a second picture of its item, the drag picture, lying exactly over the one shown: a
// copy a few pixels off would show as a doubled outline beside every picture.
TEST(InventoryPictures, EveryDragPictureLiesExactlyOverTheShownPicture) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    std::vector<engine::Item*> held;
    for (int n = 1; n <= e.Items.Size(); ++n) {
        engine::Item* item = e.Items[n];
        if (item && item->mc && !item->IsCharacter && item->mc->frameOfLabel("Inventory") > 0) held.push_back(item);
    }
    const std::size_t boxes = 28;  // both rows
    for (std::size_t first = 0; first < held.size(); first += boxes) {
        e.Ui().DropAllInventoryItems();
        const std::size_t end = std::min(held.size(), first + boxes);
        for (std::size_t n = first; n < end; ++n)
            e.Ui().AddInventoryItem(held[n], engine::Value::Unset(), engine::Value::Unset());
        d->runFrames(2);
        for (std::size_t n = first; n < end; ++n) {
            SCOPED_TRACE(held[n]->Name);
            const std::vector<platform::ClipPtr> pictures = e.Ui().InventoryBoxClips(held[n]->BoxIndex);
            ASSERT_EQ(pictures.size(), 2u);
            const platform::Rect drag = pictures[0]->getBounds(nullptr);
            const platform::Rect shown = pictures[1]->getBounds(nullptr);
            EXPECT_NEAR(drag.left(), shown.left(), 0.01);
            EXPECT_NEAR(drag.top(), shown.top(), 0.01);
            EXPECT_NEAR(drag.width, shown.width, 0.01);
            EXPECT_NEAR(drag.height, shown.height, 0.01);
        }
    }
}

// A picture is fitted to its box by its bounds, width and height apart: a drawing much wider than tall
// (a coil of cable, a limp balloon) would come out squashed into something else. Each picture is
// drawn in, or framed by an unseen square of, its box's proportions, so no held item is distorted.
TEST(InventoryPictures, NoHeldItemsPictureIsStretchedOutOfItsProportions) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    std::vector<engine::Item*> held;
    for (int n = 1; n <= e.Items.Size(); ++n) {
        engine::Item* item = e.Items[n];
        if (item && item->mc && !item->IsCharacter && item->mc->frameOfLabel("Inventory") > 0) held.push_back(item);
    }
    const std::size_t boxes = 10;
    for (std::size_t first = 0; first < held.size(); first += boxes) {
        e.Ui().DropAllInventoryItems();
        const std::size_t end = std::min(held.size(), first + boxes);
        for (std::size_t n = first; n < end; ++n)
            e.Ui().AddInventoryItem(held[n], engine::Value::Unset(), engine::Value::Unset());
        d->runFrames(2);
        for (std::size_t n = first; n < end; ++n) {
            const platform::ClipPtr& picture = held[n]->InventoryClip;
            ASSERT_NE(picture, nullptr) << held[n]->Name;
            const double ratio = picture->scaleX() / picture->scaleY();
            EXPECT_NEAR(ratio, 1.0, 0.25) << held[n]->Name << ": " << picture->scaleX() << " x " << picture->scaleY();
        }
    }
}

}  // namespace
