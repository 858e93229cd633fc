/*
 * Installs the game's subsystems into a fresh engine and checks what took the place of the
 * defaults: room tables, scenery, user interface and task handlers. The walk tables file is an
 * input of the installation, so the tests pass either the shipped file or a broken one written to
 * the temporary directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/model/Engine.h"
#include "engine/scene/ScenePresenter.h"
#include "engine/scene/WalkTables.h"
#include "engine/ui/UiService.h"
#include "game/GameTables.h"
#include "shell/GameServices.h"

namespace {

std::filesystem::path WriteTables(const std::string& name, const std::string& text) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the path is returned.
    std::ofstream(file) << text;
    return file;
}

TEST(InstallSubsystems, PutsTheGameSubsystemsInPlaceOfTheDefaults) {
    engine::Engine e;
    EXPECT_TRUE(e.Tables().Rooms.empty());
    ASSERT_TRUE(shell::InstallSubsystems(e, engine::ShippedWalkTablesPath()));
    // Compares addresses: the engine must refer to the game's own tables, not to an equal copy.
    EXPECT_EQ(&e.Tables(), &game::Tables());
    EXPECT_NE(dynamic_cast<engine::ScenePresenter*>(&e.Scenery()), nullptr);
    EXPECT_NE(dynamic_cast<engine::UiService*>(&e.Ui()), nullptr);
}

TEST(InstallSubsystems, EveryTaskTypeOfTheRoomsHasItsHandler) {
    engine::Engine e;
    ASSERT_TRUE(shell::InstallSubsystems(e, engine::ShippedWalkTablesPath()));
    // Each name is turned into its kind and looked up among the handlers; a failure prints the
    // type that has none.
    for (const char* type :
         {"WALK", "DIALOG", "SCREEN", "PANEL", "MOVE", "INVENTORY", "ACTION", "MOVIE", "ITEM", "MODIFY_SELF_FRIEND",
          "DUMMY", "SCENE", "MENUSCENE", "MENU_INVENTORY", "DELAY", "CONDITIONAL", "EXPRESION", "MOUSE_STATE",
          "POSITION", "FINISH_GAME", "JUMP_FRIEND", "CHECK_EVENT", "INV_DRAG", "WATCH", "SORT_RULE", "FUNCTION",
          "CHECKTASK_ENABLE", "ALIGN", "XFILESTEXT", "FREEZE", "ITEM_RESTRICTION", "ZOOM", "CHARACTER",
          "DESTROY_EVENTS", "DISABLE_EVENTS", "ENABLE_EVENTS", "CHARACTER_POSITION", "PROXIMITY", "VISIBILITY", "VAR",
          "POOL", "SCORE_TIMER", "TEST_MODE", "FREE_FLOW", "FINISH_MAIN_FLOW", "DATA", "MASK", "SHOW_AD",
          "REQUEST_AD", "MAP", "LUNCHER", "WAIT_FOR_ACTION", "LINK_YOUTUBE", "FRAME_RATE", "PAUSE_GAME",
          "SETUP_BUTTON", "HINT_BUTTON", "ASHPINE_SHOW_MASK", "ADD_PREVIOUS_HINT_ACTIONS", "DYNAMIC_TEXT",
          "EXIT_APPLICATION", "WRITE_LOG"})
        EXPECT_TRUE(e.Handlers().Has(engine::TaskTypeName(type).Kind())) << type;
}

TEST(InstallSubsystems, AnUnreadableTablesFileFailsWithItsReasonAndChangesNothing) {
    engine::Engine e;
    engine::ScenePresentation* before = &e.Scenery();
    // The list's bracket is left unclosed, which makes the file fail to load.
    std::filesystem::path bad = WriteTables("adventure_bad_walk_tables.txt", "AddTerrainMap('CUARTO_X',[1,2\n");
    platform::Status s = shell::InstallSubsystems(e, bad);
    EXPECT_FALSE(s);
    EXPECT_NE(s.reason().find("adventure_bad_walk_tables.txt"), std::string::npos) << s.reason();
    // A failed installation must leave no half-done state: the scenery is still the same object
    // and no Item handler was added.
    EXPECT_EQ(&e.Scenery(), before);
    EXPECT_FALSE(e.Handlers().Has(engine::TaskType::Item));
    std::filesystem::remove(bad);
}

}  // namespace
