#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "ShippedGame.h"

namespace {

class RabbitRoomEnding : public roomtests::ScriptedGame, public ::testing::Test {
protected:
    engine::Task& Laser() {
        engine::Item* delay = E().FindItem("DELAY_CUARTO_CONEJO");
        engine::Friend* ending = delay ? delay->FindSequence("DELAY_CUARTO_CONEJO_GANA") : nullptr;
        engine::Task* laser = ending ? ending->FindAction("SONIDO_TRANSFORMA") : nullptr;
        if (!laser) throw std::runtime_error("the ending has no laser sound");
        return *laser;
    }
    double Alpha(const char* item) { return E().FindItem(item)->mc->alpha(); }
};

// The chase on, the snare built, the battery in: the moment the rabbit burns out the snare's remains
// show their end frames and fade, to the transforming laser over the room's music; each is hidden
// once faded.
TEST_F(RabbitRoomEnding, TheSnareFadesToTheTransformingLaser) {
    Start("CUARTO_CONEJO");
    Play(R"(wait idle
set flag ACTIVO_TIEMPO_1_ROBOT
give SKATE_INV
give CABLE_CONEJO_INV
give BATERIA_CONEJO_INV
use SKATE_INV on AUX_PONE_SKATE
wait idle
use CABLE_CONEJO_INV on AUX_PONE_CABLE
wait idle
use BATERIA_CONEJO_INV on AUX_PONE_BATERIA
wait until frame mcCuartoConejo.mcConejo.mcGraph SaleElectrocuta
)");
    EXPECT_FALSE(Laser().Other().PlayingSound);
    Play("wait until visible mcCuartoConejo.mcConejo false within 300\n");
    EXPECT_TRUE(Laser().Other().PlayingSound);
    EXPECT_EQ(Laser().Other().PlayingSoundID, "laser_transforma_transforms");
    EXPECT_EQ(Laser().Other().SoundLoops, 1);
    EXPECT_TRUE(E().PlayingSceneMusic);
    for (const char* item : {"SKATE_CONEJO", "CABLE_CONEJO"}) {
        SCOPED_TRACE(item);
        EXPECT_TRUE(E().FindItem(item)->mc->visible());
        EXPECT_GT(Alpha(item), 0.8);
    }
    Play("frames 5\n");
    for (const char* item : {"SKATE_CONEJO", "CABLE_CONEJO"}) {
        SCOPED_TRACE(item);
        EXPECT_GT(Alpha(item), 0.2);
        EXPECT_LT(Alpha(item), 0.8);
    }
    Play("wait until visible mcCuartoConejo.mcSkateConejo false within 10\n");
    EXPECT_FALSE(E().FindItem("CABLE_CONEJO")->mc->visible());
}

// The rabbit is drawn alone, standing and in every move it makes: nothing hangs below its feet (its
// clip's point), as a box from the monitor down to the floor did.
TEST(RabbitRoomDrawing, EachOfTheRabbitsMovesDrawsTheRabbitAlone) {
    auto d = roomtests::StartIn("CUARTO_CONEJO");
    ASSERT_TRUE(d && d->game());
    engine::Item* rabbit = roomtests::EngineOf(*d).FindItem("CONEJO");
    ASSERT_TRUE(rabbit && rabbit->mc);
    platform::ClipPtr drawing = engine::ChildClip(rabbit->mc, "mcGraph");
    ASSERT_NE(drawing, nullptr);
    for (const char* move : {"Normal", "Sale", "SaleEmpujaRobot", "SaleEmpujaRobot2", "AtrapaVuko", "AtrapaVuko2",
                             "JalaVuko", "SaleElectrocuta"}) {
        ASSERT_TRUE(drawing->gotoAndStop(move)) << move;
        EXPECT_LE(drawing->getBounds(drawing.get()).bottom(), 0.5) << move;
    }
}

}  // namespace
