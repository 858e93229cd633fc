#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/model/FieldTable.h"
#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/TaskTypes.h"
#include "engine/model/Value.h"

namespace engine {

// A sequence: the named set of tasks that one item owns and the engine plays as a unit.
class Friend {
public:
    // The two texts are accepted and not kept: every builder passes empty ones.
    Friend(Engine& engine, std::string name, const std::string& text = "", const std::string& text2 = "");
    Friend(const Friend&) = delete;
    Friend& operator=(const Friend&) = delete;

    Engine& Host() const { return *engine_; }

    int Id = 0;
    Task* StartAction = nullptr;
    Task* StartInventoryAction = nullptr;
    std::string Name;
    Item* OwnerItem = nullptr;
    int nTasks = 0;
    std::vector<Task*> Tasks;  // 0-based, declaration order
    Value StartFrame;
    Item* TargetItem = nullptr;
    Task* EventTask = nullptr;
    ClipPtr DragMovie;
    Item* DragItem = nullptr;
    int nMessages = 1;
    List1<Value> Messages;   // entry 1 absent until something puts it
    List1<Value> Messages2;
    int FinishedTasks = 0;
    int PassedFrames = 0;
    bool LastWalkTask = false;
    bool FreeFlow = false;
    // A refused declaration's stand-in: its tasks are kept but registered nowhere.
    bool Inert = false;
    int State = 0;  // 0 idle, 1 running
    int conFinalizado = 2;

    // Switches that keep their defaults in this game but are read by the inventory and the loader.
    bool FriendOption = true;
    bool InventoryStartFlag = true;
    bool NoFriendHandle = false;
    bool IsSkipIntro = false;
    Value FriendFlag;

    // Declares one task: normalises legacy type names, builds the task and registers it here and in
    // the engine. `previous` is a sibling's name, "START", "START_INV" or "" (started by name only).
    // Views: the room builders pass literals, and the tap declares thousands of tasks.
    Task* AddAction(std::string_view name, std::string_view type, std::string_view subtype, const Value& value,
                    std::string_view previous);
    void AddMessages(const Value& text, const Value& text2);
    // The entry for the current language, entry 1 when there is none that far; unset when absent.
    Value CurrentMessage() const;
    Value CurrentMessage2() const;
    Task* FindAction(const std::string& name) const;
    void StartTaskByName(const std::string& name);
    bool HasActionOfType(TaskType type) const;
    bool HasActionOfType(TaskType type, const std::string& subtype) const;
    // Prepares every task once all rooms are declared; -2 when a predecessor list is refused.
    int PrepareActions();
    void PauseAnimations(bool stop);
    void CompleteStartedTasks();

    static const FieldTable<Friend>& SavedFields();

private:
    Value MessageFor(const List1<Value>& list) const;
    // Traces a type the start dispatch does not know, or a SOUND subtype it does not play; test
    // builds halt, naming the room, the sequence and the task.
    void CheckDeclaredType(const Task& task);
    void PrepareEventCheck(Task& task, bool& stop);

    Engine* engine_;
};

// The type and subtype that AddAction stores for a declared pair: views of the pair given or of
// fixed names.
struct NormalisedType {
    std::string_view Type;
    std::string_view SubType;
};
NormalisedType NormaliseTaskType(std::string_view type, std::string_view subtype);

}  // namespace engine
