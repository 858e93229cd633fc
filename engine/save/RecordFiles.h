#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/model/Records.h"

namespace engine {

class SaveReferences;

// Between a record's saved id and its fields, and after each record.
inline constexpr const char* ItemRecordSeparator = "|_|I|_|";
inline constexpr const char* TaskRecordSeparator = "%&%";
inline constexpr const char* RecordTerminator = "#@&";

// Every piece of a record file but the one after the last terminator, cut into saved id and
// record, as views into `text`.
std::vector<std::pair<std::string_view, std::string_view>> KeyedPieces(std::string_view text, std::string_view separator);

// One object's record (its fields, one encoded value a line, in the class's saved order) as the
// record layer writes and reads it.
class RecordLayer {
public:
    virtual ~RecordLayer() = default;
    virtual std::string ItemRecord(Item& item) = 0;
    virtual void LoadItem(Item& item, std::string_view record) = 0;
    virtual std::string TaskRecord(Task& task) = 0;
    virtual void LoadTask(Task& task, std::string_view record) = 0;
};

// The item file Items.txt, written and applied in slices of the frame budget: every item of the
// engine's list in index order, each as its Id, the separator, its record and the terminator.
class ItemRecordFile {
public:
    ItemRecordFile(Engine& engine, RecordLayer& records, const SaveReferences& references)
        : engine_(engine), records_(records), refs_(references) {}

    // Saving: BeginSave (with the size the file is expected to have), then SaveItemRecords each
    // frame until it answers true; the file's text is then in FileText.
    void BeginSave(std::size_t expectedSize = 0);
    // The same, appending to `into` (the slot pack's entry) instead of FileText.
    void BeginSave(std::string& into);
    bool SaveItemRecords();
    const std::string& FileText() const { return buffer_; }

    // Loading: BeginLoad with the file's text, which must stay as it is until the load's end (it is
    // cut in place), then LoadItemRecords each frame until it answers true.
    void BeginLoad(std::string_view fileText);
    // A text made for the call would be gone before its records are read.
    void BeginLoad(std::string&& fileText) = delete;
    bool LoadItemRecords();
    // Drops the work state once the save or load is over.
    void Finish();

    int ResumeIndex() const { return resume_; }

private:
    Engine& engine_;
    RecordLayer& records_;
    const SaveReferences& refs_;
    int resume_ = 1;
    std::string buffer_;
    // Where the records are written: buffer_, or the text BeginSave was given.
    std::string* out_ = &buffer_;
    // The records of the file being loaded, cut in place.
    std::vector<std::string_view> texts_;
};

// The tasks Tasks.txt holds, in its order: the foreground sequence's tasks, each running free
// flow's, then every scene's event checks (a task in two groups comes twice).
std::vector<Task*> TasksToSave(const Engine& engine);
// The text of Tasks.txt.
std::string SaveTaskRecords(Engine& engine, RecordLayer& records);
// Applies Tasks.txt in file order; records whose id maps to no task are skipped.
void LoadTaskRecords(RecordLayer& records, const SaveReferences& references, const std::string& fileText);

}  // namespace engine
