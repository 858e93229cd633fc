#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "frontends/headless/HeadlessDriver.h"
#include "frontends/headless/Script.h"
#include "platform/display/TextField.h"
#include "tests/MainLibrary.h"
#include "ShippedGame.h"

namespace {

constexpr int RowBoxes = 14;

// What the caption shows on the screen: its visible parts, not the hidden bars its clip also holds.
platform::Rect ShownBounds(const platform::DisplayObject& popup) {
    platform::Rect shown;
    bool any = false;
    if (const platform::Container* container = popup.asContainer())
        for (const engine::DisplayPtr& part : container->children()) {
            if (!part->visible()) continue;
            const platform::Rect r = part->getBounds(nullptr);
            if (r.isEmpty()) continue;
            shown = any ? platform::Rect::fromEdges(std::min(shown.left(), r.left()), std::min(shown.top(), r.top()),
                                                    std::max(shown.right(), r.right()), std::max(shown.bottom(), r.bottom()))
                        : r;
            any = true;
        }
    return shown;
}

// Every item of the world that can be held, tapped in its box in the upper row and in the lower row,
// names itself in a caption above its own box: over the band's edge for the upper row, in the gap
// between the rows for the lower one, so no caption covers the other row; and so in every language
// the game offers.
TEST(InventoryCaptions, EverySelectedItemIsNamedAboveItsOwnRowInEveryLanguage) {
    for (const std::string& language : testsupport::OfferedLanguages()) {
        SCOPED_TRACE(language);
        frontends::BootOptions options;
        options.startScene = "CUARTO_FACHADA_RUIN";
        options.language = language;
        auto booted = frontends::HeadlessDriver::create(options);
        ASSERT_TRUE(booted) << booted.reason();
        frontends::HeadlessDriver& d = *booted.value();
        d.runFrames(30);
        engine::Engine& e = roomtests::EngineOf(d);
        std::ostringstream out;
        frontends::ScriptRunner runner(d, out);
        // An item with an inventory sequence opens its menu on a tap instead of being selected; one
        // still unnamed has nothing to show (that each is named when held is checked elsewhere).
        std::vector<engine::Item*> held = roomtests::HoldableItems(e);
        std::erase_if(held, [](const engine::Item* item) { return item->InventoryFriend || item->Message().empty(); });
        ASSERT_GT(held.size(), 40u);
        engine::DisplayPtr popup = engine::ChildNamed(e.Root, "mcPopUp");
        ASSERT_NE(popup, nullptr);
        const auto boxArea = [&](int slot) {
            engine::DisplayPtr box = engine::ChildNamed(e.Root, "mcBox" + std::to_string(slot + 1));
            return engine::ChildNamed(box, "mcFondo")->getBounds(nullptr);
        };
        const double upperRowBottom = boxArea(0).bottom();
        const std::size_t boxes = 2 * RowBoxes;
        for (std::size_t first = 0; first < held.size(); first += boxes) {
            std::vector<engine::Item*> batch(held.begin() + first, held.begin() + std::min(held.size(), first + boxes));
            // Given again in the other order, each item moves to the other row.
            for (int pass = 0; pass < 2; ++pass) {
                e.Ui().DropAllInventoryItems();
                for (engine::Item* item : batch) e.Ui().AddInventoryItem(item, engine::Value::Unset(), engine::Value::Unset());
                std::reverse(batch.begin(), batch.end());
                d.runFrames(2);
                for (engine::Item* item : batch) {
                    SCOPED_TRACE(item->Name);
                    const int slot = static_cast<int>(item->BoxIndex.ToNumber());
                    auto tapped = runner.runText("tap " + item->Name + "\nframes 2\n", "select.txt");
                    ASSERT_TRUE(tapped) << tapped.reason();
                    ASSERT_TRUE(popup->visible()) << "no caption";
                    engine::DisplayPtr field = engine::ChildNamed(popup, "txtPopUp");
                    ASSERT_TRUE(field && field->asText());
                    EXPECT_EQ(field->asText()->text(), item->Message());
                    const platform::Rect caption = ShownBounds(*popup);
                    const platform::Rect box = boxArea(slot);
                    EXPECT_GE(caption.top(), 0);
                    if (slot >= RowBoxes) {
                        EXPECT_GE(caption.top(), upperRowBottom - 1) << "the caption covers the upper row";
                        const double middle = caption.top() + caption.height / 2;
                        EXPECT_LE(middle, box.top()) << "the caption stands in its own box, not in the gap above it";
                    } else {
                        EXPECT_LE(caption.bottom(), box.top() + 1) << "the caption covers its own box";
                    }
                    e.Ui().UnselectAllBoxes();
                    popup->setVisible(false);
                }
            }
        }
    }
}

}  // namespace
