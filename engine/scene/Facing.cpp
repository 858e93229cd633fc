/*
 * Works out facings from geometry and carries out a pick on the scene menu. Positions are brought
 * into root coordinates, placed before, inside or after the target's bounds on both axes, and
 * reduced to one of four names, or to nothing when something needed is absent. UseSceneVerb finds
 * the menu's task, poses the player, starts the verb's task and then completes the menu task, in
 * that order. Turn writes the mirroring sign and standing label that ShownFacing reads back, so
 * the two must agree on which way the lateral art is drawn.
 */
#include "engine/scene/Facing.h"
#include "engine/scene/ScenePresenter.h"

#include <cmath>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

namespace engine {

namespace {

enum class Zone { Before, Inside, After };

// Both limits count as Inside. NaN would come out as Inside too, since both comparisons fail, so
// FacingTowards tests for it first.
Zone ZoneOf(double v, double low, double high) {
    if (v < low) return Zone::Before;
    if (v > high) return Zone::After;
    return Zone::Inside;
}

// The root a clip hangs from; root coordinates are the stage's when there is none.
const platform::DisplayObject* RootOf(const platform::DisplayObject& clip) {
    const platform::DisplayObject* top = &clip;
    while (top->parent()) top = top->parent();
    if (const platform::Clip* root = clip.root()) return root;
    return top;
}

// A label the clip lacks leaves it on its present frame.
void GotoAndStop(const ClipPtr& clip, const std::string& label) {
    if (clip && clip->frameOfLabel(label) > 0) clip->gotoAndStop(label);
}

void ResetHead(const ClipPtr& player, const std::string& expression) {
    GotoAndStop(ChildClip(player, "mcCabeza"), expression);
}

// The player must not be null. Without a character the art counts as a single lateral that is not
// drawn facing right.
void Turn(Engine& e, const ClipPtr& player, const std::string& facing, const MovieCharacter* character) {
    const bool single = character ? character->SingleLateral : true;
    const bool drawnRight = character && character->DrawnFacing == "RIGHT";
    // The sign of scaleX holds the mirroring, so the size is taken without it and the sign set
    // afresh: left-drawn art at 0.8 or -0.8 gets -0.8 to face RIGHT.
    const double scale = std::fabs(player->scaleX());
    if (facing == "BACK" || facing == "FRONT") {
        player->setScaleX(scale);
        GotoAndStop(player, facing == "BACK" ? "Stand_Back" : "Stand_Front");
    } else if (facing == "RIGHT") {
        GotoAndStop(player, single ? "Stand_Lateral" : "Stand_Lateral_D");
        player->setScaleX(drawnRight ? scale : -scale);
    } else if (facing == "LEFT") {
        GotoAndStop(player, single ? "Stand_Lateral" : "Stand_Lateral_I");
        player->setScaleX(drawnRight ? -scale : scale);
    } else {
        return;
    }
    // Needed besides GotoAndStop, which does nothing when the label is missing and would leave a
    // walk playing.
    player->stop();
    e.Links(player).IsPlaying = false;
}

}  // namespace

std::optional<std::string> ShownFacing(const platform::Clip& clip, const MovieCharacter* character) {
    std::string label = clip.currentLabel();
    label = label.substr(0, label.find('@'));  // a walk alias's frames carry "@alias"
    if (label.find("_Front") != std::string::npos) return std::string("FRONT");
    if (label.find("_Back") != std::string::npos) return std::string("BACK");
    if (label.find("_Lateral") == std::string::npos) return std::nullopt;
    const std::string drawn = character && character->DrawnFacing == "RIGHT" ? "RIGHT" : "LEFT";
    if (clip.scaleX() >= 0) return drawn;
    return std::string(drawn == "LEFT" ? "RIGHT" : "LEFT");
}

std::string FacingFromPoint(platform::Point at, const platform::Rect& r) {
    const double x = at.x;
    const double y = at.y;
    const Zone h = ZoneOf(x, r.left(), r.right());
    const Zone v = ZoneOf(y, r.top(), r.bottom());
    // Within the rectangle the vertical middle decides: for top 100 and bottom 200, y = 120 gives
    // FRONT, while y = 150 or more gives BACK.
    if (h == Zone::Inside && v == Zone::Inside) return (r.top() + r.bottom()) / 2 > y ? "FRONT" : "BACK";
    if (v == Zone::Inside) return h == Zone::Before ? "RIGHT" : "LEFT";
    if (h == Zone::Inside) return v == Zone::Before ? "FRONT" : "BACK";
    const double cornerX = h == Zone::Before ? r.left() : r.right();
    const double cornerY = v == Zone::Before ? r.top() : r.bottom();
    // Off a corner the larger distance wins: with a corner at (100, 100), the point (70, 90) has
    // dx 30 and dy 10 and gives RIGHT, while (70, 70) ties and gives FRONT.
    const double dx = std::fabs(x - cornerX);
    const double dy = std::fabs(y - cornerY);
    if (dx > dy) return h == Zone::Before ? "RIGHT" : "LEFT";
    return v == Zone::Before ? "FRONT" : "BACK";
}

std::optional<std::string> FacingTowards(const DisplayPtr& character, const DisplayPtr& target) {
    if (!character || !target) return std::nullopt;
    const platform::DisplayObject* root = RootOf(*character);
    const platform::Point origin = root->globalToLocal(character->localToGlobal({0, 0}));
    const platform::Rect bounds = target->getBounds(RootOf(*target));
    if (std::isnan(origin.x) || std::isnan(origin.y) || std::isnan(bounds.x) || std::isnan(bounds.y)) return std::nullopt;
    return FacingFromPoint(origin, bounds);
}

std::optional<std::string> FacingTowards(const DisplayPtr& character, const Item* target) {
    if (!target || !target->mc) return std::nullopt;
    DisplayPtr part = ChildNamed(target->mc, "mcBase");
    if (!part) part = ChildNamed(target->mc, "mcGraph");
    return FacingTowards(character, part);
}

void UseSceneVerb(Engine& e, const DisplayPtr& button) {
    if (!button) return;
    platform::Container* menu = button->parent();
    const ClipLinks* links = nullptr;
    for (const auto& child : e.Root ? e.Root->children() : std::vector<DisplayPtr>{})
        if (child.get() == menu) links = e.FindLinks(std::static_pointer_cast<platform::Clip>(child));
    Task* task = links ? links->Task : nullptr;
    // A task linked to the menu clip itself takes precedence over the engine-wide one.
    if (!task) task = e.MenuSceneTask;
    if (!task) {
        e.TraceLog("SCENE VERB " + button->name() + ": no menu task waits on the scene menu");
        return;
    }
    Scene* scene = e.curScene;
    ClipPtr player = scene ? scene->Personaje : nullptr;
    Item* playerItem = scene ? scene->CurCharacterItem : nullptr;
    const std::string normal = playerItem ? playerItem->NormalExpresion : "Normal";

    if (player) {
        ResetHead(player, normal);
        player->props().set("Expresion", normal);
        Item* target = task->OwnerFriend ? task->OwnerFriend->TargetItem : nullptr;
        std::optional<std::string> facing = FacingTowards(player, target);
        if (facing && !(playerItem && playerItem->Frozen) && task->TurnToTarget)
            Turn(e, player, *facing, playerItem ? playerItem->MovieCharacter : nullptr);
        // The head is looked up again because Turn may have moved the player to another frame.
        ResetHead(player, normal);
    }

    const std::string& name = button->name();
    std::string verbTask;
    if (name == "mcMouth" || name == "mcTouchMouth") verbTask = task->Panel().MouthTask;
    else if (name == "mcHand" || name == "mcTouchHand") verbTask = task->Panel().HandTask;
    else if (name == "mcEye" || name == "mcTouchEye") verbTask = task->Panel().EyeTask;
    // A button with another name, or a panel with no task for the verb, starts nothing, yet the
    // menu task still completes below.
    if (!verbTask.empty() && task->OwnerFriend) {
        if (Task* next = task->OwnerFriend->FindAction(verbTask))
            next->Start();
        else
            e.TraceLog("SCENE VERB " + name + ": " + task->Where() + " has no task " + verbTask);
    }
    task->Complete();
    if (playerItem && playerItem->MovieCharacter)
        e.ReevaluateTriggers("MENU_STAND", true, nullptr, playerItem->MovieCharacter);
}

std::optional<std::string> ScenePresenter::FacingTowards(const ClipPtr& character, const DisplayPtr& target) {
    // The engine:: prefix is required: unqualified, the name would find this member instead of the
    // free function.
    return engine::FacingTowards(DisplayPtr(character), target);
}

}  // namespace engine
