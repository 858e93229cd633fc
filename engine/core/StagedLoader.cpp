// The staged loader: 19 stages, the long ones cut into units of one scene or one item, every frame
// doing work until the shared frame budget is spent.

#include "engine/core/StagedLoader.h"

#include <cctype>
#include <chrono>

#include "engine/core/RoomTable.h"
#include "engine/model/Builder.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Only indexes from 1 on are changed, so "KITCHEN_ROOM" gives "Kitchen_room" with its underscore
// kept, and an empty id stays empty. The cast to unsigned char matters because std::tolower is
// undefined for negative char values.
std::string LowerAfterFirst(const std::string& id) {
    std::string out = id;
    for (std::size_t n = 1; n < out.size(); ++n) out[n] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[n])));
    return out;
}


}  // namespace

// The order of the tests decides mixed ids. "_ROOM" past the first character wins over a "CUARTO_"
// further in, so "OLD_ROOM_CUARTO_A" is lower-cased to "SF_Old_room_cuarto_aTasks" and not
// camel-cased. Only an id that starts with "CUARTO_", or contains it without such a "_ROOM", goes
// through ToCamelCase. The result must match a registry name or a RootOperations key exactly, or
// stage 2 halts.
std::string BuilderClassName(const std::string& sceneId) {
    std::string name;
    std::size_t room = sceneId.find("_ROOM");
    if (room != std::string::npos && room > 0 && !StartsWith(sceneId, "CUARTO_"))
        name = LowerAfterFirst(sceneId);
    else if (sceneId.find("CUARTO_") != std::string::npos)
        name = Engine::ToCamelCase(sceneId);
    else
        name = LowerAfterFirst(sceneId);
    return "SF_" + name + "Tasks";
}

// Both arguments are kept as references, so the engine and the registry must outlive the loader.
StagedLoader::StagedLoader(Engine& engine, const RoomBuilderRegistry& builders) : engine_(engine), builders_(builders) {}

// Units count from 1, and a ResumeIndex that is no number or is below 1 also means a start at 1.
// All sliced stages share this one index, so it must be back at 1 before the next of them begins;
// a leftover 13 would make that stage skip its first twelve units.
int StagedLoader::FirstUnit() const {
    const Value& index = engine_.ResumeIndex;
    return index.IsNumber() && index.Number() >= 1 ? static_cast<int>(index.Number()) : 1;
}

void StagedLoader::Unit(int stage, int index) {
    if (RecordUnits) Units.emplace_back(stage, index);
}

// Each stage runs when LoaderStage names it; a completed stage moves LoaderStage on, so the next
// test in the same call matches the following stage. "Check" stages return when the budget is
// spent; the others go straight on. A halt detaches the main loop, so returning is enough.
void StagedLoader::RunLoaderStages() {
    Engine& e = engine_;
    ++Frames;
    e.StartSlice();
    using Clock = std::chrono::steady_clock;
    auto started = Clock::now();
    int stage = e.LoaderStage;
    // Charges the time since the last call to the remembered stage, then restarts the clock for
    // the current one. In complete() LoaderStage has already moved on, but `stage` still holds the
    // old number: going from 5 to 6, the time lands in StageMs[5] and only then does `stage`
    // become 6. The range test keeps the index inside the 21 entries.
    auto account = [&] {
        auto now = Clock::now();
        if (stage >= 1 && stage <= 20) StageMs[stage] += std::chrono::duration<double, std::milli>(now - started).count();
        started = now;
        stage = e.LoaderStage;
    };
    auto complete = [&] {
        ++e.LoaderStage;
        account();
    };
    // Completes the stage; true when the frame's budget is spent and the loader must return.
    auto completeAndCheck = [&] {
        complete();
        return e.FrameBudgetSpent();
    };
    // Runs the accounting on every way out, so a slice cut short by the budget or a halt is still
    // timed. The stored lambda refers to `started` and `stage`; being declared after them, this
    // object is destroyed first, while both still exist.
    struct Finally {
        std::function<void()> f;
        ~Finally() { f(); }
    } accountAtExit{account};

    if (e.LoaderStage == 1) {
        if (e.IsTestBuild() && Settings.IsWindows) e.AppShell().SetFrameRate(350);
        DeclareRooms(e);
        if (e.GameOver) return;
        e.ResumeIndex = 1;
        e.Scenery().SetRootVolume(0);
        // Scenes exist only from here on: give each its group's name once.
        AssignAllSceneGroups(e);
        complete();
    }
    if (e.LoaderStage == 2) {
        if (!RunRoomBuilders()) return;
        e.ResumeIndex = 1;
        // The index text and its places are reset as stage 2 completes, not on entry to stage 3,
        // because stage 3 is entered again each frame until BuildItemIndexText returns true.
        e.ItemIndexText = "|";
        e.ItemIndexPlaces.Clear();
        complete();
    }
    if (e.LoaderStage == 3) {
        if (!e.Storage().BuildItemIndexText()) return;
        e.ResumeIndex = 1;
        complete();
    }
    if (e.LoaderStage == 4) {
        if (!e.LinkCombinationsPass()) return;
        e.ResumeIndex = 1;
        complete();
    }
    if (e.LoaderStage == 5) {
        // This pass puts ResumeIndex back to 1 itself, as do those of stages 10 and 17, so no
        // reset follows the call.
        if (!RecordInitialFrames()) return;
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 6) {
        CollectTaskScenes();
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 7) {
        DeclareCharacters(e);
        ApplyStartOverride();
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 8) {
        PlaceStartCharacters(e, Settings);
        if (e.GameOver) return;
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 9) {
        LinkCharacterItems(e);
        if (e.GameOver) return;
        // Stage 10 is sliced and reads its first unit from this index.
        e.ResumeIndex = 1;
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 10) {
        if (!PrepareSceneGrids()) return;
        complete();
    }
    if (e.LoaderStage == 11) {
        e.Scenery().DeclareWalkGrids();
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 12) {
        if (e.PrecomputeAllowed) e.Scenery().DeclareFootprints();
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 13) {
        // A false result leaves LoaderStage at 13, so the lookup is tried again in the next frame.
        if (!SelectStartScene()) return;
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 14) {
        e.ApplyStartDisguises();
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 15) {
        e.RegisterInventoryBoxes();
        e.ResumeIndex = 1;
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 16) {
        if (!e.PrepareTaskWaitsPass()) return;
        e.ResumeIndex = 1;
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 17) {
        int result = PrepareSequences();
        if (result != 1) return;  // 0: budget spent; -2: the engine was stopped
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 18) {
        CheckDuplicateShapes();
        if (e.GameOver) return;
        if (completeAndCheck()) return;
    }
    if (e.LoaderStage == 19) {
        PrepareInterface();
        // PrepareInterface has already set LoaderStage to 20, so only the time is booked here;
        // complete() would push the stage on to 21.
        account();
    }
}

// ---- Stage 2

bool StagedLoader::RunRoomBuilders() {
    // Runs one builder per scene, in scene order. False means either that the budget is spent,
    // with ResumeIndex at the next scene, or that the engine was halted; in both cases the caller
    // must leave the stage uncompleted.
    Engine& e = engine_;
    for (int n = FirstUnit(); n <= e.nScenes; ++n) {
        Unit(2, n);
        Scene* scene = e.Scenes[n];
        std::string className = BuilderClassName(scene->Name);
        // A registered builder class takes precedence, and the root operation of the same name is
        // looked up only when the registry creates nothing.
        if (std::unique_ptr<RoomBuilder> builder = builders_.create(className)) {
            Builder api(e);
            builder->StartFriend(api);
        } else if (auto op = RootOperations.find(className); op != RootOperations.end()) {
            op->second();
        } else {
            e.HaltEngine("loader stage 2: scene " + scene->Name + " has no room builder: no class " + className +
                         " and no root operation of that name");
            return false;
        }
        if (!scene->AnimatedClipName.empty())
            if (ClipPtr animated = scene->FindClip(scene->AnimatedClipName)) animated->gotoAndStop(1);
        // Tested after each builder, so that the halt message can name the scene and class at
        // fault; of the recorded errors only the last is quoted.
        if (e.DeclarationError) {
            std::string reason = e.DeclarationErrors().empty() ? "" : ": " + e.DeclarationErrors().back();
            e.HaltEngine("loader stage 2: the builder " + className + " of scene " + scene->Name +
                         " declared something broken" + reason);
            return false;
        }
        scene->EnablePreservedClips();
        // The budget is tested after the work, so every call finishes at least one scene. With 40
        // scenes and the budget spent after scene 12, ResumeIndex becomes 13 and the next frame
        // starts there. The last scene skips the test, so the closing step below runs in the same
        // call.
        if (n < e.nScenes && e.FrameBudgetSpent()) {
            e.ResumeIndex = n + 1;
            return false;
        }
    }
    e.Scenery().RefreshVariableClips("");
    return true;
}

// ---- Stages 5 and 6

bool StagedLoader::RecordInitialFrames() {
    Engine& e = engine_;
    for (int n = FirstUnit(); n <= e.nScenes; ++n) {
        Unit(5, n);
        Scene* scene = e.Scenes[n];
        for (int i = 1; i <= scene->nItems; ++i) {
            Item* item = scene->Items[i];
            // Items without a clip, or whose clip has no mcGraph child, are passed over entirely:
            // they get no initial frame and keep their MenuFriend as it is.
            if (!item->mc) continue;
            ClipPtr graph = ChildClip(item->mc, "mcGraph");
            if (!graph) continue;
            // For a character the frame of the outer clip is recorded, for other items that of the
            // inner mcGraph clip.
            item->InitialFrame = item->IsCharacter ? item->mc->currentFrame() : graph->currentFrame();
            // By now the builders of stage 2 have run, so the task list shows whether the menu
            // sequence has content. One with tasks gets its mouse events; an empty one is unlinked
            // from the item.
            if (!item->MouseEventsRemoved && item->MenuFriend) {
                if (!item->MenuFriend->Tasks.empty())
                    item->AddMouseEvents(false);
                else
                    item->MenuFriend = nullptr;
            }
        }
        scene->CollectGraphItems();
        if (n < e.nScenes && e.FrameBudgetSpent()) {
            e.ResumeIndex = n + 1;
            return false;
        }
    }
    e.ResumeIndex = 1;
    return true;
}

// Appends in scene order, counting from 1. Neither the list nor its counter is cleared here, so a
// second run would enter the scenes twice.
void StagedLoader::CollectTaskScenes() {
    Engine& e = engine_;
    for (int n = 1; n <= e.nScenes; ++n)
        if (e.Scenes[n]->nSceneTasks > 0) e.TaskScenes.Put(++e.nTaskScenes, e.Scenes[n]);
}

// ---- Stage 7: the front-ends' start option

void StagedLoader::ApplyStartOverride() {
    // Settles the character in three steps (the named one, the one paired with the scene in a
    // group, the first one drawn in the scene), then rewrites the start data. It has to run after
    // DeclareCharacters, whose characters it looks up, and before stage 8, which places them by
    // their StartScene.
    Engine& e = engine_;
    if (!Settings.Start) return;
    const StartOverride& start = *Settings.Start;
    std::string clip = start.Character;
    if (clip.empty()) {
        // The character that visits this scene in its area.
        for (int g = 1; g <= e.nSceneGroups && clip.empty(); ++g) {
            SceneGroup* group = e.SceneGroups[g];
            for (int m = 1; m <= group->nScenes; ++m)
                if (group->Scenes[m] == start.Scene) {
                    // The break leaves only the inner loop; the outer one stops because `clip` is
                    // now filled. If the paired entry is empty, the search goes on with the next
                    // group.
                    clip = group->GroupItems[m];
                    break;
                }
        }
    }
    if (clip.empty()) {
        // A room of no area (the map): the first character it draws, as its own start shows him.
        if (Scene* scene = e.FindScene(start.Scene); scene && scene->Clip)
            for (const platform::DisplayPtr& child : scene->Clip->children())
                if (child && e.FindMovieCharacter(child->name())) {
                    clip = child->name();
                    break;
                }
    }
    if (clip.empty()) {
        e.TraceLog("START OPTION: scene " + start.Scene + " belongs to no scene group and no character was named; "
                   "the character table's start character stays");
        // The scene is still taken over, while the StartCharacter flags stay as the character
        // table set them. The same holds for the unknown character below.
        e.StartSceneName = start.Scene;
        return;
    }
    MovieCharacter* chosen = e.FindMovieCharacter(clip);
    if (!chosen) {
        e.TraceLog("START OPTION: no room draws the character " + clip + "; the character table's start stays");
        e.StartSceneName = start.Scene;
        return;
    }
    // All flags are cleared first because stage 8 takes the first flagged character it can place
    // as its fallback, and stage 9 marks items for every flagged one.
    for (int n = 1; n <= e.CharacterCount; ++n) e.MovieCharacters[n]->StartCharacter = false;
    chosen->StartCharacter = true;
    e.StartSceneName = start.Scene;
    const Scene* scene = e.FindScene(start.Scene);
    // An undeclared scene is accepted here too. Stage 8 then finds that neither the start scene
    // nor the only flagged character's start scene is a room, and halts unless the title screen's
    // override supplies a valid one.
    if (!scene || scene->FindClip(clip)) {
        chosen->StartScene = start.Scene;
        e.TraceLog("START OPTION: play begins in " + start.Scene + " with " + clip);
        return;
    }
    // A view that does not draw him: he stands in the room the view belongs to, so that leaving
    // the view finds him there; without one he keeps the character table's start.
    if (const ViewRow* view = e.Tables().FindView(start.Scene); view && e.FindScene(view->Room)) {
        chosen->StartScene = view->Room;
        // Stage 9 looks this marker up by name in the room's clip and hands it to PlaceCharacter
        // together with the position.
        chosen->StartMarkerName = view->Guide;
        chosen->Position = view->Facing;
    }
    // The view has no playable character of its own: the first change of room carries this one.
    e.LastActiveMovieChar = chosen;
    e.TraceLog("START OPTION: play begins in the view " + start.Scene + "; " + clip + " stands in " +
               chosen->StartScene);
}

// ---- Stage 10

bool StagedLoader::PrepareSceneGrids() {
    Engine& e = engine_;
    for (int n = FirstUnit(); n <= e.nScenes; ++n) {
        Unit(10, n);
        Scene* scene = e.Scenes[n];
        // Slow-walk scenes get a finer grid: 4 by 3 cells instead of 7 by 5. The sizes are set
        // here, before stage 11 declares the walk grids.
        scene->CellWidth = scene->SlowWalk ? 4 : 7;
        scene->CellHeight = scene->SlowWalk ? 3 : 5;
        scene->CollectSortedItems();
        for (int i = 1; i <= scene->nItems; ++i) {
            Item* item = scene->Items[i];
            // StartCharacterClip is set in stage 9, so this comparison depends on that stage being
            // over. The break limits the selection to the first matching item of each scene.
            if (item->IsCharacter && item->mc && item->mc->name() == e.StartCharacterClip) {
                scene->SelectCharacter(item->Name, true, false);
                break;
            }
        }
        if (n < e.nScenes && e.FrameBudgetSpent()) {
            e.ResumeIndex = n + 1;
            return false;
        }
    }
    e.ResumeIndex = 1;
    return true;
}

// ---- Stage 13

bool StagedLoader::SelectStartScene() {
    Engine& e = engine_;
    std::optional<std::string> name;
    // StartSceneName outranks the root clip's name. Stage 8 has normally settled it on a declared
    // scene, so the wait below is the exception; it uses TraceOnce because this stage repeats
    // every frame until the scene is found.
    if (!e.StartSceneName.empty())
        name = e.StartSceneName;
    else if (Settings.RootStartSceneName && !Settings.RootStartSceneName->empty())
        name = Settings.RootStartSceneName;
    if (!name) return true;  // neither is set: the current scene stays
    Scene* scene = e.FindScene(*name);
    if (!scene) {
        e.TraceOnce("loader stage 13: the start scene " + *name + " is not declared; waiting");
        return false;
    }
    e.curScene = scene;
    return true;
}

// ---- Stages 17 to 19

int StagedLoader::PrepareSequences() {
    // Units here are the engine's items, not scenes. Because a resumed pass starts after the last
    // finished item, no item is entered twice in ExpressionItems.
    Engine& e = engine_;
    for (int n = FirstUnit(); n <= e.nItems; ++n) {
        Unit(17, n);
        Item* item = e.Items[n];
        if (item->ShowsExpression) {
            e.ExpressionItems.Put(++e.nExpressionItems, item);
            if (ClipPtr head = item->Graph ? ChildClip(item->Graph, "mcCabeza") : nullptr) {
                head->gotoAndStop("Normal");
                // The property is set only when a head clip exists, so it agrees with the frame
                // the head was just sent to.
                item->Graph->props().set("Expresion", "Normal");
            }
        }
        // A stop is passed up at once, without moving ResumeIndex or completing the stage.
        if (item->PrepareSequences() == -2) return -2;
        if (n < e.nItems && e.FrameBudgetSpent()) {
            e.ResumeIndex = n + 1;
            return 0;
        }
    }
    e.ResumeIndex = 1;
    return 1;
}

void StagedLoader::CheckDuplicateShapes() {
    Engine& e = engine_;
    if (!e.TestVersion) return;
    // The names of all offending scenes are gathered before halting, so one message lists them
    // all, as in "A, B".
    std::string offending;
    for (int n = 1; n <= e.nScenes; ++n)
        if (e.Scenes[n]->CheckDuplicateShapes() == -1) offending += (offending.empty() ? "" : ", ") + e.Scenes[n]->Name;
    if (!offending.empty()) e.HaltEngine("loader stage 18: duplicated loose shapes in " + offending);
}

void StagedLoader::PrepareInterface() {
    Engine& e = engine_;
    e.MouseBlocked = true;
    std::vector<std::string> popups = {"mcPopUp", "mcPopUp2"};
    if (e.Ashpine) popups.push_back("mcPopUp3");
    for (const std::string& name : popups) {
        // Without a root clip, or without a child of that name, the popup is skipped; the menus
        // below are treated the same way.
        ClipPtr popup = e.Root ? ChildClip(e.Root, name) : nullptr;
        if (!popup) continue;
        e.Ui().PreparePopUpClip(popup);
        SetPointerInput(*popup, false);
    }
    e.LastPopUpSource = "";
    e.Ui().PrepareDialogWindow();
    if (ClipPtr menu = e.Root ? ChildClip(e.Root, "mcMenuInv") : nullptr) {
        for (int n = 1; n <= 4; ++n)
            if (ClipPtr option = ChildClip(menu, "mcOpcion" + std::to_string(n))) {
                e.Ui().SetMenuOptionClip(option, 1, 1, n);
                option->gotoAndStop(1);
            }
        if (DisplayPtr target = ChildNamed(menu, "mcTarget")) target->setVisible(false);
        menu->setVisible(false);
        if (e.TouchMode && Settings.IsMobileApp) {
            menu->setScaleX(1.2);
            menu->setScaleY(1.2);
        }
    }
    if (ClipPtr menu = e.Root ? ChildClip(e.Root, "mcMenuScene") : nullptr) {
        for (const char* icon : {"mcTouchHand", "mcTouchMouth", "mcTouchEye"})
            if (DisplayPtr clip = ChildNamed(menu, icon)) {
                // In touch mode the icons stay visible as objects and are only fully transparent;
                // otherwise they are switched off through their visibility.
                if (e.TouchMode)
                    clip->setAlpha(0);
                else
                    clip->setVisible(false);
            }
        if (DisplayPtr target = ChildNamed(menu, "mcTarget")) target->setVisible(false);
        menu->setVisible(false);
    }
    if (Settings.IsLocal) e.SetFlag("LOCAL_MODE");
    // Set last, once the interface is ready: 20 matches none of the stage tests in
    // RunLoaderStages.
    e.LoaderStage = 20;
}

}  // namespace engine
