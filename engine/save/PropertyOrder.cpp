/*
 * Lets a slot's records be read by field name even when the running build lists its fields in
 * another order. Each class keeps its present names, the names from the slot's order file, and a
 * map from present place to saved place. DeclareStateFieldNames has to run before the order file
 * is written or a map is built, and ReadPropertyOrder before BuildPropertyOrderMaps, because a map
 * is computed from both lists and does not follow later changes to them. UseIdentityMaps takes the
 * present names as the saved ones and needs no file.
 */
#include "engine/save/PropertyOrder.h"

#include "engine/model/Engine.h"
#include "engine/model/FieldTable.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Minigame.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SavedStates.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/model/Voice.h"
#include "engine/save/SaveText.h"

namespace engine {

// Tries each name at the shift of the last scanned match, then scans the whole saved list. With
// present A, B, C, D and saved A, C, D, the scan for B finds nothing and the offset stays 0; C is
// scanned to place 1, making the offset 2 - 1 = 1, so D is tried at 3 - 1 = 2 and fits at once. B
// keeps an empty entry.
OrderMap BuildPropertyOrderMap(const std::vector<std::string>& present, const std::vector<std::string>& saved) {
    OrderMap map(present.size());
    int offset = 0;
    for (int i = 0; i < static_cast<int>(present.size()); ++i) {
        const int j = i - offset;
        if (j >= 0 && j < static_cast<int>(saved.size()) && saved[j] == present[i]) {
            map[i] = j;
            continue;
        }
        for (int k = 0; k < static_cast<int>(saved.size()); ++k) {
            if (saved[k] == present[i]) {
                map[i] = k;
                offset = i - k;
                break;
            }
        }
    }
    return map;
}

PropertyOrders::PropertyOrders() {
    // The keys stand in SavedClass order, as the same index picks the key here and the class in Of
    // and ClassOfKey.
    static constexpr const char* keys[SavedClassCount] = {
        "ENGINE", "INVENTARIO", "ITEM", "SORT_RULE", "FRIEND", "SCENE", "MOVIE_CHARACTER", "VOICE",
        "DIALOG", "GESTURE", "TASK", "MINI_GAME", "SCENE_GROUP", "BLOCK_ADMIN", "BLOCK"};
    for (int c = 0; c < SavedClassCount; ++c) classes_[c].Key = keys[c];
}

void PropertyOrders::DeclareStateFieldNames() {
    Of(SavedClass::Engine).Present = Engine::SavedFields().Names();
    Of(SavedClass::Inventario).Present = InventarioFields::SavedFields().Names();
    Of(SavedClass::Item).Present = Item::SavedFields().Names();
    Of(SavedClass::SortRule).Present = SortRule::SavedFields().Names();
    Of(SavedClass::Friend).Present = Friend::SavedFields().Names();
    Of(SavedClass::Scene).Present = Scene::SavedFields().Names();
    Of(SavedClass::MovieCharacter).Present = MovieCharacter::SavedFields().Names();
    Of(SavedClass::Voice).Present = Voice::SavedFields().Names();
    Of(SavedClass::Dialog).Present = Dialog::SavedFields().Names();
    Of(SavedClass::Gesture).Present = Gesture::SavedFields().Names();
    Of(SavedClass::Task).Present = Task::SavedFields().Names();
    Of(SavedClass::Minigame).Present = Minigame::SavedFields().Names();
    Of(SavedClass::SceneGroup).Present = SceneGroup::SavedFields().Names();
    Of(SavedClass::BlockAdmin).Present = BlockAdminFields::SavedFields().Names();
    Of(SavedClass::Block).Present = BlockFields::SavedFields().Names();
}

std::string PropertyOrders::OrderFileText() const {
    std::string out;
    for (const ClassOrder& c : classes_) {
        out += c.Key + "@";
        // The bar goes before every name but the first, so a class without names still writes its
        // key, as in "ENGINE@#".
        for (std::size_t n = 0; n < c.Present.size(); ++n) {
            if (n) out += "|";
            out += c.Present[n];
        }
        out += "#";
    }
    return out;
}

void PropertyOrders::WritePropertyOrder(Engine& engine,
                                        const std::function<void(const std::string&, const std::string&)>& write) const {
    if (engine.PropertyOrderWritten) return;
    write(FileName, OrderFileText());
    // Set after the write, so a write that throws leaves the flag down and a later call tries
    // again.
    engine.PropertyOrderWritten = true;
}

std::optional<SavedClass> PropertyOrders::ClassOfKey(const std::string& key) const {
    for (int c = 0; c < SavedClassCount; ++c)
        if (classes_[c].Key == key) return static_cast<SavedClass>(c);
    return std::nullopt;
}

void PropertyOrders::ReadPropertyOrder(const std::string& text) {
    // Cleared for all classes first: one the file leaves out then maps to nothing instead of
    // keeping names from an earlier load.
    for (ClassOrder& c : classes_) c.Saved.clear();
    for (const std::string& piece : SplitText(text, "#")) {
        const std::size_t at = piece.find('@');
        if (at == std::string::npos) continue;
        const std::optional<SavedClass> c = ClassOfKey(piece.substr(0, at));
        if (!c) continue;
        const std::string names = piece.substr(at + 1);
        Of(*c).Saved = names.empty() ? std::vector<std::string>{} : SplitText(names, "|");
    }
}

void PropertyOrders::BuildPropertyOrderMaps() {
    for (ClassOrder& c : classes_) c.Map = BuildPropertyOrderMap(c.Present, c.Saved);
}

void PropertyOrders::UseIdentityMaps() {
    for (ClassOrder& c : classes_) {
        c.Saved = c.Present;
        c.Map = BuildPropertyOrderMap(c.Present, c.Saved);
    }
}

}  // namespace engine
