#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "ShippedGame.h"

namespace {

using roomtests::EngineOf;
using roomtests::StartIn;

// The play room's delay item carries its sequences in the order other rooms and the chase rely on.
TEST(PlayRoom, TheDelayItemCarriesItsFiveSequencesInOrder) {
    auto d = StartIn("CUARTO_JUEGO_NINOS");
    ASSERT_TRUE(d && d->game());
    engine::Item* delay = EngineOf(*d).FindItem("DELAY_CUARTO_JUEGO_NINOS");
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->Tipo, "D");
    std::vector<std::string> names;
    for (const engine::Friend* sequence : delay->Friends) names.push_back(sequence->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"DELAY_CUARTO_JUEGO_NINOS_INTRO", "DELAY_CUARTO_JUEGO_NINOS_PONE_CHIP",
                                               "DELAY_CUARTO_JUEGO_NINOS_ESPALDA", "DELAY_ATRAPA_ROBOT", "TIMER_ROBOT"}));
}

// Behind the robot only the close-up's close button takes a tap and only its slot a drop; the floor
// takes none and the inventory stays usable.
TEST(PlayRoom, GoingBehindTheRobotRestrictsInputToTheCloseUp) {
    auto d = StartIn("CUARTO_JUEGO_NINOS");
    ASSERT_TRUE(d && d->game());
    engine::Item* delay = EngineOf(*d).FindItem("DELAY_CUARTO_JUEGO_NINOS");
    ASSERT_NE(delay, nullptr);
    engine::Friend* back = nullptr;
    for (engine::Friend* sequence : delay->Friends)
        if (sequence->Name == "DELAY_CUARTO_JUEGO_NINOS_ESPALDA") back = sequence;
    ASSERT_NE(back, nullptr);
    const engine::Task* restrict = back->FindAction("BLOQUEA_MOUSE");
    ASSERT_NE(restrict, nullptr);
    EXPECT_EQ(restrict->Type.Text(), "MOUSE_STATE");
    EXPECT_EQ(restrict->SubType, "DISABLED");
    EXPECT_TRUE(restrict->WalkBlocked);
    EXPECT_TRUE(restrict->MenuSceneBlocked);
    EXPECT_EQ(restrict->Check().EnabledMenuItems, "BOTON_CIERRA");
    EXPECT_EQ(restrict->Check().DisabledMenuItems, "");
    EXPECT_FALSE(restrict->InventoryBlocked);
    EXPECT_TRUE(restrict->SceneDragBlocked);
    EXPECT_EQ(restrict->Check().EnabledSceneDragItems, "AUX_PONE_CHIP");
    EXPECT_EQ(restrict->Check().DisabledSceneDragItems, "");
    EXPECT_FALSE(restrict->InventoryDragBlocked);
}

}  // namespace
