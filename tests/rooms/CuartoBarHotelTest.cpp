#include <gtest/gtest.h>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"
#include "ShippedGame.h"

namespace {

class BarCatch : public roomtests::ScriptedGame, public ::testing::Test {};

// The bar's catch has no turn of its own for a hero outside both its floor zones: he stays where he
// stands, and the catch still goes on to the monster at the door, the lose screen and the reset.
TEST_F(BarCatch, AHeroOutsideBothZonesStaysAndIsStillCaught) {
    Start("CUARTO_BAR_HOTEL", "mcVukoRobot");
    Play("wait idle\n");
    engine::Scene* bar = E().FindScene("CUARTO_BAR_HOTEL");
    ASSERT_NE(bar, nullptr);
    for (const char* zone : {"mcTerrenoAbajoBar", "mcTerrenoDerechaBar"}) {
        auto clip = bar->Clip->getChildByName(zone);
        ASSERT_NE(clip, nullptr) << zone;
        clip->setX(clip->x() + 2000);
    }
    const auto hero = E().FindItem("VUKO_ROBOT_CUARTO_BAR_HOTEL")->mc;
    const double x = hero->x(), y = hero->y();
    Play(R"(set flag ACTIVO_TIEMPO_1_BREA
set flag ACTIVA_TIMER_BREA
wait until flag PIERDE_BREA_2 true within 300
assert visible mcCuartoBarHotel.mcFlechaAbajo false
wait until visible mcCuartoBarHotel.mcBrea true within 5
assert at BREA_CUARTO_BAR_HOTEL mcCuartoBarHotel.mcGuiaEntraPuertaDerechaBar
)");
    EXPECT_EQ(hero->x(), x);
    EXPECT_EQ(hero->y(), y);
    Play(R"(wait idle
assert frame mcPerdiste Brea2
assert flag PIERDE_BREA_2 false
assert flag ACTIVO_TIEMPO_1_BREA false
assert visible mcCuartoBarHotel.mcFlechaAbajo true
assert at VUKO_ROBOT_CUARTO_BAR_HOTEL mcCuartoBarHotel.mcGuiaReinicioBar
)");
}

}  // namespace
