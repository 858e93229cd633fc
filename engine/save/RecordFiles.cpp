/*
 * Writes and applies the item and task record files, each record being a saved id, a separator,
 * the fields and a terminator. Items are sliced over frames by ItemRecordFile, whose resume_
 * carries the place between calls: 1-based over the engine's list while saving, 0-based over the
 * cut pieces while loading. A Begin call has to come before the first slice, and Finish after the
 * last. Tasks are written and applied in a single call. On load the references turn a saved id
 * into a present object and the record layer fills its fields.
 */
#include "engine/save/RecordFiles.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveText.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// The saved id before the first separator and the record after it, as views into `text`.
std::pair<std::string_view, std::string_view> CutAtFirst(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    // Without a separator the whole piece counts as the id and the record is empty.
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

}  // namespace

std::vector<std::pair<std::string_view, std::string_view>> KeyedPieces(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    SplitViews(pieces, text, RecordTerminator);
    // Drops the piece after the last terminator, so "7%&%x#@&" gives the one pair "7" and "x".
    pieces.pop_back();
    std::vector<std::pair<std::string_view, std::string_view>> out;
    out.reserve(pieces.size());
    for (const std::string_view piece : pieces) out.push_back(CutAtFirst(piece, separator));
    return out;
}

namespace {

void AppendSequenceTasks(const Friend* sequence, std::vector<Task*>& out) {
    if (!sequence) return;
    for (Task* task : sequence->Tasks)
        if (task) out.push_back(task);
}

}  // namespace

void ItemRecordFile::BeginSave(std::string& into) {
    resume_ = 1;
    // Swapping with a temporary frees the buffer's memory, which clear would keep. The text given
    // here must outlive the save, as out_ points at it until Finish or another BeginSave.
    std::string().swap(buffer_);
    out_ = &into;
}

void ItemRecordFile::BeginSave(std::size_t expectedSize) {
    resume_ = 1;
    out_ = &buffer_;
    buffer_.clear();
    // Half as much again: a game that went on since the last save holds more.
    buffer_.reserve(expectedSize + expectedSize / 2);
}

// Resumes at resume_ and stops when the budget is spent. Empty places in the list write nothing
// but still count as a step.
bool ItemRecordFile::SaveItemRecords() {
    for (int n = resume_; n <= engine_.nItems; ++n) {
        if (Item* item = engine_.Items.Get(n)) {
            // The packed cache travels in the item's own record.
            if (item->PerformBaseCache && item->BaseCached) item->ZipBaseCacheBuffer = item->ZipBaseCache();
            out_->append(std::to_string(item->Id)).append(ItemRecordSeparator);
            out_->append(records_.ItemRecord(*item)).append(RecordTerminator);
        }
        // No check follows the last item, so the call that writes it also answers true. Stopping
        // after item 5 stores 6, and no item is written twice.
        if (n < engine_.nItems && engine_.FrameBudgetSpent()) {
            resume_ = n + 1;
            return false;
        }
    }
    resume_ = engine_.nItems + 1;
    return true;
}

void ItemRecordFile::BeginLoad(std::string_view fileText) {
    SplitViews(texts_, fileText, RecordTerminator);
    resume_ = 0;
}

bool ItemRecordFile::LoadItemRecords() {
    // The piece after the last terminator is empty and never read.
    const int last = static_cast<int>(texts_.size()) - 1;
    for (int n = resume_; n < last; ++n) {
        const auto [id, record] = CutAtFirst(texts_[n], ItemRecordSeparator);
        if (Item* item = RemappedRecord<Item>(refs_, 'I', std::string(id))) {
            // Both are copied before LoadItem, which may overwrite them, so that a refused cache
            // can be put back below.
            const bool cached = item->BaseCached;
            const std::string cache = item->ZipBaseCacheBuffer;
            records_.LoadItem(*item, record);
            if (ClipPtr front = item->mc ? ChildClip(item->mc, "mcFront") : nullptr; front && front->currentFrame() != 1)
                item->ScanFronts();
            // A saved cache that does not read back is refused whole; the unzip left the cells as they were.
            if (item->PerformBaseCache && item->BaseCached && !item->UnzipBaseCache(item->ZipBaseCacheBuffer) &&
                !item->ZipBaseCacheBuffer.empty()) {
                engine_.TraceLog("load: footprint cache of " + item->Name + " refused; the new-game cache is kept");
                item->BaseCached = cached;
                item->ZipBaseCacheBuffer = cache;
            }
        }
        if (n + 1 < last && engine_.FrameBudgetSpent()) {
            resume_ = n + 1;
            return false;
        }
    }
    // Three records make four pieces, so last is 3 and a further call finds nothing left to do.
    // With no pieces at all last is -1, and the index is held at 0.
    resume_ = last < 0 ? 0 : last;
    return true;
}

void ItemRecordFile::Finish() {
    // The memory goes too.
    texts_ = {};
    std::string().swap(buffer_);
    // Points back at the own buffer, so no pointer to the caller's text is kept after the save.
    out_ = &buffer_;
}

// Collects pointers without removing repeats; missing sequences, scenes and tasks are passed over.
// The engine's lists count from 1.
std::vector<Task*> TasksToSave(const Engine& engine) {
    std::vector<Task*> tasks;
    AppendSequenceTasks(engine.curFlowFriend, tasks);
    for (int n = 1; n <= engine.nFreeFlows; ++n) AppendSequenceTasks(engine.FreeFlows.Get(n), tasks);
    for (int s = 1; s <= engine.nScenes; ++s) {
        const Scene* scene = engine.Scenes.Get(s);
        if (!scene) continue;
        for (int t = 1; t <= scene->nSceneTasks; ++t)
            if (Task* task = scene->SceneTasks.Get(t)) tasks.push_back(task);
    }
    return tasks;
}

std::string SaveTaskRecords(Engine& engine, RecordLayer& records) {
    std::string text;
    for (Task* task : TasksToSave(engine))
        text.append(std::to_string(task->Id)).append(TaskRecordSeparator).append(records.TaskRecord(*task)).append(RecordTerminator);
    return text;
}

void LoadTaskRecords(RecordLayer& records, const SaveReferences& references,
                     const std::string& fileText) {
    // A task that was written twice is also applied twice, the later record last.
    for (const auto& [id, record] : KeyedPieces(fileText, TaskRecordSeparator))
        if (Task* task = RemappedRecord<Task>(references, 'T', std::string(id))) records.LoadTask(*task, record);
}

}  // namespace engine
