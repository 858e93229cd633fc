/*
 * Begins a headless game in CUARTO_FACHADA_RUIN and checks the items its start gives the player
 * against one fixed table: owner room, clip, names and the place of the picture in the inventory.
 * Both game tests walk that table, each with a driver of its own, so neither sees what the other
 * did to the inventory. The last test starts no game and only compares the order of two room
 * lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameTables.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "platform/display/Clip.h"
#include "rooms/Rooms.h"
#include "ShippedGame.h"

namespace {

using roomtests::EngineOf;
using roomtests::StartIn;

// The items the ruin facade's start hands over, each declared by the room that owns it.
struct StartItem {
    const char* Id;
    const char* Owner;
    const char* Clip;
    const char* Spanish;
    const char* English;
};
const std::vector<StartItem>& RuinStartItems() {
    static const std::vector<StartItem> items = {
        {"MANO_MECANICA_INV", "CUARTO_MUTANTE", "mcManoMecanicaInv", "Una mano mecánica", "A mechanical hand"},
        {"CHIP_ROBOT_INV", "CUARTO_BANO_ABUELA", "mcChipRobotInv", "Un chip de robot", "A robot chip"},
        {"SKATE_INV", "CUARTO_FACHADA_ABUELA", "mcSkateInv", "Un skateboard", "A skateboard"},
        {"CABLE_CONEJO_INV", "CUARTO_OSO", "mcCableConejoInv", "Un cable eléctrico con conectores",
         "An electrical cable with connectors"},
        {"BATERIA_CONEJO_INV", "CUARTO_CAZADORES", "mcBateriaConejoInv", "Una batería", "A battery"},
        {"GATO_INV", "CUARTO_OSO", "mcGatoInv", "Un gato", "A cat"},
        {"GANADORA_GATO_INV", "CUARTO_PREVIO_JEFT", "mcGanadoraGatoInv", "Quintara Morvane y su gatita Olsterby",
         "Quintara Morvane and her cat Olsterby"},
        // Declared unnamed; the start names it as the birds hand it over.
        {"CETRO_RAYO_INV", "CUARTO_PAJAROS", "mcCetroRayoInv", "El Cetro del Rayo", "The Scepter of Lightning"},
        {"GLOBO_INV", "CUARTO_DESARROLLADORES", "mcGloboInv", "Un globo", "A balloon"},
        {"CUERDA_CORTA_INV", "CUARTO_SLENDERMAN", "mcCuerdaCortaInv", "Una soga corta", "A short rope"},
        {"PARARRAYOS_INV", "CUARTO_HOMBRE_NEGOCIOS", "mcPararrayosInv", "Un pararrayos", "A lightning rod"},
        {"IMAN_ELEC_INV", "CUARTO_HOMBRE_NEGOCIOS", "mcImanElecInv", "Un electroimán", "An electromagnet"},
        {"PELOTA_PLAYA_INV", "CUARTO_FACHADA_REY_CERDO", "mcPelotaPlayaInv", "Una pelota de playa", "A beach ball"},
        {"CABLE_INV", "CUARTO_FACHADA_REY_CERDO", "mcCableInv", "Un cable eléctrico", "An electric cable"},
        {"HELIO_INV", "CUARTO_REY_CERDO", "mcHelioInv", "Helio", "Helium"},
    };
    return items;
}

TEST(RuinStart, AGameBegunAtTheFacadeHasEveryStartItemDeclaredByItsOwnerRoom) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    // The message is evaluated only when the assertion fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    // Keeps a row from being dropped unnoticed, which would merely shorten the loop below. A new
    // start item needs both a row and a new count here.
    ASSERT_EQ(RuinStartItems().size(), 15u);
    for (const StartItem& want : RuinStartItems()) {
        SCOPED_TRACE(want.Id);
        engine::Item* item = e.FindItem(want.Id);
        // The ASSERT checks guard pointers used further down and end the whole test, so later rows
        // go unchecked. The EXPECT checks let the loop carry on to the next item.
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->Scene, nullptr);
        // An item keeps the room that declared it as its scene, although the game began elsewhere:
        // MANO_MECANICA_INV must still say CUARTO_MUTANTE.
        EXPECT_EQ(item->Scene->Name, want.Owner);
        EXPECT_EQ(item->Tipo, "W");
        ASSERT_NE(item->mc, nullptr);
        EXPECT_EQ(item->mc->name(), want.Clip);
        // Without an "Inventory" frame the start's hand-over would add nothing.
        EXPECT_GT(item->mc->frameOfLabel("Inventory"), 0);
        EXPECT_EQ(item->Messages[1], want.Spanish);
        if (std::string(want.Spanish).empty()) {
            EXPECT_EQ(item->Message(), "");
        } else {
            EXPECT_EQ(item->nMessages, 7);
            EXPECT_EQ(item->Messages[2], want.English);
            // Messages are counted from 1, Spanish first and English second, so the loop runs up
            // to and including nMessages.
            for (int n = 1; n <= item->nMessages; ++n) EXPECT_FALSE(item->Messages[n].empty()) << "language " << n;
        }
        EXPECT_TRUE(item->InInventory) << "the facade's start hands it over";
    }
}

// Each picture is drawn inside its inventory box, not over the room beside it.
TEST(RuinStart, EachStartItemsPictureLiesInItsInventoryBox) {
    auto d = StartIn("CUARTO_FACHADA_RUIN");
    ASSERT_TRUE(d && d->game());
    engine::Engine& e = EngineOf(*d);
    // The box check needs each item in the inventory with its clip made, so the items are added
    // and two frames run before anything is measured.
    for (const StartItem& want : RuinStartItems())
        e.Ui().AddInventoryItem(e.FindItem(want.Id), engine::Value::Unset(), engine::Value::Unset());
    d->runFrames(2);
    ASSERT_TRUE(e.HaltReasons().empty()) << e.HaltReasons().front();
    for (const StartItem& want : RuinStartItems()) roomtests::ExpectPictureInsideItsBox(*e.FindItem(want.Id));
}

// The loader runs the builders in the room table's order; the lint runs them in the shipped list's.
TEST(RuinStart, TheShippedRoomsFollowTheRoomTable) {
    std::vector<std::string> table;
    for (const engine::RoomRow& row : game::Tables().Rooms) table.push_back(row.Id);
    std::size_t at = 0;
    for (const rooms::RoomEntry& room : rooms::ShippedRooms()) {
        // The search goes on from just after the last match and never back. With a table A, B, C,
        // the shipped list A, C matches at 0 and 2 and passes, while C, A looks for A from 3 and
        // fails. Table rooms may be skipped, but a shipped room can't match the same row twice.
        std::size_t found = at;
        while (found < table.size() && table[found] != room.SceneId) ++found;
        ASSERT_LT(found, table.size()) << room.SceneId << " is out of the room table's order";
        at = found + 1;
    }
}

}  // namespace
