// The engine's half of the room builder interface: scenes, items, characters, save hooks, the
// title music and the loading screen.
#include "engine/model/Engine.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "engine/model/ClipPath.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SaveHook.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

using Role = RoleChildren::Role;
// Role children that follow the drawing's frame (mcSombra too; mcFondo and mcGraphTouch do not).
constexpr Role kSyncedRoles[] = {Role::Drag, Role::Front, Role::Base, Role::Target, Role::Panel, Role::Roll, Role::Sombra};
// Sombra is missing because AddItem hides it only in test mode or on request, and Fondo because
// AddItem makes it transparent instead.
constexpr Role kHiddenRoles[] = {Role::Base, Role::Front, Role::Target, Role::Drag, Role::Panel, Role::Roll, Role::Sincro};

std::string RoomName(const Scene* scene) { return scene ? scene->Name : std::string("(no current room)"); }

}  // namespace

// Turns an id into joined capitalized parts: "OLD_HOUSE_2B" becomes "OldHouse2b". Underscores only
// mark where a part starts, so leading or doubled ones leave no trace.
std::string Engine::ToCamelCase(const std::string& text) {
    // One walk of the text: each scene's clip and builder names pass here while the loader runs.
    std::string out;
    out.reserve(text.size());
    bool partStart = true;
    for (char c : text) {
        if (c == '_') {
            partStart = true;
            continue;
        }
        // Lowering comes first, so the next line can raise a part's first letter whatever its case
        // was. Only ASCII letters change; other bytes are copied as they are.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (partStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        out += c;
        // Any copied character ends the part start, a digit too, which is why the B of "2B" stays
        // small.
        partStart = false;
    }
    return out;
}

// The clip of scene "OLD_HOUSE" is therefore expected under the name "mcOldHouse".
std::string Engine::SceneClipName(const std::string& id) { return "mc" + ToCamelCase(id); }

DisplayPtr Engine::eval(const DisplayPtr& scope, const std::string& path, bool) const {
    return engine::eval(scope, path, Root);
}

// ---- Scenes

Scene* Engine::CreateScene(const std::string& id, const ClipPtr& clip, const std::string& ambientSound, double fourth) {
    // The refusals come before any change to the clip or to curScene, so a refused scene leaves
    // both as they were. This test has to be first, as the later ones read the clip.
    if (!clip) {
        TraceLog("REFUSED: scene " + id + " of the room table has no clip");
        return nullptr;
    }
    if (clip->totalFrames() > 1) {
        HaltEngine("scene " + id + ": its clip " + clip->name() + " has " + std::to_string(clip->totalFrames()) +
                   " frames; a scene clip has one");
        return nullptr;
    }
    if (FindScene(id)) {
        TraceLog("REFUSED: scene " + id + " of the room table is already registered");
        return nullptr;
    }
    // The save keeps the state of a room's clips by name; a misnamed one would be lost.
    for (const std::string& name : MisnamedRoomClips(clip))
        RaiseDeclarationError("scene " + id + ": the clip \"" + name + "\" directly in " + clip->name() +
                              " is not named mc, btn or mov, so its state cannot be saved");
    clip->setVisible(false);
    // Outside test mode the walk range is made transparent, not hidden, so its visible flag stays
    // as it was.
    if (!DebugView.TestMode)
        if (DisplayPtr range = ChildNamed(clip, "mcWalkRange")) range->setAlpha(0);
    // The second line is looked for only when the first exists.
    if (DisplayPtr line1 = ChildNamed(clip, "mcProximityLine1")) {
        line1->setVisible(false);
        if (DisplayPtr line2 = ChildNamed(clip, "mcProximityLine2")) line2->setVisible(false);
    }
    auto created = std::make_unique<Scene>(*this, id, clip, ambientSound, fourth);
    if (Ashpine) created->EntryCheckEnabled = false;
    if (Ashpine) created->RestoreChildOrder = false;
    Scene* scene = created.get();
    // Set before the AddItem call below, which takes the new item's room from curScene.
    curScene = scene;
    // The "ANY" item is made once, with the first scene that gets this far, and belongs to that
    // scene.
    if (!AnyItemAdded) {
        AddItem(ClipPtr(), "ANY", "A");
        AnyItemAdded = true;
    }
    scene->HideWalkBlockers();
    return RegisterScene(std::move(created));
}

// Compares clip names, not scene ids, and gives the earliest registered match; scenes without a
// clip are passed over.
Scene* Engine::FindSceneByClip(const std::string& name) const {
    for (int n = 1; n <= nScenes; ++n)
        if (Scenes[n]->Clip && Scenes[n]->Clip->name() == name) return Scenes[n];
    return nullptr;
}

// ---- Items

void Engine::CreateDummyRecords() {
    // Kept so that the room being built is current again once the dummy item exists.
    Scene* scene = curScene;
    curScene = nullptr;  // the dummy item belongs to no room
    DummyItem = AddItem(ClipPtr(), "DUMMY_VIRTUAL_ITEM", "", std::string(""));
    curScene = scene;
    // The sequence hangs on the dummy item and the task on the sequence, so the three must be made
    // in this order.
    DummySequence = DummyItem->AddSequence("DUMMY_VIRTUAL_FRIEND", "", "");
    DummyTask = DummySequence->AddAction("DUMMY_TASK", "DUMMY_TASK", "", Value(""), "");
}

Item* Engine::AddItem(const std::string& clipName, const std::string& id, const std::string& kind,
                      const std::optional<std::string>& text, bool show) {
    ClipPtr clip;
    // With an empty name or no current room the clip stays null, and the item is registered as one
    // without a clip.
    if (!clipName.empty() && curScene) clip = ChildClip(curScene->Clip, clipName);
    return AddItem(clip, id, kind, text, show);
}

Item* Engine::AddItem(const ClipPtr& clip, const std::string& id, const std::string& kind,
                      const std::optional<std::string>& text, bool show) {
    // Each room can have its own start item: "STARTGAME" in room "HALL" becomes "STARTGAME_HALL".
    // The test comes before upper-casing, so only that exact spelling gets the room name.
    std::string name = UpperCase(id == "STARTGAME" ? "STARTGAME_" + (curScene ? curScene->Name : std::string()) : id);

    // Items without a clip skip this check, so an id repeated without a clip is not refused here.
    if (clip) {
        // The first registered item with a clip that has this id, or this clip's name in this room.
        const int sameId = declaredItems_.FirstWithId(*this, name);
        const int sameClipName = declaredItems_.FirstWithClip(*this, curScene, clip->name());
        // A negative place means no match. With sameId 7 and sameClipName 4 the earlier place 4 is
        // taken and the clip is blamed; with sameId -1 the clip's place is used alone.
        const int first = sameId < 0 ? sameClipName : sameClipName < 0 ? sameId : std::min(sameId, sameClipName);
        if (first > 0) {
            const Item* other = Items[first];
            const bool sameClip = first == sameClipName;
            RefuseDeclaration("item " + name + " in room " + RoomName(curScene) + ": " +
                              (sameClip ? "its clip " + clip->name() + " already belongs to item " + other->Name
                                        : "the id is already declared in room " + RoomName(other->Scene)));
            // The caller still gets an item to work on, so the builder can go on declaring. It has
            // no clip, is kept in inertItems_ and is never passed to RegisterItem, so it takes no
            // registered place.
            auto inert = std::make_unique<Item>(*this, ClipPtr(), name, kind);
            inert->Scene = curScene;
            inert->Inert = true;
            inertItems_.push_back(std::move(inert));
            return inertItems_.back().get();
        }
    }

    // The clip's role children, walked once for the item's making and the hiding below.
    RoleChildren roles(clip);
    auto created = std::make_unique<Item>(*this, clip, std::move(name), kind, roles);
    Item* item = created.get();
    item->Scene = curScene;
    if (text) {
        item->nMessages = 1;
        item->Messages.Put(1, *text);
    }
    RegisterItem(std::move(created));
    if (curScene) {
        // A later "M" or "I" item in the same room replaces the earlier link.
        if (kind == "M") curScene->LinkedItem = item;
        if (kind == "I") curScene->InventoryItem = item;
    }
    // Kind "T" keeps its children as drawn, and gets neither the ParentItem link nor the frame
    // sync below.
    if (clip && kind != "T") {
        const auto& found = roles.Found();
        for (Role role : kHiddenRoles)
            if (found[role]) found[role]->setVisible(false);
        if (const DisplayPtr& background = roles[Role::Fondo]) background->setAlpha(0);
        if (DebugView.TestMode || show) {
            if (const DisplayPtr& shadow = roles[Role::Sombra]) shadow->setVisible(false);
            if (const DisplayPtr& front = roles[Role::Front]) front->setAlpha(1);
        }
        // Must precede SyncRoleClips, which finds the item through this link.
        Links(clip).ParentItem = item;
        SyncRoleClips(clip, roles);
    }
    return item;
}

Item* Engine::FindItem(const std::string& id, bool, Task* task) {
    // These two names need no task and follow the current room's character.
    if (id == "CURRENT_CHARACTER" || id == "MAIN") return curScene ? curScene->CurCharacterItem : nullptr;
    // The target and drag names have a meaning only inside a task that belongs to a sequence;
    // otherwise they are looked up like other ids.
    if (task && task->OwnerFriend) {
        if (id == "TARGET" || id == "TARGET_ITEM") return task->OwnerFriend->TargetItem;
        if (id == "DRAGGED_ITEM") return task->OwnerFriend->DragItem;
    }
    const Value value = Storage().ResolveValue(Value(id), task, false);
    // Read in place when it is a text: every sequence's name passes here when the loader links them.
    const std::string converted = value.IsText() ? std::string() : value.ToText();
    // Refers to one of the two locals above, so both must live as long as it is read.
    const std::string& resolved = value.IsText() ? value.Text() : converted;
    // Numbers (and the empty text) are never item ids.
    if (!std::isnan(TextNumber(resolved))) return nullptr;
    int place = Storage().ItemIndexOf(resolved);
    // Places run from 1 to nItems; anything outside means that no such item is registered.
    if (place < 1 || place > nItems) return nullptr;
    return Items[place];
}

void Engine::SyncRoleClips(const ClipPtr& clip) {
    if (!clip) return;
    RoleChildren roles(clip);
    SyncRoleClips(clip, roles);
}

void Engine::SyncRoleClips(const ClipPtr& clip, RoleChildren& roles) {
    const ClipLinks* links = FindLinks(clip);
    // ParentItem is preferred here, while MoveCharacterToScene prefers Parent; the two orders
    // differ when a clip has both links.
    Item* item = links ? (links->ParentItem ? links->ParentItem : links->Parent) : nullptr;
    // A character's own clip sets the frame, other clips follow their Graph child. Without a
    // source nothing is synced and the fronts are not scanned either.
    ClipPtr source = item && item->IsCharacter ? clip : roles.Clip(Role::Graph);
    if (!source) return;
    // All found before any frame changes, as a frame change could move the children.
    DisplayPtr synced[std::size(kSyncedRoles)];
    const auto& found = roles.Found();
    for (std::size_t k = 0; k < std::size(kSyncedRoles); ++k) synced[k] = found[kSyncedRoles[k]];
    // Roles that are absent or are not clips arrive as null, which SyncClipFrame skips.
    for (const DisplayPtr& child : synced) SyncClipFrame(AsClip(child), source);
    if (!item) return;
    // The Front child already found can be reused only if it came from the item's own clip; for
    // another clip the item has to look for itself.
    if (item->mc == clip)
        item->ScanFronts(roles.Clip(Role::Front));
    else
        item->ScanFronts();
}

void Engine::SyncClipFrame(const ClipPtr& child, const ClipPtr& source) {
    if (!child || !source) return;
    // With the source on frame 5, a child of 8 frames goes to 5, while one of 3 frames stays where
    // it is, as do single-frame children.
    if (child->totalFrames() > 1 && child->totalFrames() >= source->currentFrame())
        child->gotoAndStop(source->currentFrame());
}

// ---- Refused declarations

void Engine::RefuseDeclaration(const std::string& reason) {
    // The trace is written in every build; the declaration error comes only in a test build, so
    // elsewhere the caller carries on with an inert record.
    TraceLog("REFUSED: " + reason);
    if (IsTestBuild()) RaiseDeclarationError(reason);
}

// Gives the caller a sequence it can keep filling. It is marked Inert and owned by inertFriends_,
// apart from the registered sequences.
Friend* Engine::MakeInertSequence(const std::string& name) {
    auto inert = std::make_unique<Friend>(*this, UpperCase(name));
    inert->Inert = true;
    inertFriends_.push_back(std::move(inert));
    return inertFriends_.back().get();
}


// ---- Characters

void Engine::AttachCharacter(Item& item) {
    if (!item.mc) return;
    // Items in different rooms whose clips share an instance name get the same record, so a new
    // one is made only for the first of them.
    MovieCharacter* character = FindMovieCharacter(item.mc->name());
    if (!character) {
        ownedCharacters_.push_back(std::make_unique<MovieCharacter>(*this, item.mc->name()));
        character = ownedCharacters_.back().get();
        // Counted before Put, so places and Ids start at 1 and FindMovieCharacter can read every
        // place up to CharacterCount.
        ++CharacterCount;
        MovieCharacters.Put(CharacterCount, character);
        character->Id = CharacterCount;
        CharacterIdList += character->MovieName + "|";
    }
    item.MovieCharacter = character;
}

MovieCharacter* Engine::FindMovieCharacter(const std::string& name) const {
    for (int n = 1; n <= CharacterCount; ++n)
        if (MovieCharacters[n]->MovieName == name) return MovieCharacters[n];
    return nullptr;
}

void Engine::MoveCharacterToScene(const std::string& name, Scene* scene, bool group) {
    // An empty or unknown name is ignored silently; a missing scene or clip is traced, and the
    // character then stays where it was.
    if (name.empty()) return;
    MovieCharacter* character = FindMovieCharacter(name);
    if (!character) return;
    // The visible counts move only once the move is known to succeed (MovieCharacter::EnterScene).
    if (!scene) {
        TraceLog("MoveCharacterToScene: no scene for " + name + "; it stays in " + RoomName(character->CurrentScene));
        return;
    }
    ClipPtr clip = scene->FindClip(name);
    if (!clip) {
        TraceLog("MoveCharacterToScene: scene " + scene->Name + " has no clip " + name + "; it stays in " +
                 RoomName(character->CurrentScene));
        return;
    }
    const ClipLinks* links = FindLinks(clip);
    // May be null when the clip has no item; the move still takes place and CurItem becomes null.
    Item* item = links ? (links->Parent ? links->Parent : links->ParentItem) : nullptr;
    character->EnterScene(*scene, item, clip);
    if (item) item->MovieCharacter = character;
    if (group)
        if (SceneGroup* owner = FindGroupOfCharacterScene(*this, name, scene->Name)) owner->SetCurrentScene(scene->Name);
}

// ---- Save hooks

SaveHook* Engine::RegisterSaveHook(const std::string& name) {
    // A second hook of the same name halts the engine, makes the whole display transparent and
    // returns null, leaving the first hook registered.
    if (FindSaveHook(name)) {
        HaltEngine("save hook " + name + " is registered twice");
        if (Root) Root->setAlpha(0);
        return nullptr;
    }
    ownedSaveHooks_.push_back(std::make_unique<SaveHook>(name));
    SaveHooks.Put(++nSaveHooks, ownedSaveHooks_.back().get());
    return ownedSaveHooks_.back().get();
}

// Returns the 1-based place of the hook; an empty optional, not 0, means that there is none.
std::optional<int> Engine::FindSaveHook(const std::string& name) const {
    for (int n = 1; n <= nSaveHooks; ++n)
        if (SaveHooks[n]->Name == name) return n;
    return std::nullopt;
}

// ---- Title music and loading screen

void Engine::StartTitleMusic() {
    // StopTitleMusic leaves this flag set, so a later call does nothing until other code clears
    // it.
    if (TitleMusicStarted) return;
    TitleMusicStarted = true;
    // Must come before PlaySound, or it would silence the title music as well.
    AppShell().StopAllSounds();
    if (MusicOn) TitleSound = AppShell().PlaySound(TitleMusicName, 9999999, nullptr, Value(), false, nullptr);
    TitleMusicPlaying = true;
}

void Engine::StopTitleMusic() {
    if (!TitleSound) return;
    TitleSound->stop();
    TitleSound = nullptr;
    TitleMusicPlaying = false;
}

void Engine::ShowSaveSetAsideNotice(const std::function<void(const ClipPtr&)>& inLanguage) {
    if (!SaveSetAside || !Root) return;
    // Cleared before the notice is looked up, so a missing clip is traced once and not on each
    // call. Without a Root the flag stays set for a later call.
    SaveSetAside = false;
    DisplayPtr notice = ChildNamed(Root, "mcSaveRefused");
    if (!notice) {
        TraceLog("MENU: no notice mcSaveRefused to say that the saved game was kept aside");
        return;
    }
    // The texts are put in the language before the notice is shown. A notice that is not a clip is
    // shown without that step.
    if (ClipPtr clip = std::dynamic_pointer_cast<platform::Clip>(notice); clip && inLanguage) inLanguage(clip);
    notice->setVisible(true);
}

void Engine::SetStageLoaderClip(ClipPtr clip) {
    // The previous loader clip is released but not hidden; passing null only drops it.
    stageLoaderClip_ = std::move(clip);
    if (stageLoaderClip_) stageLoaderClip_->setVisible(true);
}

}  // namespace engine
