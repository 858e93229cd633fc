#include "engine/save/Storage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/model/Engine.h"
#include "engine/model/Value.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveText.h"
#include "engine/save/SlotPack.h"
#include "engine/save/SlotFileNames.h"
#include "platform/services/Storage.h"

namespace engine {

namespace {

// What every finished save packs; Minigames.txt is the last entry written.
const char* const PackRequiredEntries[] = {"Engine.txt", "Inventario.txt", "Items.txt", "Scenes.txt", "Tasks.txt",
                                           "Minigames.txt"};

// The integer part of a whole decimal text; nothing for an empty or non-numeric one.
std::optional<double> WholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return std::trunc(value);
}

}  // namespace

std::string FormatSettingsLine(const std::string& language, double volume, bool music, bool effects, bool autoSave,
                               int readingTime) {
    auto on = [](bool flag) { return flag ? "true" : "false"; };
    return language + ";" + NumberToText(volume) + ";" + on(music) + ";" + on(effects) + ";" + on(autoSave) + ";" +
           std::to_string(readingTime);
}

SettingsFields ParseSettingsLine(const std::string& line) {
    SettingsFields fields;
    std::vector<std::string> parts = SplitText(line, ";");
    auto at = [&](std::size_t n) { return n < parts.size() ? parts[n] : std::string(); };
    fields.Language = at(0);
    // The second field, the master volume, is not restored.
    fields.MusicOn = at(2) != "false";
    fields.SoundEffectsOn = at(3) != "false";
    fields.AutoSaveOff = at(4) == "false";
    std::optional<double> reading = WholeNumber(at(5));
    // A damaged file may hold any number: only the three known lengths are taken.
    fields.ReadingTime = reading && (*reading == 0 || *reading == 1 || *reading == 2) ? static_cast<int>(*reading) : 1;
    return fields;
}

namespace {

// A release's version text ("1.0.23", "VERSION_RELEASE:1.0.23" in the oldest files): a cut or
// damaged file ("NEW_VERSI") is none.
bool LooksLikeVersion(std::string_view text) {
    if (text.starts_with("VERSION_RELEASE:")) text.remove_prefix(16);
    if (text.empty() || text.size() > 32 || !std::isdigit(static_cast<unsigned char>(text.front()))) return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
    });
}

}  // namespace

VersionFields ParseVersionFile(const std::string& text) {
    VersionFields fields;
    std::vector<std::string> parts = SplitText(text, "|");
    const bool readable = parts.size() == 1   ? LooksLikeVersion(text)
                          : parts.size() == 2 ? parts[0] == "NEW_VERSION" && LooksLikeVersion(parts[1])
                          : parts.size() == 3 ? parts[0] == "NEW_VERSION" && LooksLikeVersion(parts[1]) &&
                                                    (parts[2].empty() || LooksLikeVersion(parts[2]))
                                              : true;
    if (!readable) {
        fields.Unreadable = true;
        return fields;
    }
    if (parts.size() == 1) {
        fields.SavedVersion = fields.StartVersion = text;
        fields.OldVersionFile = true;
        fields.Set = true;
    } else if (parts.size() == 2) {
        fields.SavedVersion = fields.StartVersion = parts[1];
        fields.Set = true;
    } else if (parts.size() == 3) {
        fields.SavedVersion = parts[1];
        fields.StartVersion = parts[2];
        fields.Set = true;
    }
    return fields;
}

std::string VersionFileText(const std::string& releaseVersion, const std::string& startVersion) {
    return "NEW_VERSION|" + releaseVersion + "|" + startVersion;
}

int LastKnownHint(const std::vector<std::string>& current, const std::vector<std::string>& saved) {
    for (auto name = saved.rbegin(); name != saved.rend(); ++name)
        for (int n = static_cast<int>(current.size()); n >= 1; --n)
            if (current[n - 1] == *name) return n;
    return 0;
}

StorageFiles::StorageFiles(Engine& engine, FileLayer& files, SlotPack& pack, StorageConfig& config)
    : e_(engine), files_(files), pack_(pack), config_(config) {}

platform::Status StorageFiles::InitStorageFolders() {
    config_.DesktopFolderName = config_.GameServer;
    // Test builds on a desktop would use a desktop folder; ours keep the user's data folder in every
    // build, so the storage root is the platform storage's own root.
    e_.StorageRoot = "";
    e_.GameDirectory = JoinStoragePath(e_.StorageRoot, config_.GameId);
    e_.SlotDirectory = JoinStoragePath(e_.GameDirectory, Engine::DefaultPlayerName);
    for (const std::string& folder : {e_.GameDirectory, e_.SlotDirectory}) {
        if (platform::Status s = files_.MakeFolder(folder); !s) {
            e_.TraceLog("STORAGE: " + s.reason() + " in " + files_.Storage().describe());
            return s;
        }
        files_.CleanTemporaries(folder);
    }
    e_.StorageFoldersReady = true;
    return {};
}

void StorageFiles::InitStorage() {
    if (e_.TestVersion && config_.DesktopSystem) {
        // The answer comes through the storage's events; ours is yes at once.
        files_.Storage().requestPermission([this](bool granted) {
            e_.FileAccess = granted;
            if (granted)
                ReadStartupFiles();
            else
                e_.TraceLog("STORAGE: permission refused; the game runs without storage");
        });
        files_.Storage().pump();
        return;
    }
    e_.FileAccess = true;
    ReadStartupFiles();
}

void StorageFiles::ReadStartupFiles() {
    // Each start-up file is read once, though the probe and the settings both want the version.
    FileLayer::ScopedHold hold(files_);
    ProbeSavedGame();
    ReadSettings();
}

std::string StorageFiles::CheckPack(bool idLists) {
    const std::string& buffer = pack_.Buffer();
    const std::string closing = SlotPack::EntrySeparator;
    if (!buffer.ends_with(closing))
        return "it is cut short (no closing separator)";
    if (std::optional<bool> holds = SlotPack::ChecksumHolds(buffer); holds && !*holds)
        return "its checksum does not match its contents (it was changed or damaged after the save)";
    pack_.Split();
    const std::vector<std::string>& names = pack_.Names();
    for (const char* required : PackRequiredEntries)
        if (std::find(names.begin(), names.end(), required) == names.end())
            return std::string("it has no ") + required;
    // The files beside the pack, as the save wrote them (a pack of an older build lists none).
    std::string owner;
    const std::vector<std::string> beside = PlainSlotFileNames();
    for (const auto& [name, crc] : SlotPack::ReadFileSums(pack_.Find(SlotPack::FileSumsName))) {
        // Only a file the save writes beside the pack is opened: a name changed by hand (a path
        // into a link out of the storage folder) never is.
        if (std::find(beside.begin(), beside.end(), name) == beside.end())
            return "its file list names \"" + name + "\", which no save writes beside the pack";
        if (Crc32Text(files_.ReadTextFile(e_.SlotDirectory, name, owner)) != crc)
            return "its file " + JoinStoragePath(e_.SlotDirectory, name) +
                   " is not the one the save wrote (it was changed or damaged since)";
    }
    // The current scene's line of the engine record, found through the slot's own property order.
    // Without its order file or scene list no record of the pack can be placed.
    std::string orderOwner, scenesOwner;
    const std::string& orderText = files_.ReadTextFile(e_.SlotDirectory, PropertyOrders::FileName, orderOwner);
    if (orderText.empty()) return std::string("its folder has no ") + PropertyOrders::FileName;
    const std::string& scenes = files_.ReadTextFile(e_.SlotDirectory, IdListFileName(IdKind::Scene), scenesOwner);
    if (scenes.empty()) return std::string("its folder has no ") + IdListFileName(IdKind::Scene);
    PropertyOrders orders;
    orders.DeclareStateFieldNames();
    orders.ReadPropertyOrder(orderText);
    const ClassOrder& engine = orders.Of(SavedClass::Engine);
    const std::vector<std::string>& order = engine.Saved.empty() ? engine.Present : engine.Saved;
    const auto at = std::find(order.begin(), order.end(), "curScene");
    const std::vector<std::string> lines = RecordLines(pack_.Find("Engine.txt"));
    const std::size_t position = static_cast<std::size_t>(at - order.begin());
    if (at == order.end() || position >= lines.size()) return "its engine record has no current scene";
    const std::string& line = lines[position];
    const std::string tag = "E_%";
    std::optional<double> id = line.compare(0, tag.size(), tag) == 0 ? WholeNumber(line.substr(tag.size())) : std::nullopt;
    if (!id || *id < 1) return "its current scene \"" + line + "\" does not name a scene";
    const std::vector<std::string> sceneNames = SplitText(scenes, "|");
    if (*id > static_cast<double>(sceneNames.size()))
        return "its current scene " + NumberToText(*id) + " is not in its scene list";
    // Once the rooms are declared, the name must be one of them, or the load would end with no room.
    const std::string& name = sceneNames[static_cast<std::size_t>(*id) - 1];
    if (std::string why = SceneProblem(name); !why.empty()) return why;
    checked_.SceneName = name;
    if (!idLists) return "";
    // The id lists the records need, as the load checks them.
    IdLists ids(e_, files_);
    return ids.CheckSavedLists([this](const std::string& file) -> std::string_view { return pack_.Find(file); },
                               e_.SavedVersion == config_.ReleaseVersion);
}

std::string StorageFiles::SceneProblem(const std::string& name) const {
    // Once the rooms are declared they answer; before, the build's room table does.
    const bool known = e_.nScenes > 0 ? e_.FindScene(name) != nullptr
                                      : !config_.IsRoomOfBuild || config_.IsRoomOfBuild(name);
    if (name == "CURRENT_SCENE" || !known) return "its current scene \"" + name + "\" is no room of this build";
    return "";
}

std::string StorageFiles::PackProblem(bool idLists) {
    checked_ = {};
    // The files the check reads are kept for the next check: a pack and files unchanged since
    // need not be checked again.
    FileLayer::ScopedHold hold(files_);
    std::string why = CheckPack(idLists);
    if (why.empty()) {
        const std::string packPath = JoinStoragePath(e_.SlotDirectory, PackFileName);
        // A file the check looked at only through the sum the pack lists for it is kept as that sum:
        // the same sum passes the same check. The order file and the scene list are read for the
        // current scene, so they are kept whole.
        const std::vector<std::pair<std::string, std::string>> sums =
            SlotPack::ReadFileSums(pack_.Find(SlotPack::FileSumsName));
        const std::string order = JoinStoragePath(e_.SlotDirectory, PropertyOrders::FileName);
        const std::string scenes = JoinStoragePath(e_.SlotDirectory, IdListFileName(IdKind::Scene));
        for (const auto& held : files_.HeldReads()) {
            // Named, not bound: the page's compiler lets no lambda take a structured binding.
            const std::string& path = held.first;
            const std::string& text = held.second;
            if (path == packPath) continue;
            const auto listed = std::find_if(sums.begin(), sums.end(), [&](const auto& sum) {
                return JoinStoragePath(e_.SlotDirectory, sum.first) == path;
            });
            if (listed != sums.end() && path != order && path != scenes)
                checked_.Files.push_back({path, text.size(), listed->second, {}});
            else
                checked_.Files.push_back({path, text.size(), {}, text});
        }
        checked_.Folder = e_.SlotDirectory;
        checked_.SavedVersion = e_.SavedVersion;
        checked_.Valid = true;
    }
    return why;
}

bool StorageFiles::CheckedBefore(const std::string& packText) {
    if (!checked_.Valid || checked_.Folder != e_.SlotDirectory || checked_.SavedVersion != e_.SavedVersion ||
        !pack_.IsSplit() || !pack_.Holds(packText))
        return false;
    // Each file is read again (and held for the load): one changed or damaged since is checked
    // again, whole.
    std::string owner;
    for (const CheckedFile& file : checked_.Files) {
        const auto [folder, name] = SplitStoragePath(file.Path);
        const std::string& text = files_.ReadTextFile(folder, name, owner);
        if (text.size() != file.Size || (file.Crc.empty() ? text != file.Text : Crc32Text(text) != file.Crc))
            return false;
    }
    return true;
}

std::string StorageFiles::LoadProblem() {
    // The slot pack keeps the text: the hold need not.
    std::string text = files_.TakeTextFile(e_.SlotDirectory, PackFileName);
    // The rooms may have been declared since: the current scene is asked again.
    if (!text.empty() && CheckedBefore(text)) return SceneProblem(checked_.SceneName);
    pack_.SetBuffer(std::move(text));
    if (pack_.Buffer().empty()) return "the slot holds no saved game";
    return PackProblem(false);
}

// A pack that cannot be continued is moved aside and the title offers a new game; the trace says
// what was found, so a player's report tells why the saved game was not offered.
void StorageFiles::SetPackAside(const std::string& why) {
    const std::string path = JoinStoragePath(e_.SlotDirectory, PackFileName);
    pack_.Split();
    std::vector<std::string> names;
    for (const std::string& name : pack_.Names())
        if (!name.empty()) names.push_back(name);
    std::string found = std::to_string(pack_.Size()) + " bytes";
    if (!names.empty())
        found += ", " + std::to_string(names.size()) + " entries from " + names.front() + " to " + names.back();
    platform::Result<std::string> kept = files_.KeepAside(e_.SlotDirectory, PackFileName, IncompatibleSuffix);
    e_.SavePresent = 0;
    e_.SaveSetAside = true;
    // Kept aside, the slot is free for the new game; left in place, the load still refuses it.
    e_.IncompatibleSave = !kept;
    pack_.Clear();
    e_.TraceLog("STORAGE: the saved game " + path + " (" + found + ") cannot be continued: " + why + "; " +
                (kept ? "kept as " + kept.value() : "it could not be moved aside: " + kept.reason()) +
                "; a new game is offered");
}

void StorageFiles::ProbeSavedGame() {
    if (e_.SingleFileMode) {
        // A folder where the pack belongs would stop every save at its rename: it goes aside now.
        if (const std::string path = JoinStoragePath(e_.SlotDirectory, PackFileName);
            e_.FileAccess && files_.Storage().isFolder(path)) {
            platform::Result<std::string> kept = files_.KeepAside(e_.SlotDirectory, PackFileName, CorruptSuffix);
            e_.TraceLog("STORAGE: " + path + " is a folder where the saved game belongs; " +
                        (kept ? "it is kept as " + kept.value() : "it could not be moved aside: " + kept.reason()));
            if (kept) e_.SaveSetAside = true;
        }
        // The slot pack keeps the text: the hold need not.
        pack_.SetBuffer(files_.TakeTextFile(e_.SlotDirectory, PackFileName));
        e_.SavePresent = pack_.Buffer().empty() ? 0 : 1;
        e_.IncompatibleSave = false;
        if (e_.SavePresent == 1) {
            // The id lists are judged by the build that wrote them.
            ReadGameVersion();
            if (std::string why = PackProblem(true); !why.empty()) SetPackAside(why);
        }
        return;
    }
    e_.SavePresent = 0;
    if (!e_.FileAccess) return;
    platform::Result<std::vector<std::string>> names = files_.Storage().list(e_.GameDirectory);
    if (!names) return;
    for (const std::string& name : names.value())
        if (files_.Storage().isFolder(JoinStoragePath(e_.GameDirectory, name))) e_.SavePresent = 1;
}

bool StorageFiles::OffersLanguage(const std::string& language) const { return !OfferedLanguage(language).empty(); }

// Matched as the command line matches it: the whole name, without regard to case.
std::string StorageFiles::OfferedLanguage(const std::string& language) const {
    if (language.empty()) return "";
    std::vector<std::string> names = SplitText("Spanish;English;" + config_.ExtraLanguages, ";");
    return FindIgnoringCase(names, language);
}

// A settings file that is there but cannot be read is kept aside before the defaults replace it.
// The line is text without line ends: a control character means the file is damaged.
bool StorageFiles::SettingsReadable(const std::string& text) {
    // Six short fields: a line of kilobytes is no settings line, whatever it holds.
    constexpr std::size_t LongestLine = 1024;
    const bool damaged = text.size() > LongestLine || std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    platform::Storage& storage = files_.Storage();
    const std::string path = JoinStoragePath(e_.GameDirectory, SettingsFileName);
    if (!damaged && (!text.empty() || !e_.FileAccess || !storage.exists(path))) return true;
    // An empty file is no damage; one that cannot be read at all is.
    if (!damaged && storage.readCapped(path, 0, nullptr, true)) return true;
    platform::Result<std::string> kept = files_.KeepAside(e_.GameDirectory, SettingsFileName, CorruptSuffix);
    e_.TraceLog("STORAGE: " + path + " cannot be read; " +
                (kept ? "kept as " + kept.value() : "it could not be moved aside: " + kept.reason()) +
                "; the settings take their defaults");
    return false;
}

void StorageFiles::ReadSettings() {
    ReadGameVersion();
    std::string text = files_.ReadTextFile(e_.GameDirectory, SettingsFileName);
    // A file saved by an editor may begin with the UTF-8 byte-order mark: the line follows it.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    if (!SettingsReadable(text)) text.clear();
    stored_.reset();
    if (!text.empty()) {
        SettingsFields fields = ParseSettingsLine(text);
        config_.DefaultLanguage = fields.Language;
        if (!fields.Language.empty()) stored_ = fields.Language;
        e_.MusicOn = fields.MusicOn;
        e_.EffectsOn = fields.SoundEffectsOn;
        e_.AutoSaveOn = fields.AutoSaveOff ? false : e_.SavingSupported;
        e_.ReadingTime = fields.ReadingTime;
    } else {
        e_.MusicOn = config_.PlayTitleMusic;
        const std::string& system = config_.SystemLanguage;
        // An empty name is no language, though the empty text occurs in every list.
        if (!OffersLanguage(system)) config_.SystemLanguage = "English";
        config_.DefaultLanguage = config_.SystemLanguage;
        e_.EffectsOn = true;
        e_.AutoSaveOn = e_.SavingSupported;
        e_.ReadingTime = 1;
    }
    ApplyLanguage();
}

void StorageFiles::ApplyLanguage() {
    const std::string offered = OfferedLanguage(config_.DefaultLanguage);
    config_.DefaultLanguage = offered.empty() ? "English" : offered;
    config_.RequestedLanguage = config_.DefaultLanguage;
    config_.Language = config_.DefaultLanguage;
    config_.LanguageFromPage = false;
}

void StorageFiles::ReadGameVersion() {
    std::string text = files_.ReadTextFile(e_.GameDirectory, VersionFileName);
    if (text.empty()) {
        e_.SavedVersion = "";
        return;
    }
    VersionFields fields = ParseVersionFile(text);
    if (fields.Unreadable) {
        // Never taken for an older release's: that would keep an intact saved game aside.
        e_.TraceLog("STORAGE: " + JoinStoragePath(e_.GameDirectory, VersionFileName) +
                    " does not read as a version file; it counts as missing");
        e_.SavedVersion = "";
        return;
    }
    e_.OldVersionFile = false;
    if (!fields.Set) return;
    e_.SavedVersion = fields.SavedVersion;
    e_.FirstSavedVersion = fields.StartVersion;
    e_.OldVersionFile = fields.OldVersionFile;
}

std::string StorageFiles::GameVersionText() const {
    return VersionFileText(config_.ReleaseVersion, e_.FirstSavedVersion);
}

platform::Status StorageFiles::WriteGameVersion() {
    platform::Status s = files_.WriteTextFile(e_.GameDirectory, VersionFileName, GameVersionText());
    if (!s) e_.TraceLog("STORAGE: " + s.reason());
    return s;
}

bool StorageFiles::BuildHintsCache(int& stepIndex, std::string& stepBuffer) const {
    for (int n = std::max(stepIndex, 1); n < e_.nHints; ++n) {
        stepBuffer += e_.HintNames.Get(n);
        stepBuffer += ";";
        if (e_.FrameBudgetSpent()) {
            stepIndex = n + 1;
            return false;
        }
    }
    if (e_.nHints >= 1) stepBuffer += e_.HintNames.Get(e_.nHints);
    return true;
}

bool StorageFiles::WriteHintsCache(int& stepIndex, std::string& stepBuffer) {
    if (!BuildHintsCache(stepIndex, stepBuffer)) return false;
    if (e_.nHints < 1) return true;
    if (platform::Status s = files_.WriteTextFile(e_.SlotDirectory, HintsCacheFileName, stepBuffer); !s)
        e_.TraceLog("STORAGE: " + s.reason());
    stepBuffer.clear();
    return true;
}

void StorageFiles::ReadHintsCache() {
    std::string text = files_.ReadTextFile(e_.SlotDirectory, HintsCacheFileName);
    if (text.empty()) return;
    std::vector<std::string> saved = SplitText(text, ";");
    std::vector<std::string> current;
    for (int n = 1; n <= e_.nHints; ++n) current.push_back(e_.HintNames.Get(n));
    int last = LastKnownHint(current, saved);
    for (int n = 1; n <= last; ++n) {
        const std::string& name = current[n - 1];
        bool known = std::find(saved.begin(), saved.end(), name) != saved.end();
        if (!known && !e_.HasFlag(name)) e_.SetFlag(name);
    }
}

platform::Status StorageFiles::WriteLogFile() {
    if (!config_.WriteLogFile) return {};
    platform::Status result;
    if (e_.LogRotationPending) {
        e_.LogRotationPending = false;
        std::string previous = files_.ReadTextFile(e_.GameDirectory, "log.txt");
        result = files_.WriteTextFile(e_.GameDirectory, "log_2.txt", previous);
    }
    if (!e_.SlotDirectory.empty()) {
        std::string trace = config_.TraceBuffer ? config_.TraceBuffer() : "";
        std::string log = config_.LogBuffer ? config_.LogBuffer() : "";
        if (platform::Status s = files_.WriteTextFile(e_.GameDirectory, "log.txt", trace + "\r\n" + log); !s)
            result = s;
    }
    if (!result) e_.TraceOnce("STORAGE: " + result.reason());
    return result;
}

}  // namespace engine
