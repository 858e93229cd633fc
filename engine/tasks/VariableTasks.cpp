/*
 * Changes named variables, depth sorting, perspective scaling and clip order, with each starter
 * finishing its work in one call. StartVarTask settles the variable's name first and then sorts
 * the subtype into a direct write, a reading of game state or a computation on the held text,
 * which ApplyVariableOperation does without touching the engine. The two lists of operation names
 * decide the branch, so they must match what the functions behind them handle. Where something
 * needed is missing, the task usually completes with a trace line; a malformed variable name halts
 * the engine instead. The visibility and position tasks share the flag CheckVisibilityEnterFrame.
 */
#include "engine/tasks/VariableTasks.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Completes the task without effect and says why in the trace.
void CompleteUnchanged(Task& task, const std::string& why) {
    task.Host().TraceLog(task.Type.Text() + " " + task.SubType + " of " + task.Where() + ": " + why + "; nothing changed");
    task.Complete();
}

// The null pointer means that no task is passed along as context for the resolution. StartVarTask
// sets `plain` when it resolves a variable's name; the other callers leave it false.
std::string Resolved(Engine& e, const Value& value, bool plain = false) {
    return e.Storage().ResolveValue(value, nullptr, plain).ToText();
}

// Null stands for three cases alike: ItemName is unset, it resolves to an empty text, or no item
// has that name. Callers report them with one message.
Item* FindNamedItem(Task& task) {
    Engine& e = task.Host();
    if (task.ItemName.IsUnset()) return nullptr;
    std::string id = Resolved(e, task.ItemName);
    return id.empty() ? nullptr : e.FindItem(id, false, &task);
}

// 1 to n: a whole draw over the upper bound as declared (a fractional bound reaches its ceiling,
// as 1 + floor(r x n) does); a bound of 0 or less gives 1, one that is no number "NaN".
Value RandomUpTo(Engine& e, const Value& bound) {
    double n = bound.ToNumber();
    // Tested before the comparison below, because NaN <= 0 is false and the NaN would go on to the
    // cast to int, which is undefined for it. A bound of 2.5 passes both tests and draws from 1 to
    // 3.
    if (std::isnan(n)) return Value(n);
    if (n <= 0) return Value(1);
    return Value(DrawWhole(e, 1, static_cast<int>(std::ceil(n))));
}

// The value of a "SAVE_" operation that reads game state, or nothing (with the reason) when the
// thing it reads is missing.
struct Reading {
    // Either `value` is set and `missing` is empty, or `value` is empty and `missing` holds the
    // reason that StartVarTask hands to CompleteUnchanged.
    std::optional<Value> value;
    std::string missing;
};

// Call it for names that ReadsGameState accepts. The last return has no test of its own, so a
// different name would get the inventory's visibility as its value.
Reading ReadGameState(Task& task, const std::string& op) {
    Engine& e = task.Host();
    if (op == "SAVE_STOCK" || op == "SAVE_ITEM_GRAPH_FRAME") {
        Item* item = FindNamedItem(task);
        if (!item) return {std::nullopt, "no item " + task.ItemName.ToText()};
        // An item whose count was never set reads as 0, so the variable still receives a number.
        if (op == "SAVE_STOCK") return {item->InvMultipleCount.IsSet() ? item->InvMultipleCount : Value(0), ""};
        // An item without a clip takes the same exit as one whose clip lacks the drawing.
        ClipPtr drawing = item->mc ? ChildClip(item->mc, "mcGraph") : nullptr;
        if (!drawing) return {std::nullopt, "item " + item->Name + " has no drawing mcGraph"};
        return {Value(drawing->currentFrame()), ""};
    }
    if (op == "SAVE_FAMILY_CURRENT_SCENE") {
        std::string name = Resolved(e, task.Other().FamilyVarName);
        SceneGroup* group = FindSceneGroup(e, name);
        if (!group) return {std::nullopt, "no scene group " + name};
        return {Value(group->CurrentScene.ToText()), ""};
    }
    if (op == "SAVE_DRAGGED_ITEM") {
        Item* dragged = e.Ui().LastItemDragged();
        if (!dragged) return {std::nullopt, "no item was dragged"};
        return {Value(dragged->Name), ""};
    }
    if (op == "SAVE_CURRENT_SCENE") {
        if (!e.curScene) return {std::nullopt, "no current room"};
        return {Value(e.curScene->Name), ""};
    }
    if (op == "SAVE_CURRENT_CHARACTER") {
        if (!e.curScene || !e.curScene->Personaje) return {std::nullopt, "the current room has no playable character"};
        return {Value(e.curScene->Personaje->name()), ""};
    }
    // SAVE_INVENTORY_VISIBLE
    return {Value(e.Ui().InventoryVisible()), ""};
}

// Keep this list in step with ReadGameState. A name handled there but absent here would reach the
// last branch of StartVarTask, which writes a variable called by the operation's own name.
bool ReadsGameState(const std::string& op) {
    return OneOf(op, {"SAVE_STOCK", "SAVE_FAMILY_CURRENT_SCENE", "SAVE_ITEM_GRAPH_FRAME", "SAVE_DRAGGED_ITEM",
                      "SAVE_CURRENT_SCENE", "SAVE_CURRENT_CHARACTER", "SAVE_INVENTORY_VISIBLE"});
}

// These are the names ApplyVariableOperation can answer. The list also keeps them out of the last
// branch of StartVarTask, where they would be taken for variable names.
bool ComputesFromCurrent(const std::string& op) {
    return OneOf(op, {"INC", "DEC", "ADD", "ABS_DIFF", "CONCAT", "DELETE_LAST_CHAR", "REMOVE_SEMICOLON"});
}

}  // namespace

// Moves one index over the optional parts and then demands a digit. For " -.5" it passes the
// blank, the sign and the point and stops at 5, so the answer is true; for "-" or an empty text
// the index reaches the end and the answer is false. The casts to unsigned char matter because the
// character tests are undefined for negative values.
bool BeginsWithNumber(const std::string& text) {
    std::string::size_type at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (at < text.size() && text[at] == '.') ++at;
    return at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]));
}

// Works on texts alone, so the caller does the reading and writing. An empty optional means "do
// not write", which differs from an empty string: DELETE_LAST_CHAR on "a" returns "", and that is
// stored.
std::optional<std::string> ApplyVariableOperation(const std::string& op, const std::string& current,
                                                  const Value& operand) {
    if (OneOf(op, {"INC", "DEC", "ADD", "ABS_DIFF"})) {
        // A text such as "abc" stops here, before it could be converted and overwritten by a
        // meaningless number.
        if (!BeginsWithNumber(current)) return std::nullopt;
        double number = Value(current).ToNumber();
        if (op == "INC") return NumberToText(number + 1);
        if (op == "DEC") return NumberToText(number - 1);
        if (op == "ADD") return NumberToText(number + operand.ToNumber());
        // The order of the two numbers does not matter: 3 held with an operand of 10 gives 7, and
        // so does 10 with 3.
        return NumberToText(std::fabs(number - operand.ToNumber()));
    }
    if (op == "CONCAT") return current + operand.ToText();
    if (op == "DELETE_LAST_CHAR") return current.empty() ? current : current.substr(0, current.size() - 1);
    if (op == "REMOVE_SEMICOLON") {
        // Takes off one semicolon per call, so "a;;" becomes "a;". A text without one at its end
        // gives nothing, and the variable is not written.
        if (!current.empty() && current.back() == ';') return current.substr(0, current.size() - 1);
        return std::nullopt;
    }
    return std::nullopt;
}

// The name is checked as declared and resolved afterwards, so the halt below looks at the raw
// text. Branch order matters too: the last branch accepts whatever the earlier ones did not claim.
void StartVarTask(Task& task) {
    Engine& e = task.Host();
    const std::string declared = task.val.IsSet() ? task.val.ToText() : "";
    if (declared.empty()) {
        CompleteUnchanged(task, "no variable name");
        return;
    }
    if (declared.size() >= 2 && declared.front() == '<' && declared.back() == '>') {
        // A halt leaves the task uncompleted, unlike the missing name above, which completes it.
        e.HaltEngine("VAR of " + task.Where() + ": the variable name " + declared + " is a whole variable reference");
        return;
    }
    const std::string name = Resolved(e, Value(declared), true);
    const std::string& op = task.SubType;

    if (op == "SET") {
        e.SetVariable(name, e.Storage().ResolveValue(task.Other().VarValue, nullptr, false));
    } else if (op == "SET_RANDOM") {
        e.SetVariable(name, RandomUpTo(e, task.Other().VarValue));
    } else if (op == "DELETE") {
        e.RemoveVariable(name);
    } else if (ReadsGameState(op)) {
        Reading reading = ReadGameState(task, op);
        if (!reading.value) {
            CompleteUnchanged(task, reading.missing);
            return;
        }
        e.SetVariable(name, *reading.value);
    } else if (ComputesFromCurrent(op)) {
        // A variable that does not exist counts as its own name.
        std::optional<std::string> held = e.GetVariable(name);
        // With no variable "score", INC works on the text "score", finds no number at its start
        // and creates nothing, while CONCAT with "1" stores "score1".
        std::string current = held ? *held : Resolved(e, Value(name));
        // These four operations take no operand, so VarValue is not resolved for them.
        Value operand = op == "INC" || op == "DEC" || op == "DELETE_LAST_CHAR" || op == "REMOVE_SEMICOLON"
                            ? Value()
                            : e.Storage().ResolveValue(task.Other().VarValue, nullptr, false);
        // When the operation yields nothing, the variable keeps its text, or stays absent, and the
        // task still completes below.
        if (std::optional<std::string> next = ApplyVariableOperation(op, current, operand)) e.SetVariable(name, *next);
    } else {
        // Any other subtype names the variable itself, and the task's value is its new value.
        e.SetVariable(op, task.val);
    }
    task.Complete();
}

// ENABLED and DISABLED write a lasting switch, stored inverted, while PROCESS raises a request
// flag and leaves the switch alone. Another subtype changes nothing and completes.
void StartVisibilityTask(Task& task) {
    Engine& e = task.Host();
    if (task.SubType == "ENABLED") e.VisibilityDisabled = false;
    if (task.SubType == "DISABLED") e.VisibilityDisabled = true;
    if (task.SubType == "PROCESS") e.CheckVisibilityEnterFrame = true;
    task.Complete();
}

// The first pair of subtypes sets the engine-wide switch, the second the one on a single
// character. Neither pair touches the other's switch.
void StartProximityTask(Task& task) {
    Engine& e = task.Host();
    const std::string& op = task.SubType;
    if (op == "ENABLED" || op == "DISABLED") {
        e.CheckProximity = op == "ENABLED";
    } else if (op == "CHARACTER_ENABLED" || op == "CHARACTER_DISABLED") {
        std::string clip = task.CharacterMovieName.IsSet() ? Resolved(e, task.CharacterMovieName) : "";
        MovieCharacter* character = clip.empty() ? nullptr : e.FindMovieCharacter(clip);
        if (!character) {
            CompleteUnchanged(task, "no character " + (clip.empty() ? std::string("named") : clip));
            return;
        }
        character->ProcessProximity = op == "CHARACTER_ENABLED";
    }
    task.Complete();
}

// Uses the task's own character with that character's scene, or else the current scene with its
// playable character. The clip named by MovieName must be a direct neighbour, since order is
// compared by child index within the room's clip.
void StartCharacterPositionTask(Task& task) {
    Engine& e = task.Host();
    Item* character = task.ItemCharacter;
    Scene* room = character ? character->Scene : e.curScene;
    if (!character && room) character = room->CurCharacterItem;
    if (!character || !character->mc || !room || !room->Clip) {
        CompleteUnchanged(task, "no character clip in a room");
        return;
    }
    ClipPtr other = task.MovieName.empty() ? nullptr : ChildClip(room->Clip, task.MovieName);
    // A negative index means that the character's clip is not a direct child of the room's clip,
    // so there is no order to compare.
    int own = room->Clip->getChildIndex(character->mc.get());
    if (!other || own < 0) {
        CompleteUnchanged(task, "no clip " + task.MovieName + " beside " + character->Name + " in " + room->Name);
        return;
    }
    int theirs = room->Clip->getChildIndex(other.get());
    // Swaps when the order is not yet the wanted one. With the character at 2 and the other clip
    // at 5, FRONT swaps them and the character ends at 5; with the other at 1 it is in front
    // already and nothing moves. Clips between the two keep their places.
    bool swap = (task.SubType == "FRONT" && theirs > own) || (task.SubType == "BACK" && theirs < own);
    if (swap) room->Clip->swapChildren(character->mc.get(), other.get());
    if (task.ProcessDepthSort) e.CheckVisibilityEnterFrame = true;
    task.Complete();
}

void RegisterVariableTasks(Engine& engine) {
    engine.Handlers().Register(TaskType::Var, [](Task& task) { StartVarTask(task); });
    engine.Handlers().Register(TaskType::Visibility, [](Task& task) { StartVisibilityTask(task); });
    engine.Handlers().Register(TaskType::Proximity, [](Task& task) { StartProximityTask(task); });
    engine.Handlers().Register(TaskType::CharacterPosition, [](Task& task) { StartCharacterPositionTask(task); });
}

}  // namespace engine
