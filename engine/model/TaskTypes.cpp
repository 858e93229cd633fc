#include "engine/model/TaskTypes.h"

#include <array>
#include <string_view>
#include <vector>

namespace engine {

namespace {
constexpr std::string_view kKnownTypes[] = {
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

constexpr std::size_t kLongestType = 32;
constexpr bool AllFit() {
    for (std::string_view name : kKnownTypes)
        if (name.size() > kLongestType) return false;
    return true;
}
static_assert(AllFit(), "a known type is longer than the table by length holds");
}  // namespace

bool IsKnownTaskType(const std::string& type) {
    // Every task made at the tap is checked here: the names are kept by length, so a check looks only
    // at the few names as long as the type, and hashes nothing.
    static const auto byLength = [] {
        std::array<std::vector<std::string_view>, kLongestType + 1> lists;
        for (std::string_view name : kKnownTypes) lists[name.size()].push_back(name);
        return lists;
    }();
    if (type.empty() || type.size() > kLongestType) return false;
    // The first letter turns most names of that length away before a compare.
    for (std::string_view name : byLength[type.size()])
        if (name.front() == type.front() && name == type) return true;
    return false;
}

bool IsKnownSoundSubtype(const std::string& subtype) {
    return subtype == "ASINCRONO" || subtype == "SCENE_VOLUME" || subtype == "STOP" || subtype == "SINCRONO";
}

}  // namespace engine
