/*
 * Small records for item families, dialogue answers, speech pools and the repeat tracker, with the
 * functions that find them or make them on demand; what those functions make is handed to the
 * engine to keep. Answers and speech lines hold one text per language, and the text whose number
 * equals LanguageIndex becomes the current one. The tracker and the pools work together: drops are
 * counted in Process, and a guarded pool reads the counts to choose between the empty line, its
 * fallback pool and its own next line.
 */
#include "engine/model/SmallRecords.h"

#include <random>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "platform/display/Clip.h"

namespace engine {

int DrawWhole(Engine& engine, int lo, int hi) {
    // std::uniform_int_distribution requires lo <= hi, so a reversed range is answered before any
    // draw.
    if (hi < lo) return lo;
    if (engine.RandomWhole) return engine.RandomWhole(lo, hi);
    // Static, so it is seeded once and later draws go on along the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_int_distribution<int>(lo, hi)(generator);
}

// ---- Item families

ItemFamily* CreateItemFamily(Engine& engine, const std::string& name) {
    ItemFamily* family = engine.KeepRecord(std::make_unique<ItemFamily>(name));
    // Raised before use, so the first family gets 1. FindItemFamily walks from 1 to nItemFamilies,
    // so the count and the list must grow together.
    family->Index = ++engine.nItemFamilies;
    engine.ItemFamilies.Put(family->Index, family);
    return family;
}

ItemFamily* FindItemFamily(const Engine& engine, const std::string& name) {
    for (int n = 1; n <= engine.nItemFamilies; ++n)
        if (ItemFamily* family = engine.ItemFamilies.Get(n); family && family->Name == name) return family;
    return nullptr;
}

void Item::RegisterInFamily(const std::string& family) {
    ItemFamily* found = FindItemFamily(*engine_, family);
    if (!found) found = CreateItemFamily(*engine_, family);
    // Each call counts, with no check for an item registered before; IsComplete compares the taken
    // items with this total.
    ++found->nItems;
}

// ---- Dialogue options

DialogOption::DialogOption(Engine& engine, std::string text, std::string nextBlock, bool once)
    : Text(std::move(text)), NextBlock(std::move(nextBlock)), Once(once), engine_(&engine) {
    // The constructor's text is language 1 and nMessages starts at 1, so the first AddMessages
    // call stores number 2.
    Messages.Put(1, Text);
}

void DialogOption::AddMessages(const std::string& text) {
    ++nMessages;
    Messages.Put(nMessages, text);
    // With LanguageIndex 3, the second added text replaces Text; if fewer texts come, Text stays
    // as the constructor set it.
    if (nMessages == engine_->LanguageIndex) Text = text;
}

void DialogOption::AddPanelText(const std::string& text) {
    ++nPanelTexts;
    PanelTexts.Put(nPanelTexts, text);
}

void DialogOption::ShowNextPanelText() {
    if (nPanelTexts == 0) return;
    // 0 means none shown yet. With three texts the calls give 1, 2, 3, 1; the return above keeps
    // an empty list from being read at 1.
    curPanelText = (curPanelText == 0 || curPanelText >= nPanelTexts) ? 1 : curPanelText + 1;
    ClipPtr drawing;
    if (Scene* scene = engine_->curScene; scene && scene->CurCharacterItem && scene->CurCharacterItem->mc)
        drawing = ChildClip(scene->CurCharacterItem->mc, "mcGraph");
    // The drawing stays null when the scene, its character or the character's clip is absent, and
    // the caption is still asked for.
    engine_->Ui().ShowCaption(PanelTexts[curPanelText], drawing, "PANEL");
}

// ---- Speech lines and pools

SpeechLine::SpeechLine(Engine& engine, std::string text, std::string expression, std::string position)
    : CurText(std::move(text)), Expresion(std::move(expression)), Position(std::move(position)), engine_(&engine) {
    Messages.Put(1, CurText);
}

void SpeechLine::AddMessages(const std::string& text) {
    ++nMessages;
    Messages.Put(nMessages, text);
    if (nMessages == engine_->LanguageIndex) CurText = text;
}

SpeechPool::SpeechPool(Engine& engine, std::string name) : Name(std::move(name)), engine_(&engine) {}

SpeechLine* SpeechPool::AddLine(const std::string& text, const std::string& expression, const std::string& position) {
    Lines.push_back(std::make_unique<SpeechLine>(*engine_, text, expression, position));
    return Lines.back().get();
}

SpeechLine& SpeechPool::RandomStart() {
    if (Lines.empty()) return CreateEmptySpeechLine(*engine_);
    // Index is left on the drawn line, so the next OwnLine call gives that same line before moving
    // on.
    Index = DrawWhole(*engine_, 0, static_cast<int>(Lines.size()) - 1);
    return *Lines[Index];
}

SpeechLine& SpeechPool::NextLine() {
    std::set<const SpeechPool*> visited;
    return NextLineVisiting(visited);
}

// A pool met again in one call answers with its own line, so a fallback chain that loops ends.
SpeechLine& SpeechPool::NextLineVisiting(std::set<const SpeechPool*>& visited) {
    Engine& e = *engine_;
    // insert reports false for a pool already in the set. If A falls back to B and B to A, the
    // second visit to A skips the guard and ends in OwnLine.
    bool firstVisit = visited.insert(this).second;
    if (firstVisit && RepeatGuard && e.RepeatCountingOn) {
        RepeatTracker& tracker = TrackerOf(e);
        // With the default MinDrops of 4, drop counts 0 to 3 give the empty line.
        if (tracker.DropCount < tracker.MinDrops) return CreateEmptySpeechLine(e);
        // RepeatCount is 0 at the first hit of a pair, so the default limit of 1 is passed at the
        // third hit in a row. An unknown fallback name drops through to the pool's own line.
        if (tracker.RepeatCount > tracker.RepeatLimit && !FallbackPool.empty())
            if (SpeechPool* fallback = FindSpeechPool(e, FallbackPool)) return fallback->NextLineVisiting(visited);
    }
    return OwnLine();
}

SpeechLine& SpeechPool::OwnLine() {
    if (Lines.empty()) return CreateEmptySpeechLine(*engine_);
    // Index is a public field, so a value outside the list is brought back to 0 before it is used.
    if (Index < 0 || Index >= static_cast<int>(Lines.size())) Index = 0;
    SpeechLine& line = *Lines[Index];
    Index = (Index + 1) % static_cast<int>(Lines.size());
    // A guarded pool that speaks starts the MinDrops wait again; RepeatCount is left as it is.
    if (RepeatGuard) TrackerOf(*engine_).DropCount = 0;
    return line;
}

SpeechPool* GetSpeechPool(Engine& engine, const std::string& name) {
    if (SpeechPool* pool = FindSpeechPool(engine, name)) return pool;
    SpeechPool* pool = engine.KeepRecord(std::make_unique<SpeechPool>(engine, name));
    engine.SpeechPools.push_back(pool);
    return pool;
}

SpeechPool* FindSpeechPool(const Engine& engine, const std::string& name) {
    for (SpeechPool* pool : engine.SpeechPools)
        if (pool->Name == name) return pool;
    return nullptr;
}

SpeechLine& CreateEmptySpeechLine(Engine& engine) {
    // One line is shared by all pools of the engine, so a change to it would show wherever a pool
    // has nothing to say.
    if (!engine.EmptySpeechLine) engine.EmptySpeechLine = engine.KeepRecord(std::make_unique<SpeechLine>(engine, ""));
    return *engine.EmptySpeechLine;
}

// ---- Repeat tracker

namespace {

// Items are compared by name, and a null matches nothing, not even another null; the first drop
// therefore starts at 0.
bool SameItem(const Item* a, const Item* b) { return a && b && a->Name == b->Name; }

}  // namespace

void RepeatTracker::Process(Item* dragged, Item* target, bool hit) {
    CurDragged = dragged;
    CurTargetItem = target;
    if (hit) {
        bool samePair = SameItem(CurDragged, PrevDragged) && SameItem(CurTargetItem, PrevTarget);
        RepeatCount = samePair ? RepeatCount + 1 : 0;
        ++DropCount;
    } else {
        RepeatCount = 0;
        DropCount = 0;
    }
    // Stored after a miss too: a hit on the same pair right after a miss counts as 1, not 0.
    // SameItem reads the names through these pointers at the next hit, so the items must still
    // exist then.
    PrevDragged = CurDragged;
    PrevTarget = CurTargetItem;
}

RepeatTracker& TrackerOf(Engine& engine) {
    if (!engine.RepeatTracker) engine.RepeatTracker = engine.KeepRecord(std::make_unique<RepeatTracker>());
    return *engine.RepeatTracker;
}

}  // namespace engine
