/*
 * Builds scenes and items straight from the library's room clips. DeclareRoomsFromLibrary goes
 * through the rooms in walk-table order, puts each clip under the root, makes its scene and adds
 * the items found among its children, with ids from ItemIdFromClipName. It ends by completing the
 * engine's item index, and leaves curScene at the last room declared.
 */
#include "engine/scene/RoomScan.h"

#include <cctype>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Scene.h"
#include "engine/scene/WalkTables.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"

namespace engine {

// An underscore goes before a capital only after a small letter or a digit, so a row of capitals
// stays together: "mcPuerta2Norte" gives "PUERTA2_NORTE" and "mcABCasa" gives "ABCASA".
std::string ItemIdFromClipName(const std::string& clipName) {
    std::string name = clipName.rfind("mc", 0) == 0 ? clipName.substr(2) : clipName;
    std::string id;
    for (std::size_t n = 0; n < name.size(); ++n) {
        // The character functions are undefined for negative values, which a plain char may hold
        // for letters outside ASCII.
        const unsigned char c = static_cast<unsigned char>(name[n]);
        const bool wordStart = std::isupper(c) && n > 0 &&
                               (std::islower(static_cast<unsigned char>(name[n - 1])) ||
                                std::isdigit(static_cast<unsigned char>(name[n - 1])));
        if (wordStart) id += '_';
        id += static_cast<char>(std::toupper(c));
    }
    return id;
}

int DeclareRoomsFromLibrary(Engine& engine, const platform::ClipLibrary& library, const ClipPtr& root) {
    int declared = 0;
    for (const std::string& id : WalkTableRoomOrder()) {
        const std::string symbol = Engine::SceneClipName(id);
        if (!library.has(symbol)) continue;
        ClipPtr clip = library.instantiateClip(symbol);
        clip->setName(symbol);
        root->addChild(clip);
        Scene* scene = engine.CreateScene(id, clip);
        // A room whose scene is not made is left out of the count, though its clip is already
        // under the root.
        if (!scene) continue;
        ++declared;
        scene->CellWidth = scene->SlowWalk ? 4 : 7;
        scene->CellHeight = scene->SlowWalk ? 3 : 5;
        engine.curScene = scene;
        if (ClipPtr range = ChildClip(clip, "mcWalkRange"))
            engine.AddItem(range, UpperCase("Terreno" + Engine::ToCamelCase(id)), "T");
        for (const DisplayPtr& child : clip->children()) {
            // The walk range is left out here because it was added above as terrain.
            if (!child->asClip() || child->name() == "mcWalkRange" || child->name().rfind("mc", 0) != 0) continue;
            ClipPtr itemClip = std::static_pointer_cast<platform::Clip>(child);
            // Characters are placed by the character table at loading, not by the room.
            if (!ChildNamed(itemClip, "mcBase") || ChildNamed(itemClip, "mcBlock")) continue;
            engine.AddItem(itemClip, ItemIdFromClipName(child->name()), "W");
        }
    }
    // What the loader does after the room builders: FindItem reads this index. The index is built
    // in slices of the frame budget; each call adds at least one item.
    while (!engine.Storage().BuildItemIndexText()) {
    }
    return declared;
}

}  // namespace engine
