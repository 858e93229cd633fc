#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/Result.h"

namespace engine {

class Engine;
class FileLayer;
class SlotPack;

// The main-class fields that storage start-up reads, and the language fields it sets. The test-build
// switch is the engine's TestVersion.
struct StorageConfig {
    // Our builds run on desktop systems; the storage root is the user's data folder in every build.
    bool DesktopSystem = true;
    std::string GameServer = "kelvory";
    std::string DesktopFolderName = "kelvory";
    std::string GameId = "vuko_brell_fennic";
    bool WriteLogFile = false;
    bool PlayTitleMusic = true;
    std::string SystemLanguage = "";
    std::string ExtraLanguages = "Portugues;Frances;Aleman;Italiano;Ruso";
    std::string ReleaseVersion = "1.0.23";  // without the "VERSION_RELEASE:" prefix
    // The largest file of the storage folders that is read; 0 keeps the file layer's own cap.
    std::uintmax_t MaxFileBytes = 0;
    // Whether a scene id is a room of this build, asked before the rooms are declared; unset: any is.
    std::function<bool(const std::string&)> IsRoomOfBuild;
    std::string DefaultLanguage = "Spanish";
    std::string RequestedLanguage = "";
    std::string Language = "";
    bool LanguageFromPage = false;
    // The trace log's two buffers, for the game folder's "log.txt".
    std::function<std::string()> TraceBuffer;
    std::function<std::string()> LogBuffer;
};

// The one line of "settings.txt": language, master volume, music, effects, auto-save and reading
// time joined by ";", without a line end ("English;1;false;true;true;2").
std::string FormatSettingsLine(const std::string& language, double volume, bool music, bool effects, bool autoSave,
                               int readingTime);

// What one "settings.txt" line says; missing or damaged fields keep the defaults of the reader.
struct SettingsFields {
    std::string Language;
    bool MusicOn = true;
    bool SoundEffectsOn = true;
    bool AutoSaveOff = false;  // the fifth field is "false"
    int ReadingTime = 1;
};
// Cuts a non-empty settings line at ";". A reading time outside 0, 1 and 2 reads as 1.
SettingsFields ParseSettingsLine(const std::string& line);

// The fields of "game_version.txt".
struct VersionFields {
    std::string SavedVersion;
    std::string StartVersion;
    bool OldVersionFile = false;
    bool Set = false;  // four or more fields set nothing but OldVersionFile
    bool Unreadable = false;  // cut or damaged: the file counts as missing
};
VersionFields ParseVersionFile(const std::string& text);
std::string VersionFileText(const std::string& releaseVersion, const std::string& startVersion);

// The position of the last saved hint that the build still declares (0 when none), and the hints
// before it that the save did not know: those are marked done on load.
int LastKnownHint(const std::vector<std::string>& current, const std::vector<std::string>& saved);

// The storage folders and the small files beside the saved game. Paths are those of the platform
// storage; failures are traced and returned.
class StorageFiles {
public:
    StorageFiles(Engine& engine, FileLayer& files, SlotPack& pack, StorageConfig& config);

    // Makes the game folder and the slot folder under the storage root and cleans up leftover
    // temporaries; StorageFoldersReady only when every folder exists.
    platform::Status InitStorageFolders();
    // Switches file access on (a desktop test build asks for permission first) and reads the
    // start-up files.
    void InitStorage();
    void ReadStartupFiles();
    void ProbeSavedGame();
    // Why the slot's pack cannot be loaded now, or "" (the pack is read into the slot pack). The
    // id lists are left to the load, which checks them with the lists it loads by.
    std::string LoadProblem();
    void ReadSettings();
    void ReadGameVersion();
    platform::Status WriteGameVersion();
    // One hint name per budget check; true once the file is written (or there are no hints).
    bool WriteHintsCache(int& stepIndex, std::string& stepBuffer);
    // The same slicing without the write: true once `stepBuffer` holds the whole text.
    bool BuildHintsCache(int& stepIndex, std::string& stepBuffer) const;
    // The text of "game_version.txt" as this build writes it.
    std::string GameVersionText() const;
    void ReadHintsCache();
    platform::Status WriteLogFile();

    // Whether the language is Spanish, English or one of the extra languages (without case).
    bool OffersLanguage(const std::string& language) const;
    // The offered language's own spelling, or "".
    std::string OfferedLanguage(const std::string& language) const;
    // The language the settings file names, as read at start-up (past a byte-order mark); unset
    // without a settings line.
    const std::optional<std::string>& StoredLanguage() const { return stored_; }

private:
    void ApplyLanguage();
    // Why the pack just read cannot be loaded, or ""; `idLists`: its id lists are checked too.
    std::string PackProblem(bool idLists);
    std::string CheckPack(bool idLists);
    // Why a saved current scene of this name cannot be continued, or "".
    std::string SceneProblem(const std::string& name) const;
    // Whether the last check that passed read this very pack and every other file it read still
    // holds what it held then: the same bytes pass the same checks.
    bool CheckedBefore(const std::string& packText);
    void SetPackAside(const std::string& why);
    bool SettingsReadable(const std::string& text);

    Engine& e_;
    FileLayer& files_;
    SlotPack& pack_;
    StorageConfig& config_;
    // A file the last check that passed read: its sum when the check compared only that, or its text.
    struct CheckedFile {
        std::string Path;
        std::size_t Size = 0;
        std::string Crc;  // "": the text is kept
        std::string Text;
    };
    // What the last check that passed read (the pack stays in the slot pack).
    struct CheckedSlot {
        bool Valid = false;
        std::string Folder;
        std::string SavedVersion;
        std::string SceneName;
        std::vector<CheckedFile> Files;
    };
    CheckedSlot checked_;
    std::optional<std::string> stored_;
};

}  // namespace engine
