#include "engine/model/TaskTypes.h"

#include <string_view>
#include <unordered_set>

namespace engine {

bool IsKnownTaskType(const std::string& type) {
    // Hashed views: every task made at the tap is checked here.
    static const std::unordered_set<std::string_view> known = {
        "WALK", "DIALOG", "SCREEN", "PANEL", "MOVE", "INVENTORY", "ACTION", "MOVIE", "ITEM", "MODIFY_SELF_FRIEND",
        "DUMMY", "SCENE", "MENUSCENE", "MENU_INVENTORY", "SOUND", "DELAY", "CONDITIONAL", "EXPRESION",
        "MOUSE_STATE", "POSITION", "FINISH_GAME", "JUMP_FRIEND", "CHECK_EVENT", "INV_DRAG", "WATCH", "SORT_RULE",
        "FUNCTION", "CHECKTASK_ENABLE", "ALIGN", "XFILESTEXT", "FREEZE", "ITEM_RESTRICTION", "ZOOM", "CHARACTER",
        "DESTROY_EVENTS", "DISABLE_EVENTS", "ENABLE_EVENTS", "CHARACTER_POSITION", "PROXIMITY", "VISIBILITY", "VAR",
        "POOL", "SCORE_TIMER", "TEST_MODE", "FREE_FLOW", "FINISH_MAIN_FLOW", "DATA", "MASK", "SHOW_AD",
        "REQUEST_AD", "MAP", "LUNCHER", "DISFRAZ", "WAIT_FOR_ACTION", "LINK_YOUTUBE", "FRAME_RATE", "PAUSE_GAME",
        "SETUP_BUTTON", "HINT_BUTTON", "ASHPINE_SHOW_MASK", "ADD_PREVIOUS_HINT_ACTIONS", "SHOW_VISIBILITY_LOG",
        "DYNAMIC_TEXT", "EXIT_APPLICATION", "WRITE_LOG",
        // The engine's placeholder task; never started or completed.
        "DUMMY_TASK"};
    return known.count(std::string_view(type)) != 0;
}

bool IsKnownSoundSubtype(const std::string& subtype) {
    return subtype == "ASINCRONO" || subtype == "SCENE_VOLUME" || subtype == "STOP" || subtype == "SINCRONO";
}

}  // namespace engine
