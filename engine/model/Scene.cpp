/*
 * Runs one room: it records the clip's file state, keeps the 1-based item lists, switches and
 * poses characters, and handles music and view state. The constructor measures the clip before
 * anything in it is hidden, and later calls rely on those measurements. Character changes go
 * through SelectCharacter, which updates the walk grid, the active flags and, for the engine's
 * current scene, the engine-wide restrictions. Music and restrictions live on the engine and are
 * shared by all scenes, so several methods first compare this scene with curScene. The Scene holds
 * plain pointers to items and does not delete them.
 */
#include "engine/model/Scene.h"

#include <cmath>
#include <set>
#include <utility>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Task.h"
#include "engine/model/Voice.h"
#include "platform/display/Clip.h"
#include "platform/services/SoundSystem.h"

namespace engine {

namespace {

// Only a property holding the bool true counts; an unset one or one of another type reads as
// false.
bool PreservesEvents(const platform::DisplayObject& child) {
    const platform::PropValue& v = child.props().get("PreserveEvents");
    return std::holds_alternative<bool>(v) && std::get<bool>(v);
}

// Mirrored means a negative horizontal scale.
void SetMirrored(platform::Clip& clip, bool mirrored) {
    // The size is taken without its sign, so repeated calls do not flip the clip back: at a scale
    // of -0.8, true keeps -0.8 and false gives 0.8.
    double size = std::fabs(clip.scaleX());
    clip.setScaleX(mirrored ? -size : size);
}

}  // namespace

Scene::Scene(Engine& engine, std::string id, ClipPtr clip, std::string ambientalSound, double ambientVolume)
    : Name(std::move(id)),
      Clip(std::move(clip)),
      AmbientalSound(std::move(ambientalSound)),
      AmbientVolume(ambientVolume),
      engine_(&engine) {
    // A scene may have no clip; it then keeps its names, its sound and the default view values,
    // and most clip methods return at once.
    if (!Clip) return;
    engine.Links(Clip).Scene = this;
    DisableClipMouse();
    InitialX = CurrentX = Clip->x();
    InitialY = CurrentY = Clip->y();
    InitialScaleX = CurrentXScale = Clip->scaleX();
    InitialScaleY = CurrentYScale = Clip->scaleY();
    // Recorded before the proximity lines are hidden below, so ShownInFile still reports them as
    // the file had them.
    for (const DisplayPtr& child : Clip->children()) {
        FileChildren.push_back(child.get());
        FileChildShown.push_back(child->visible());
    }
    const platform::Rect box = Clip->boxInParent();  // walks the whole room once
    InitialWidth = box.width;
    InitialHeight = box.height;
    if (DisplayPtr range = ChildNamed(Clip, "mcWalkRange")) WalkRange = range->getBounds(Clip.get());
    // The bottom line decides whether the scene has proximity lines; a front line alone is ignored
    // and stays as it is.
    if (ClipPtr bottom = ChildClip(Clip, "mcProximityLineBottom")) {
        HasProximityLines = true;
        ProximityLineBottom = bottom;
        ProximityLineFront = ChildClip(Clip, "mcProximityLineFront");
        ProximityLineBottom->setVisible(false);
        if (ProximityLineFront) ProximityLineFront->setVisible(false);
    }
}

int Scene::FilePlace(const platform::DisplayObject& child) const {
    // Children are matched by address, not by name, so two children with the same name keep
    // separate places.
    for (std::size_t n = 0; n < FileChildren.size(); ++n)
        if (FileChildren[n] == &child) return static_cast<int>(n);
    return -1;
}

bool Scene::ShownInFile(const platform::DisplayObject& child) const {
    const int place = FilePlace(child);
    return place < 0 ? child.visible() : FileChildShown[place];
}

// ---- Items

void Scene::AddItem(Item* item) {
    // The count is raised first, so the first item lands at place 1 and the count is also the last
    // valid place. Whether the item is a group item is settled here, once: an mcBlock that goes or
    // comes later does not change the list.
    Items.Put(++nItems, item);
    if (item->mc && ChildNamed(item->mc, "mcBlock")) GroupItems.Put(++nGroupItems, item);
}

// Items without a clip are passed over even when their id matches, unlike in FindItem. With
// byIdOnly, or with a null clip, only ids are compared; otherwise an equal clip name is enough.
bool Scene::IsItemDeclared(const ClipPtr& clip, const std::string& id, bool byIdOnly) const {
    for (int n = 1; n <= nItems; ++n) {
        const Item* item = Items[n];
        if (!item->mc) continue;
        if (item->Name == id) return true;
        if (!byIdOnly && clip && item->mc->name() == clip->name()) return true;
    }
    return false;
}

Item* Scene::FindItem(const std::string& id) const {
    for (int n = 1; n <= nItems; ++n)
        if (Items[n]->Name == id) return Items[n];
    return nullptr;
}

Item* Scene::FindItemByClipName(const std::string& name) const {
    for (int n = 1; n <= nItems; ++n)
        if (Items[n]->mc && Items[n]->mc->name() == name) return Items[n];
    return nullptr;
}

ClipPtr Scene::FindClip(const std::string& path) const {
    // No root fallback: only what lies inside this scene's clip counts.
    auto found = std::dynamic_pointer_cast<platform::Clip>(eval(Clip, path, nullptr));
    // A clip with an empty name counts as not found.
    return found && !found->name().empty() ? found : nullptr;
}

// The first item with a given Name keeps its place; a later one of the same name is dropped.
void Scene::AddUniqueItem(Item* item) {
    for (int n = 1; n <= nConditionalItems; ++n)
        if (ConditionalItems[n]->Name == item->Name) return;
    ConditionalItems.Put(++nConditionalItems, item);
}

// Starts from an empty list, so it can be called again after items are added. Items of Tipo "T"
// and items without an mcGraph child are left out.
void Scene::CollectGraphItems() {
    GraphItems.Clear();
    nGraphItems = 0;
    // Most items draw: room for all at once instead of growing the list step by step.
    if (nItems > 0) GraphItems.Reserve(nItems);
    for (int n = 1; n <= nItems; ++n) {
        Item* item = Items[n];
        if (item->mc && item->Tipo != "T" && ChildNamed(item->mc, "mcGraph")) GraphItems.Put(++nGraphItems, item);
    }
}

int Scene::UpdateGraphRects() {
    for (int n = 1; n <= nGraphItems; ++n) {
        Item* item = GraphItems[n];
        // Checked again because the list dates from the last CollectGraphItems and a clip may have
        // changed since. On -2 the items before this one already have their new rects, those after
        // it do not.
        if (!item->mc || !ChildNamed(item->mc, "mcGraph")) {
            engine_->TraceLog("scene " + Name + ": item " + item->Name + " has no mcGraph");
            return -2;
        }
        item->UpdateGraphRect();
    }
    return 0;
}

// ---- Characters

void Scene::SelectCharacter(const std::string& id, bool keepPosition, bool refreshTerrain, bool skipRestrictions) {
    bool current = engine_->curScene == this;
    // The id is already selected: no footprint is stamped and no active flag changes. The
    // character is only brought to this scene, unless keepPosition is set, and its restrictions
    // are applied again.
    if (CurCharacter.IsText(id)) {
        if (!keepPosition && CurCharacterItem && CurCharacterItem->mc)
            engine_->MoveCharacterToScene(CurCharacterItem->mc->name(), this);
        if (!skipRestrictions && current) ApplyCharacterRestrictions();
        return;
    }
    Item* next = engine_->FindItem(id);
    // An unknown id leaves the present character selected.
    if (!next) return;
    if (refreshTerrain) engine_->Scenery().StampItemOnWalkGrid(this, next, false, true);
    next->RemoveMouseEvents(false);

    if (Item* previous = CurCharacterItem) {
        if (!previous->MouseClickBlocked && previous->MenuFriend) previous->AddMouseEvents(false);
        if (previous->mc) {
            // A character without a MovieCharacter counts as elsewhere. CurCharacterItem still
            // holds the previous character at this point, so when this scene is the current one
            // shownCharacter is true and the clip is not hidden here.
            bool elsewhere = !previous->MovieCharacter || previous->MovieCharacter->CurrentScene != this;
            Scene* shown = engine_->curScene;
            bool shownCharacter = shown && shown->CurCharacterItem == previous;
            if (elsewhere && !shownCharacter) previous->mc->setVisible(false);
            // Must follow the hiding above, since the stamp is given the clip's visibility as it
            // stands now.
            if (!previous->AlwaysWalkable)
                engine_->Scenery().StampItemOnWalkGrid(this, previous, previous->mc->visible(), true);
        }
        // Cleared before the new character's flag is set, so an item that is both previous and
        // next ends up active.
        previous->ActiveCharacter = false;
    }
    CurCharacter = id;
    CurCharacterItem = next;
    Personaje = next->mc;
    next->ActiveCharacter = true;
    if (!skipRestrictions && current) ApplyCharacterRestrictions();
}

void Scene::ReleaseCharacter() {
    if (Item* item = CurCharacterItem) {
        item->ActiveCharacter = false;
        // A character whose MovieCharacter is in this scene stays visible after it is released.
        if (item->mc && (!item->MovieCharacter || item->MovieCharacter->CurrentScene != this))
            item->mc->setVisible(false);
    }
    CurCharacter = Value();
    CurCharacterItem = nullptr;
    Personaje = nullptr;
}

// Replaces the engine's blocks and item lists with those of the current character. Outside the
// character mouse mode, or without a MovieCharacter, the engine keeps what it has. SelectCharacter
// calls this only when the scene is the current one.
void Scene::ApplyCharacterRestrictions() {
    Engine& e = *engine_;
    if (!e.MouseStateCharacterMode || !CurCharacterItem || !CurCharacterItem->MovieCharacter) return;
    const MovieCharacter& c = *CurCharacterItem->MovieCharacter;
    e.WalkBlocked = c.WalkBlocked;
    e.MenuSceneBlocked = c.MenuSceneBlocked;
    e.InventoryBlocked = c.InventoryBlocked;
    e.EnabledMenuItems = c.EnabledMenuItems;
    e.DraggableItems = c.EnabledInventoryItems;
    e.DisabledMenuItems = c.DisabledMenuItems;
    e.NotDraggableItems = c.DisabledInventoryItems;
    e.SceneDragBlocked = c.SceneDragBlocked;
    e.EnabledSceneDragItems = c.EnabledSceneDragItems;
    e.DisabledSceneDragItems = c.DisabledSceneDragItems;
    e.InventoryDragBlocked = c.InventoryDragBlocked;
    e.EnabledInventoryDragItems = c.EnabledInventoryDragItems;
    e.DisabledInventoryDragItems = c.DisabledInventoryDragItems;
    // Comes last, when the engine's flags and lists are already those of the new character.
    if (e.InventoryBlocked) {
        e.Ui().FinishInventoryMenuTask();
        e.Ui().CheckDraggedItem();
    }
}

// Turns a direction into a frame label, jumps the clip to it and refreshes what depends on the
// pose. With "LEFT", prefix "Stand", a DrawnFacing of "RIGHT" and two-sided lateral art, the label
// is "Stand_Lateral_I" and the clip is mirrored; a WalkAlias "X" makes it "Stand_Lateral_I@X".
void Scene::StandCharacter(const Value& direction, Item* item, bool force, const std::string& prefix, Task* task) {
    Engine& e = *engine_;
    // Without an item, the clip is Personaje and the item CurCharacterItem. An item given without
    // a clip halts the engine rather than falling back to Personaje.
    ClipPtr clip = item ? item->mc : Personaje;
    if (!item) item = CurCharacterItem;
    if (!clip) {
        e.HaltEngine("scene " + Name + ": StandCharacter has no character clip" +
                     (item ? " (item " + item->Name + ")" : std::string()));
        return;
    }
    if (!item || (item->Frozen && !force)) return;

    std::string resolved = e.Storage().ResolveValue(direction, task, false).ToText();
    // The upper-case copy is for matching keywords; the text as resolved is kept for use as a
    // label.
    std::string keyword = UpperCase(resolved);
    MovieCharacter* character = e.FindMovieCharacter(clip->name());
    if (!character) return;

    const bool mirrored = clip->scaleX() < 0;
    const std::string drawn = character->DrawnFacing;
    const std::string otherSide = drawn == "LEFT" ? "RIGHT" : "LEFT";
    auto lateral = [&](const std::string& side) {
        if (character->SingleLateral) return prefix + "_Lateral";
        return prefix + (side == "LEFT" ? "_Lateral_I" : "_Lateral_D");
    };
    platform::PropertyBag& props = clip->props();
    std::string label;
    if (keyword == "LATERAL") {
        // LATERAL keeps the way the clip faces now: art drawn to the RIGHT and mirrored gives
        // LEFT.
        std::string side = mirrored ? otherSide : drawn;
        label = lateral(side);
        props.set("LastOrientation", side);
        props.set("LastWalkMode", std::string("LATERAL"));
    } else if (keyword == "FRONT" || keyword == "BACK") {
        label = prefix + (keyword == "FRONT" ? "_Front" : "_Back");
        if (!character->KeepFlip) SetMirrored(*clip, false);
        props.set("LastOrientation", keyword);
        props.set("LastWalkMode", keyword);
    } else if (keyword == "LEFT" || keyword == "RIGHT") {
        label = lateral(keyword);
        // The lateral art faces DrawnFacing; the other side is its mirror image.
        SetMirrored(*clip, keyword != drawn);
        props.set("LastOrientation", keyword);
        props.set("LastWalkMode", std::string("LATERAL"));
    } else if (!resolved.empty()) {
        // Any other text is itself the frame label; scale and last orientation stay as they are.
        label = resolved;
    } else {
        label = prefix + "_Lateral";
        character->LastWalkMode = "LATERAL";
    }
    if (!character->WalkAlias.empty()) label += "@" + character->WalkAlias;
    // A label the clip lacks, alias included, shows frame 1; the label without the alias is not
    // tried.
    if (!clip->gotoAndStop(label)) clip->gotoAndStop(1);

    e.Links(clip).IsPlaying = false;
    if (DisplayPtr panel = ChildNamed(clip, "mcPanel"); panel && panel->visible()) panel->setVisible(false);
    if (!e.DialogTask)
        if (ClipPtr head = ChildClip(clip, "mcCabeza")) {
            // An expression locked on the item wins over the clip's Expresion property, which
            // PlaceCharacter sets. While a dialogue task runs the head is left alone.
            std::string expression = item->LockedExpresion;
            if (expression.empty()) {
                const platform::PropValue& v = props.get("Expresion");
                if (std::holds_alternative<std::string>(v)) expression = std::get<std::string>(v);
            }
            if (!expression.empty()) head->gotoAndStop(expression);  // a missing label is ignored
        }
    if (character->nConditionalParts > 0) e.ReevaluateTriggers("STAND_CHARACTER", false, nullptr, character);
    // Cleared only for the character the player sees as current; posing another one leaves the
    // walk mode alone.
    if (e.curScene && e.curScene->CurCharacterItem == item) e.curWalkMode = "";
    item->UpdateGraphRect();
    if (character->CurItem && character->CurItem->mc) e.Scenery().ProcessProximity(character->CurItem->mc, false);
    e.CheckVisibilityEnterFrame = true;
}

void Scene::PlaceCharacter(const std::string& id, const std::string& expression, const std::string& facing,
                           const ClipPtr& marker, const std::string& mirror) {
    Engine& e = *engine_;
    Item* item = e.FindItem(id);
    if (!item || !item->mc) {
        e.HaltEngine("scene " + Name + ": character item " + id + (item ? " has no clip" : " is not declared"));
        return;
    }
    ClipPtr clip = item->mc;
    // Stored before StandCharacter runs, which reads the property back to set the head.
    clip->props().set("Expresion", expression);
    if (ClipPtr head = ChildClip(clip, "mcCabeza")) head->gotoAndStop(expression);

    if (!item->StartScene) {
        clip->setVisible(false);
    } else {
        if (marker) {
            clip->setX(marker->x());
            clip->setY(marker->y());
        }
        StandCharacter(facing.empty() ? Value("FRONT") : Value(facing), item);
        // Has to follow StandCharacter, which sets the scale's sign itself for most directions. An
        // empty mirror keeps that result, and any text other than "POSITIVE" mirrors the clip.
        if (!mirror.empty()) SetMirrored(*clip, mirror != "POSITIVE");
    }
    if (item->StartCharacter) item->BlocksWalk = false;

    ClipPtr graph = ChildClip(clip, "mcGraph");
    // Without touch mode the whole mcGraph is hidden. With it, mcGraph.mcGraphJuego is required
    // and is made transparent, not hidden.
    if (!e.TouchMode) {
        if (graph) graph->setVisible(false);
    } else {
        ClipPtr touch = graph ? ChildClip(graph, "mcGraphJuego") : nullptr;
        if (!touch) {
            e.HaltEngine("scene " + Name + ": character item " + id + " has no " +
                         (graph ? "mcGraph.mcGraphJuego" : "mcGraph") + " for touch mode");
            return;
        }
        touch->setAlpha(0);
    }
    if (DisplayPtr block = ChildNamed(clip, "mcBlock")) block->setVisible(false);
    item->HideRoleClips();
}

// ---- Showing and music

void Scene::StartScene(bool playAmbient) {
    if (Clip) {
        if (MaxDepth && Clip->parent()) Clip->parent()->bringToTop(Clip.get());
        Clip->setVisible(true);
    }
    if (playAmbient) PlaySceneMusic();
}

// An empty name means the scene's own AmbientalSound; if that is empty too, whatever plays goes
// on. PrevAmbSound holds the last music asked for, so asking for it again without force restarts
// nothing. With keep, newly taken music becomes the scene's own.
void Scene::PlaySceneMusic(const std::string& name, bool keep, bool force) {
    Engine& e = *engine_;
    e.PendingItemName = "";
    std::string music = name.empty() ? AmbientalSound : name;
    if (music.empty()) return;

    // The old channel is stopped first, so two pieces do not overlap. With music off the channel
    // stays null, yet PlayingSceneMusic is set, so StopSceneMusic still has something to clear.
    auto restart = [&](bool evenWithMusicOff) {
        if (e.AmbSoundChannel) {
            e.AmbSoundChannel->stop();
            e.AmbSoundChannel = nullptr;
        }
        if (e.MusicOn || evenWithMusicOff)
            e.AmbSoundChannel = e.AppShell().PlaySound(music, 9999, nullptr, Value(), false, nullptr);
        e.PlayingSceneMusic = true;
    };
    if (!e.PrevAmbSound.empty()) {
        if (e.PrevAmbSound != music || force) {
            // During StartSceneSwitch the name is remembered but nothing starts. With music off,
            // the sound is still played if it is found as a registered object.
            if (!e.StartSceneSwitch) restart(!e.MusicOn && e.AppShell().FindRegisteredObject(music));
            e.PrevAmbSound = music;
            if (keep) AmbientalSound = music;
        }
    } else {
        e.AppShell().StopAllSounds();
        e.PrevAmbSound = music;
        if (!e.StartSceneSwitch) restart(false);
        if (keep) AmbientalSound = music;
    }
    // The volume is that of the engine's current scene, which need not be this one.
    if (e.AmbSoundChannel && e.curScene && e.AmbSoundChannel->volume() != e.curScene->AmbientVolume)
        e.AmbSoundChannel->setVolume(e.curScene->AmbientVolume);
}

void Scene::StopSceneMusic() {
    Engine& e = *engine_;
    // Only the current scene can stop the music, so this has to be called before curScene moves
    // on. PrevAmbSound is kept, so starting the same music afterwards takes force.
    if (e.curScene != this || !e.PlayingSceneMusic) return;
    if (e.AmbSoundChannel) {
        e.AmbSoundChannel->stop();
        e.AmbSoundChannel = nullptr;
    }
    e.PlayingSceneMusic = false;
}

void Scene::SaveViewState() {
    if (!Clip) return;
    // Pointer input goes off even for a parked scene; RestoreViewState turns it on again.
    SetPointerInput(*Clip, false);
    // A parked scene keeps the view it is shown with: saving the parking place would show it there.
    if (Clip->y() != engine_->ParkedSceneY) {
        CurrentY = Clip->y();
        CurrentX = Clip->x();
        CurrentXScale = Clip->scaleX();
        CurrentYScale = Clip->scaleY();
    }
    NewVersionSube = engine_->NewVersion;
}

void Scene::RestoreViewState() {
    if (!Clip) return;
    // Also brings a parked scene back, since the saved values are never the parking place's.
    Clip->setY(CurrentY);
    Clip->setX(CurrentX);
    Clip->setScaleX(CurrentXScale);
    Clip->setScaleY(CurrentYScale);
    NewVersionSube = engine_->NewVersion;
    SetPointerInput(*Clip, true);
}

// ---- Triggers, voices, clip input

void Scene::ReevaluateTriggers(const std::string&, Item* item) {
    // With an item, only that item is refreshed; without one, all those gathered by AddUniqueItem
    // are.
    if (item) {
        if (item->nConditionalParts > 0) item->RefreshConditionalParts();
        return;
    }
    for (int n = 1; n <= nConditionalItems; ++n) ConditionalItems[n]->RefreshConditionalParts();
}

void Scene::ProcessVoices() {
    for (int n = 1; n <= nItems; ++n)
        if (Items[n]->Voice) Items[n]->Voice->Process();
}

void Scene::DisableClipMouse() {
    if (!Clip) return;
    // Looks at direct children only. Clips marked PreserveEvents are skipped here, and
    // EnablePreservedClips turns on exactly those.
    for (const DisplayPtr& child : Clip->children())
        if (child->asClip() && !PreservesEvents(*child)) SetPointerInput(*child, false);
}

void Scene::EnablePreservedClips() {
    if (!Clip) return;
    for (const DisplayPtr& child : Clip->children())
        if (child->asClip() && PreservesEvents(*child)) SetPointerInput(*child, true);
}

// ---- Test aids

int Scene::CheckDuplicateShapes() const {
    if (!Clip) return 0;
    std::set<std::pair<double, double>> seen;
    int result = 0;
    const auto& children = Clip->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if ((*it)->kind() != platform::DisplayKind::Shape) continue;
        // Shapes are compared by size alone, rounded up, not by position: widths 10.2 and 10.9 at
        // height 5 both give (5, 11), so the result is -1.
        auto key = std::make_pair(std::ceil((*it)->height()), std::ceil((*it)->width()));
        if (!seen.insert(key).second) result = -1;
    }
    return result;
}

void Scene::ToggleAuxGraphs() {
    for (int n = 1; n <= nItems; ++n) {
        Item* item = Items[n];
        if (!item->mc || item->mc->name().find("mcAux") == std::string::npos) continue;
        // An alpha of 0 becomes 0.2 and any other value becomes 0.
        if (ClipPtr graph = ChildClip(item->mc, "mcGraph")) graph->setAlpha(graph->alpha() == 0 ? 0.2 : 0);
    }
}

void Scene::ToggleHitCharZones() {
    for (int n = 1; n <= nItems; ++n) {
        Item* item = Items[n];
        if (item->Tipo != "D") continue;
        for (Friend* f : item->Friends)
            for (Task* t : f->Tasks) {
                // The type is tested first, so Check() is called only on CheckEvent tasks.
                if (t->Type != TaskType::CheckEvent || t->SubType != "HIT_CHAR") continue;
                if (DisplayPtr zone = ChildNamed(Clip, t->Check().HitClipName)) zone->setAlpha(zone->alpha() == 0 ? 1 : 0);
            }
    }
}

const FieldTable<Scene>& Scene::SavedFields() {
    static const FieldTable<Scene> table = [] {
        FieldTable<Scene> t;
        using S = Scene;
        // The view is saved through CurrentX, CurrentY and the two scales, which SaveViewState
        // fills; the clip's own position is not read here. The Initial values, the item lists and
        // the grids have no entry.
        t.Add("Mapped", &S::Mapped)
            .Add("nVisibleChars", &S::nVisibleChars)
            .Add("MaxDepth", &S::MaxDepth)
            .Add("AmbientalSound", &S::AmbientalSound)
            .Add("mcBlockWalk", &S::mcBlockWalk)
            .Add("CurrentY", &S::CurrentY)
            .Add("CurrentX", &S::CurrentX)
            .Add("CurrentXScale", &S::CurrentXScale)
            .Add("CurrentYScale", &S::CurrentYScale)
            .Add("InZoom", &S::InZoom)
            .Add("CurCharacterItem", &S::CurCharacterItem)
            .Add("Personaje", &S::Personaje)
            .Add("nCols", &S::nCols)
            .Add("nRows", &S::nRows)
            .Add("CurCharacter", &S::CurCharacter)
            .Add("PrevCharacter", &S::PrevCharacter)
            .Add("NewVersionSube", &S::NewVersionSube)
            .Add("TunedSorted", &S::TunedSorted);
        return t;
    }();
    return table;
}

}  // namespace engine
