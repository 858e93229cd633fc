#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/model/List1.h"
#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

class Block;  // a dialogue node, kept by the dialogue manager

// A whole random number from lo to hi inclusive, from the engine's RandomWhole when set. A range
// with hi below lo gives lo.
int DrawWhole(Engine& engine, int lo, int hi);

// ---- Item families: how many of a named group of items the player has taken. Not saved, so the
// taken count starts again from 0 after a restore.
class ItemFamily {
public:
    explicit ItemFamily(std::string name) : Name(std::move(name)) {}

    std::string Name;
    int nItems = 0;
    int nItemsTaken = 0;
    int Index = 0;  // 1-based place in the engine's ItemFamilies

    bool IsComplete() const { return nItems == nItemsTaken; }
};

ItemFamily* CreateItemFamily(Engine& engine, const std::string& name);
ItemFamily* FindItemFamily(const Engine& engine, const std::string& name);

// ---- One answer of a dialogue node, with its texts per language and the panel texts it shows in turn.
class DialogOption {
public:
    DialogOption(Engine& engine, std::string text, std::string nextBlock, bool once = false);

    std::string Text;
    int nMessages = 1;
    std::string NextBlock;
    bool Once = false;
    int nPanelTexts = 0;
    int curPanelText = 0;
    Block* Parent = nullptr;  // the owning node; set by the node
    std::string NextBlockIf = "";
    std::string NextBlockElse = "";
    std::string Condition2 = "";
    std::string ConditionText = "";
    bool Used = false;  // a once-only answer that was chosen
    std::string SetsFlag = "";  // raised when the answer is chosen
    bool EndsDialog = false;
    std::string JumpCondition = "";  // the answer's own jump rule (see ChooseNextByCondition)
    std::string JumpTarget = "";
    List1<std::string> Messages;
    List1<std::string> PanelTexts;

    void AddMessages(const std::string& text);
    void AddPanelText(const std::string& text);
    // Shows the next panel text (1, 2, ... n, then 1 again) as a caption over the current scene's
    // playable character.
    void ShowNextPanelText();

private:
    Engine* engine_;
};

// ---- Speech pools: lines that a PANEL task takes in turn.
class SpeechLine {
public:
    SpeechLine(Engine& engine, std::string text, std::string expression = "Normal", std::string position = "Front");

    std::string CurText;
    int nMessages = 1;
    std::string Expresion;
    std::string Position;
    List1<std::string> Messages;

    void AddMessages(const std::string& text);

private:
    Engine* engine_;
};

class SpeechPool {
public:
    SpeechPool(Engine& engine, std::string name);

    std::string Name;
    int Index = 0;
    bool RepeatGuard = false;
    std::string FallbackPool = "";  // "" for none
    std::vector<std::unique_ptr<SpeechLine>> Lines;  // 0-based

    SpeechLine* AddLine(const std::string& text, const std::string& expression = "Normal",
                        const std::string& position = "Front");
    // Starts the pool at a random line and answers it (the empty line for a pool without lines).
    SpeechLine& RandomStart();
    // The line to speak now; the guard and the fallback chain may answer for it.
    SpeechLine& NextLine();

private:
    SpeechLine& NextLineVisiting(std::set<const SpeechPool*>& visited);
    SpeechLine& OwnLine();
    Engine* engine_;
};

// The pool of that name, made and appended when there is none.
SpeechPool* GetSpeechPool(Engine& engine, const std::string& name);
SpeechPool* FindSpeechPool(const Engine& engine, const std::string& name);
// The line with empty texts that a pool answers when it has nothing to say; made once.
SpeechLine& CreateEmptySpeechLine(Engine& engine);

// ---- The repeat tracker: how often in a row the same item was dropped on the same target.
class RepeatTracker {
public:
    Item* PrevDragged = nullptr;
    Item* PrevTarget = nullptr;
    Item* CurDragged = nullptr;
    Item* CurTargetItem = nullptr;
    int RepeatCount = 0;
    int RepeatLimit = 1;
    int DropCount = 0;
    int MinDrops = 4;

    void Process(Item* dragged, Item* target, bool hit);
    void Reset() {
        RepeatCount = 0;
        DropCount = 0;
    }
};

// The engine's one tracker, made on first use.
RepeatTracker& TrackerOf(Engine& engine);

}  // namespace engine
