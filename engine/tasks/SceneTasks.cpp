/*
 * Runs SCENE tasks, which change the room, its music or a group's intro delay. A room change
 * resolves its target, records it in the engine, brings a character over, places and poses it, and
 * then swaps the two room clips or hands them to the fade. The order matters because
 * EnterOtherScene makes the target current and ArrangeCharacter works on the current scene. A
 * SceneChange object lasts for one call only, so whatever must outlive it is kept in the Task and
 * the Engine. ArriveActivatedCharacter relies on that to repeat the placing and posing for a
 * character that turns up later.
 */
#include "engine/tasks/SceneTasks.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Tests the value as declared, before it is resolved, so a reference counts as text even if it
// later resolves to nothing.
bool HasText(const Value& value) { return value.IsSet() && !value.ToText().empty(); }

// Halves go up, also below zero.
double Nearest(double x) { return std::floor(x + 0.5); }

// Holds references to the task and its engine, so it must not outlive them. Target() fills
// family_, sceneName_ and target_, and the steps after it depend on them.
class SceneChange {
public:
    explicit SceneChange(Task& task) : t_(task), e_(task.Host()) {}

    void Run() {
        if (e_.nWalkingCharacters > 0 && !StopWalkers()) return;
        if (!Target()) return;
        // Set only once a target is known, so a change that finds no room leaves the engine's
        // scene fields as they were.
        e_.SceneChangeTask = &t_;
        // Compared before EnterOtherScene replaces curScene; the later steps need the answer as it
        // was at the start.
        const bool same = e_.curScene && e_.curScene->Name == sceneName_;
        e_.Ui().ClaimPopup("ROLLOUT_ITEM", false);  // a panel that holds the popup keeps it
        e_.NewScene = target_;
        // Must run before curScene is replaced. From room A with previous room B, a change to C
        // makes A the previous room, while a change to A itself keeps B, so CHANGE_PREVIOUS still
        // leads back to B.
        if (e_.curScene != target_ || !e_.PrevScene) e_.PrevScene = e_.curScene;
        t_.ArrivalAwaitsCharacter = false;
        // A false result means the engine was halted over the character; curScene is still the old
        // room, so nothing may be placed or switched.
        if (!same && !EnterOtherScene()) return;
        PlaceAtArrival();
        ArrangeCharacter();
        // Nobody came along and the room plays nobody yet: the character activated there before
        // the change completes arrives in its place.
        t_.ArrivalAwaitsCharacter = !same && !e_.curScene->Personaje;
        Scene* current = e_.curScene;
        if (!same && t_.ChangeMusicFlag) current->StartScene(t_.PlayAmbient);
        if (t_.ProcessDepthSort) e_.CheckVisibilityEnterFrame = true;
        Switch(same);
        // Runs after the switch, so triggers see the new current room. For a change to the same
        // room the task has already completed by now.
        e_.ReevaluateTriggers("SCENE", true);
        // A room named directly also moves its group's current scene along, so that a later change
        // by group name comes back to this room.
        if (family_.empty())
            if (SceneGroup* group = FindGroupOfScene(e_, sceneName_)) group->SetCurrentScene(sceneName_);
        if (e_.Ui().InventoryShowsOwner()) e_.Ui().FillBoxes(0, 0);
    }

    // Steps 8 and 9 for the character `scene` has just made current.
    void ArriveLate(Scene& scene) {
        // The change has already resolved its target, so Target() is not run again. family_ and
        // sceneName_ stay empty here, which is fine because neither step below reads them.
        target_ = &scene;
        PlaceAtArrival();
        ArrangeCharacter();
    }

private:
    std::string Where() const {
        return "SCENE " + t_.SubType + " " + t_.Where();
    }

    Value Resolve(const Value& value) { return e_.Storage().ResolveValue(value, &t_, false); }

    // A change while characters walk: test builds halt; otherwise the walks are stopped first.
    bool StopWalkers() {
        if (e_.IsTestBuild()) {
            e_.HaltEngine(Where() + ": the scene changes while " + std::to_string(e_.nWalkingCharacters) +
                          " character(s) walk");
            return false;
        }
        // The walkers are collected before the first one is removed, so that a removal cannot
        // disturb the slots or the count this loop runs on. Empty slots are skipped.
        std::vector<MovieCharacter*> walkers;
        for (int n = 1; n <= e_.nWalkingCharacters; ++n)
            if (MovieCharacter* walker = e_.WalkingMovieCharacters.Get(n)) walkers.push_back(walker);
        for (MovieCharacter* walker : walkers) {
            e_.TraceLog(Where() + ": stops the walk of " + walker->MovieName + " before the scene changes");
            e_.AppShell().StopWalkingCharacter(walker);
            walker->swWalking = false;
            e_.RemoveWalkingMovieCharacter(walker, "SCENE");
        }
        return true;
    }

    void StopSequences(const std::string& why) {
        e_.TraceLog(Where() + ": " + why + "; the running sequences are stopped");
        e_.Scenery().StopRunningTasks(true, nullptr, false);
    }

    // Steps 2 and 3: the family, the scene name and the target scene; false when nothing changes.
    bool Target() {
        if (HasText(t_.Other().GroupName)) family_ = Resolve(t_.Other().GroupName).ToText();
        // Declared text containing '<' or '*' is kept in SceneNameVar, because SceneName is
        // overwritten with the result below. When the task runs again, it resolves the kept text
        // anew instead of reusing the room found last time.
        const std::string declared = t_.SceneName.ToText();
        if (declared.find('<') != std::string::npos || declared.find('*') != std::string::npos)
            t_.EditOther().SceneNameVar = t_.SceneName;
        t_.SceneName = Resolve(t_.Other().SceneNameVar.IsSet() ? t_.Other().SceneNameVar : t_.SceneName);

        // The subtype wins over a group, and a group wins over the declared scene name.
        if (t_.SubType == "CHANGE_ACTIVATED") {
            if (!e_.ActivatedScene) {
                StopSequences("no activated scene");
                return false;
            }
            t_.SceneName = e_.ActivatedScene->Name;
        } else if (t_.SubType == "CHANGE_PREVIOUS") {
            // Without a named previous room this falls back to the current one, which turns the
            // change into one to the same room that completes at once.
            Scene* back = e_.PrevScene && !e_.PrevScene->Name.empty() ? e_.PrevScene : e_.curScene;
            t_.SceneName = back ? back->Name : std::string();
        } else if (!family_.empty()) {
            t_.SceneName = FindGroupCurrentScene(e_, family_);
        }
        sceneName_ = t_.SceneName.ToText();
        target_ = e_.FindScene(sceneName_);
        if (!target_) {
            StopSequences("no scene \"" + sceneName_ + "\"" + (family_.empty() ? "" : " (group " + family_ + ")"));
            return false;
        }
        // The later steps use target_->Clip without a null check, so a room without a clip has to
        // be turned away here.
        if (!target_->Clip || target_->Clip->name().empty()) {
            e_.HaltEngine(Where() + ": the clip of scene " + sceneName_ + " has no instance name");
            return false;
        }
        return true;
    }

    // Step 7: shows the new room, carries the character along and makes it current.
    bool EnterOtherScene() {
        // Run has already moved the room being left into PrevScene; it is null when there was no
        // current room. The old room starts opaque and the new one transparent, which is where
        // both the plain switch and the fade begin.
        Scene* previous = e_.PrevScene;
        if (previous && previous->Clip) previous->Clip->setAlpha(1);
        target_->Clip->setAlpha(0);

        // The character is matched by instance name: if "hero" was played in the old room, a child
        // clip "hero" is looked for in the new one. If the old room played nobody, the last active
        // character is tried instead.
        ClipPtr oldCharacter = previous ? previous->Personaje : nullptr;
        ClipPtr candidate;
        if (oldCharacter) {
            if (previous->CurCharacterItem) e_.LastActiveMovieChar = previous->CurCharacterItem->MovieCharacter;
            candidate = ChildClip(target_->Clip, oldCharacter->name());
        } else if (e_.LastActiveMovieChar) {
            candidate = ChildClip(target_->Clip, e_.LastActiveMovieChar->MovieName);
        }
        if (candidate && t_.MigrateCurChar) {
            if (!Migrate(candidate, oldCharacter)) return false;
        } else if (!t_.MigrateCurChar && target_->Personaje) {
            // Without migration, the new room's own character is hidden if its record places it in
            // another room.
            MovieCharacter* record = e_.FindMovieCharacter(target_->Personaje->name());
            if (record && record->CurrentScene != target_) target_->Personaje->setVisible(false);
        }

        // The room is made visible while its alpha is still 0, so it does not show before Switch
        // or the fade raises the alpha.
        target_->Clip->setVisible(true);
        if (ClipPtr animated = ChildClip(target_->Clip, target_->AnimatedClipName)) animated->gotoAndStop(2);
        // Must come before curScene is replaced, since it rewinds the animated clip of the room
        // being left. With a fade that clip is not rewound here.
        if (!t_.UseSceneFade && e_.curScene && e_.curScene->Clip)
            if (ClipPtr animated = ChildClip(e_.curScene->Clip, e_.curScene->AnimatedClipName)) animated->gotoAndStop(1);

        if (e_.curScene != target_) e_.Play().CloseWalkGridOverlay();
        e_.curScene = target_;
        e_.curSceneIndex = target_->Id;
        // Comes after Migrate, whose move of the character into this room can be what makes the
        // test succeed.
        if (t_.ShowCurrentCharacter && target_->Personaje &&
            CharacterCurrentScene(e_, target_->Personaje->name()) == target_)
            target_->Personaje->setVisible(true);
        if (!e_.ScreenTask) target_->RestoreViewState();
        return true;
    }

    bool Migrate(const ClipPtr& candidate, const ClipPtr& oldCharacter) {
        // The item that owns the clip supplies the name SelectCharacter needs. Without one the
        // task is completed and the engine halted, and false stops the change before curScene is
        // replaced.
        const ClipLinks* links = e_.FindLinks(candidate);
        Item* item = links ? links->Parent : nullptr;
        if (!item) {
            t_.Complete();
            e_.HaltEngine(Where() + ": character clip " + candidate->name() + " of scene " + target_->Name +
                          " has no item to carry the character");
            return false;
        }
        if (item->MovieCharacter) e_.LastActiveMovieChar = item->MovieCharacter;
        target_->SelectCharacter(item->Name, false, true, true);
        e_.MoveCharacterToScene(candidate->name(), target_);
        // The filter names the rooms whose size is not taken over. With "A;B", a character coming
        // from A keeps the size it has in the new room, while one coming from C takes the size it
        // had in C.
        if (oldCharacter && item->SincroSize.ToBool() && !FilterListsPrevious(*item)) {
            candidate->setWidth(oldCharacter->width());
            candidate->setHeight(oldCharacter->height());
        }
        if (oldCharacter && t_.CarryCharacterAlpha) candidate->setAlpha(oldCharacter->alpha());
        return true;
    }

    // Empty entries are skipped, so a stray ";" cannot match a room without a name.
    bool FilterListsPrevious(const Item& item) const {
        if (!e_.PrevScene) return false;
        for (const std::string& id : SplitText(item.SincroSizeFilter, ";"))
            if (!id.empty() && id == e_.PrevScene->Name) return true;
        return false;
    }

    // Step 8: the arrival point's centre, in whole pixels of the new scene clip.
    void PlaceAtArrival() {
        // An item name takes precedence, and if it yields no point MovieName is not tried.
        // MovieName is looked up from the root first, then inside the target room. Without a point
        // the character stays where it is.
        ClipPtr point;
        if (HasText(t_.ItemName)) {
            Item* item = e_.FindItem(t_.ItemName.ToText(), false, &t_);
            point = item ? ChildClip(item->mc, "mcTarget") : nullptr;
        } else if (!t_.MovieName.empty()) {
            if (e_.Root) point = std::dynamic_pointer_cast<platform::Clip>(eval(e_.Root, t_.MovieName, e_.Root));
            if (!point) point = target_->FindClip(t_.MovieName);
        }
        if (!point) return;
        ClipPtr character = target_->Personaje;
        if (!character) return;
        // The bounds are taken in the room clip's own coordinates, the same ones the character's x
        // and y use. A box at x 100 with width 45 gives 100 + Nearest(22.5) = 123.
        platform::Rect box = point->getBounds(target_->Clip.get());
        character->setX(box.x + Nearest(box.width / 2));
        character->setY(box.y + Nearest(box.height / 2));
        if (target_->CurCharacterItem) target_->CurCharacterItem->ReScanBase = true;
    }

    // Step 9: scaling, facing, stop frame, mirror state and expression of the arrived character.
    void ArrangeCharacter() {
        Scene* scene = e_.curScene;
        ClipPtr clip = scene ? scene->Personaje : nullptr;
        if (!clip) return;
        Item* item = scene->CurCharacterItem;
        // Pose, frame and mirroring each change the clip's outline, so each step that applies asks
        // for the item's base to be scanned again. The item may be null.
        auto rescan = [item] {
            if (item) item->ReScanBase = true;
        };
        e_.Scenery().ProcessProximity(clip, true);
        if (HasText(t_.Position)) {
            scene->StandCharacter(t_.Position, nullptr, false, "Stand", &t_);
            rescan();
        }
        // Comes after the standing pose, so an explicit frame replaces the one the pose chose. A
        // numeric value is cut to a whole frame number; anything else is used as a label.
        if (HasText(t_.FrameLabel)) {
            Value frame = Resolve(t_.FrameLabel);
            if (frame.IsNumber())
                clip->gotoAndStop(static_cast<int>(frame.Number()));
            else
                clip->gotoAndStop(frame.ToText());
            e_.Links(clip).IsPlaying = false;
            rescan();
        }
        const std::string polarity = t_.Motion().Polarity.ToText();
        if (polarity == "POSITIVE" || polarity == "NEGATIVE") {
            // Only the sign is set, never the size, so proximity scaling survives and repeating
            // the step is harmless: NEGATIVE turns 0.8 into -0.8 and leaves -0.8 alone. Any other
            // polarity keeps the present side.
            double size = std::fabs(clip->scaleX());
            clip->setScaleX(polarity == "POSITIVE" ? size : -size);
            rescan();
        }
        // The task's expression comes first, then the one the clip already holds, then the item's
        // normal one. The result is written back to the clip, so a later arrival without an
        // expression finds it there.
        std::string expression = HasText(t_.Expresion) ? t_.Expresion.ToText() : std::string();
        if (expression.empty()) {
            const platform::PropValue& held = clip->props().get("Expresion");
            if (const std::string* text = std::get_if<std::string>(&held)) expression = *text;
        }
        if (expression.empty() && item) expression = item->NormalExpresion;
        clip->props().set("Expresion", expression);
        if (ClipPtr head = ChildClip(clip, "mcCabeza")) head->gotoAndStop(expression);  // a missing label is ignored
    }

    // Step 12: the switch between the rooms, or the fade's first state.
    void Switch(bool same) {
        if (same) {
            t_.Complete();
            return;
        }
        // Fast testing skips the fade. The view state of the old room is saved before it is
        // hidden; EnterOtherScene restores a room's state on entry. The task is not completed in
        // this branch.
        if (!t_.UseSceneFade || e_.FastTesting) {
            Scene* previous = e_.PrevScene;
            if (previous && previous != e_.curScene) {
                previous->SaveViewState();
                if (previous->Clip) {
                    previous->Clip->setVisible(false);
                    previous->Clip->setAlpha(0);
                }
            }
            e_.curScene->Clip->setVisible(true);
            e_.curScene->Clip->setAlpha(1);
        } else if (t_.TransitionFade) {
            // With UseSceneFade but no TransitionFade nothing is set here, and the rooms keep the
            // alphas 1 and 0 from EnterOtherScene.
            t_.EditMotion().FadeState = "ON";
        }
    }

    Task& t_;
    Engine& e_;
    std::string family_;
    std::string sceneName_;
    Scene* target_ = nullptr;
};

void ChangeMusic(Task& t) {
    Engine& e = t.Host();
    const std::string sound = e.Storage().ResolveValue(t.Other().SoundName, &t, false).ToText();
    if (t.RememberMusic) e.PrevAmbSound = sound;
    const std::string sceneName = e.Storage().ResolveValue(t.SceneName, &t, false).ToText();
    // Naming a room other than the current one turns the task into a note for later: the sound is
    // stored as that room's ambience and nothing starts playing. With no name, or the current
    // room's, it starts now if the flag allows. An unknown room changes nothing, but the task
    // still completes.
    if (!sceneName.empty() && !(e.curScene && e.curScene->Name == sceneName)) t.ChangeMusicFlag = false;
    if (!t.ChangeMusicFlag) {
        if (Scene* scene = e.FindScene(sceneName)) scene->SetAmbientSound(sound);
    } else if (e.curScene) {
        e.curScene->StartAmbientSound(sound, t.MusicLoop, true);
    }
    t.Complete();
}

void CancelFamilyIntro(Task& t) {
    Engine& e = t.Host();
    const std::string family = e.Storage().ResolveValue(t.Other().FamilyVarName, &t, false).ToText();
    SceneGroup* group = FindSceneGroup(e, family);
    if (!group) {
        e.TraceLog("SCENE task " + t.ID + ": no scene group \"" + family + "\" to clear an intro of");
        return;
    }
    group->ClearIntroDelay(e.Storage().ResolveValue(t.SceneName, &t, false).ToText());
}

}  // namespace

void StartSceneTask(Task& task) {
    Engine& e = task.Host();
    const std::string& sub = task.SubType;
    if (IsSceneChange(sub)) {
        SceneChange(task).Run();
    } else if (sub == "RESUME_MUSIC") {
        if (e.curScene) e.curScene->StartAmbientSound("", false, true);
        task.Complete();
    } else if (sub == "STOP_MUSIC") {
        if (e.curScene) e.curScene->StopAmbientSound();
        task.Complete();
    } else if (sub == "CHANGE_MUSIC") {
        ChangeMusic(task);
    } else if (sub == "CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO") {
        CancelFamilyIntro(task);  // left running: the stepper completes it on its next pass
    }
    // Any other subtype stays running until the stepper's next pass completes it.
}

void ArriveActivatedCharacter(Engine& engine, const std::string& clipName) {
    Task* change = engine.SceneChangeTask;
    Scene* scene = engine.curScene;
    // SceneChangeTask may point to a change that has already ended, so its state and flag are
    // checked too. The flag is not lowered here, so another activation before the change completes
    // places the character again.
    if (!change || change->State != TaskState::Running || !change->ArrivalAwaitsCharacter || scene != engine.NewScene)
        return;
    if (!scene || !scene->Personaje || scene->Personaje->name() != clipName) return;
    SceneChange(*change).ArriveLate(*scene);
}

void RegisterSceneTasks(Engine& engine) {
    engine.Handlers().Register(TaskType::Scene, [](Task& task) { StartSceneTask(task); });
}

}  // namespace engine
