#include "engine/model/TaskTypes.h"

#include <array>
#include <deque>
#include <functional>
#include <mutex>
#include <stdexcept>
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

constexpr std::size_t kKnownCount = std::size(kKnownTypes);

// The known names, made once, and for each length the places of the names that long.
struct KnownNames {
    // Made in place: the lists point into `names`.
    KnownNames() {
        for (std::size_t n = 0; n < kKnownCount; ++n) {
            names[n] = kKnownTypes[n];
            byLength[names[n].size()].push_back(&names[n]);
        }
    }
    KnownNames(const KnownNames&) = delete;
    KnownNames& operator=(const KnownNames&) = delete;

    std::array<std::string, kKnownCount> names;
    std::array<std::vector<const std::string*>, kLongestType + 1> byLength;
    std::string none;
};

const KnownNames& KnownTable() {
    static const KnownNames known;
    return known;
}
}  // namespace

const std::string* TaskTypeName::Find(std::string_view name) {
    const KnownNames& known = KnownTable();
    if (name.empty()) return &known.none;
    // Every task made at the tap names its type here: a lookup reads only the few names as long as
    // the type, and the first letter turns most of those away before a compare.
    if (name.size() <= kLongestType)
        for (const std::string* entry : known.byLength[name.size()])
            if (entry->front() == name.front() && std::string_view(*entry) == name) return entry;
    // A type outside the table: a declaration error, rare, kept for the process as tasks hold it.
    static std::mutex guard;
    static std::deque<std::string> others;
    const std::lock_guard<std::mutex> lock(guard);
    for (const std::string& other : others)
        if (other == name) return &other;
    return &others.emplace_back(name);
}

bool TaskTypeName::Known() const {
    const auto& names = KnownTable().names;
    return std::less_equal<>()(names.data(), name_) && std::less<>()(name_, names.data() + names.size());
}

void TaskMode::Unknown(std::string_view name) {
    throw std::invalid_argument("unknown task mode \"" + std::string(name) + "\"");
}

bool IsKnownSoundSubtype(const std::string& subtype) {
    return subtype == "ASINCRONO" || subtype == "SCENE_VOLUME" || subtype == "STOP" || subtype == "SINCRONO";
}

}  // namespace engine
