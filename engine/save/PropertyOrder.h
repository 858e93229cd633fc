#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The fifteen saved classes, in the order the slot's order file lists them.
enum class SavedClass {
    Engine,
    Inventario,
    Item,
    SortRule,
    Friend,
    Scene,
    MovieCharacter,
    Voice,
    Dialog,
    Gesture,
    Task,
    Minigame,
    SceneGroup,
    BlockAdmin,
    Block,
};
inline constexpr int SavedClassCount = 15;

// For each place of the present order, the place in the saved order holding the same name.
using OrderMap = std::vector<std::optional<int>>;

// Entry i: where the saved order holds present name i, found with a sliding offset so that agreeing
// orders cost one comparison a name.
OrderMap BuildPropertyOrderMap(const std::vector<std::string>& present, const std::vector<std::string>& saved);

// One class's three lists.
struct ClassOrder {
    std::string Key;                   // "ENGINE", "ITEM", …
    std::vector<std::string> Present;  // the running build's saved field names
    std::vector<std::string> Saved;    // as the slot being loaded lists them
    OrderMap Map;
};

// The property orders of all saved classes. The present orders come from the records' field tables.
class PropertyOrders {
public:
    static constexpr const char* FileName = "class_properties_order.txt";

    PropertyOrders();

    // Fills every present order from the field tables; calling it again gives the same lists.
    void DeclareStateFieldNames();
    // Key "@" names joined by "|" "#", for every class in order.
    std::string OrderFileText() const;
    // Writes the order file once per run through `write(name, text)` and sets PropertyOrderWritten.
    void WritePropertyOrder(Engine& engine, const std::function<void(const std::string&, const std::string&)>& write) const;
    // Fills the saved orders from the slot's order file ("" when absent). Unknown keys are skipped.
    void ReadPropertyOrder(const std::string& text);
    void BuildPropertyOrderMaps();

    const ClassOrder& Of(SavedClass c) const { return classes_[static_cast<int>(c)]; }
    ClassOrder& Of(SavedClass c) { return classes_[static_cast<int>(c)]; }
    // The class of a key, or nothing.
    std::optional<SavedClass> ClassOfKey(const std::string& key) const;
    // A map of identity, for a slot written by this build.
    void UseIdentityMaps();

private:
    std::array<ClassOrder, SavedClassCount> classes_;
};

}  // namespace engine
