/*
 * Checks how the save service sets up its folders, starts storage and handles the small text files
 * beside a save: settings, game version, hint cache and log. The tests put raw files on the
 * world's disk, run one step, then look at engine fields, the trace and what is left on disk. A
 * world made with false calls InitStorageFolders itself, and does so before InitStorage. Several
 * files come with a "_nocomp" companion holding YES, which WriteGameVersion writes as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "StorageWorld.h"
#include "engine/save/FileLayer.h"
#include "engine/save/Storage.h"

namespace {

using enginetest::StorageWorld;

TEST(StorageFoldersTest, FoldersAreTheGameIdAndTheSlotBelowTheStorageRoot) {
    StorageWorld w(false);
    // GameServer has to be set before the folders are made, because InitStorageFolders copies it
    // into DesktopFolderName. It does not become part of the game or slot path.
    w.Save->StorageSettings.GameServer = "brandhost";
    w.Save->InitStorageFolders();
    EXPECT_TRUE(w.Engine.StorageFoldersReady);
    EXPECT_EQ(w.Engine.GameDirectory, "vuko_brell_fennic");
    EXPECT_EQ(w.Engine.SlotDirectory, "vuko_brell_fennic/Player1");
    EXPECT_TRUE(w.Disk.isFolder("vuko_brell_fennic/Player1"));
    EXPECT_EQ(w.Save->StorageSettings.DesktopFolderName, "brandhost");
}

TEST(StorageFoldersTest, FolderThatCannotBeMadeIsReportedAndLeavesFoldersNotReady) {
    StorageWorld w(false);
    // The failure is armed before the call. InitStorageFolders does not throw: the caller learns
    // of it from StorageFoldersReady staying false and from the trace.
    w.Failing.FailAt = 1;
    w.Save->InitStorageFolders();
    EXPECT_FALSE(w.Engine.StorageFoldersReady);
    EXPECT_TRUE(w.Traced("cannot make the folder vuko_brell_fennic"));
}

TEST(StorageFoldersTest, LeftoverTemporariesAreCleanedAtStart) {
    StorageWorld w;
    w.Put(w.Slot("slot1.txt.tmp-9-1"), "half");
    w.Put(w.Game("settings.txt.tmp-9-2"), "half");
    // A further run of the folder setup does the cleaning, and it covers both the slot folder and
    // the game folder above it.
    w.Save->InitStorageFolders();
    EXPECT_FALSE(w.Disk.exists(w.Slot("slot1.txt.tmp-9-1")));
    EXPECT_FALSE(w.Disk.exists(w.Game("settings.txt.tmp-9-2")));
}

TEST(StorageFoldersTest, OnlyTheTemporariesOfAReplaceAreCleaned) {
    struct Case {
        const char* name;
        bool temporary;
    };
    // A name counts only as a non-empty base, ".tmp-", digits, "-", digits and then the end.
    // "slot1.txt.tmp-12-" lacks the second number, ".tmp-1-2" lacks the base, and "photo.tmp-1-2x"
    // has a tail.
    const Case cases[] = {
        {"slot1.txt.tmp-4242-123456", true}, {"log.txt.tmp-1-0", true},
        {"notes.tmp-keep.txt", false},       {"slot1.txt.tmp-", false},
        {"slot1.txt.tmp-12", false},         {"slot1.txt.tmp-12-", false},
        {"slot1.txt.tmp-12-3.txt", false},   {".tmp-1-2", false},
        {"photo.tmp-1-2x", false},
    };
    StorageWorld w;
    for (const Case& c : cases) w.Put(w.Slot(c.name), "mine");
    w.Save->InitStorageFolders();
    for (const Case& c : cases) {
        // The name rule and the deletion on disk are held to the same table, so a change to one
        // without the other fails here.
        EXPECT_EQ(engine::IsTemporaryFileName(c.name), c.temporary) << c.name;
        EXPECT_EQ(w.Disk.exists(w.Slot(c.name)), !c.temporary) << c.name;
    }
}

TEST(StorageStartTest, ReleaseBuildSwitchesFileAccessOnAndProbesTheSave) {
    StorageWorld w(false);
    w.Save->InitStorageFolders();
    // One entry in the pack's framing: mark, name, mark, content, mark. That is 5 + 10 + 5 + 1 + 5
    // = 26 bytes, the size the trace reports below.
    w.Put(w.Slot("slot1.txt"), "_$#|_Engine.txt_$|#_x_$#|_");
    w.Put(w.Slot("slot1_nocomp.txt"), "YES");
    w.Save->InitStorage();
    EXPECT_TRUE(w.Engine.FileAccess);
    // The pack was read and probed: a lone engine entry cannot be continued, so it is kept aside.
    EXPECT_TRUE(w.Traced("(26 bytes, 1 entries from Engine.txt to Engine.txt) cannot be continued: it has no"));
    EXPECT_EQ(w.Engine.SavePresent, 0);
    // Setting aside keeps the content byte for byte under the new name, and SavePresent stays 0 so
    // the pack is not offered for continuing.
    EXPECT_EQ(w.Disk.readText(w.Slot("slot1.txt.incompatible")).value(), "_$#|_Engine.txt_$|#_x_$#|_");
}

TEST(StorageStartTest, TestBuildAsksPermissionAndRunsWithoutStorageWhenRefused) {
    for (bool granted : {true, false}) {
        StorageWorld w(false);
        w.Engine.TestVersion = true;
        w.Save->InitStorageFolders();
        w.Put(w.Slot("slot1.txt"), "x");
        // The answer has to be in place before InitStorage, which asks for it because TestVersion
        // is set.
        w.Disk.setPermissionAnswer(granted);
        w.Save->InitStorage();
        EXPECT_EQ(w.Engine.FileAccess, granted);
        // Probed only with access: the cut-short pack is then set aside.
        EXPECT_EQ(w.Traced("cannot be continued"), granted);
        // A refusal leaves the pack where it was: without file access it is neither probed nor
        // renamed.
        EXPECT_EQ(w.Disk.exists(w.Slot("slot1.txt.incompatible")), granted);
        EXPECT_EQ(w.Engine.SavePresent, 0);
    }
}

TEST(StorageStartTest, EmptyPackMeansNoSavedGame) {
    StorageWorld w;
    w.Put(w.Slot("slot1.txt"), "");
    w.Save->SmallFiles()->ProbeSavedGame();
    // An empty pack is treated like no save at all, so the probe returns normally with SavePresent
    // at 0.
    EXPECT_EQ(w.Engine.SavePresent, 0);
}

TEST(SettingsFileTest, FirstStartTakesTheDefaults) {
    struct Case {
        std::string system;
        bool titleMusic;
        std::string language;
    };
    // With no settings file the system language decides. "Frances" and "Spanish" are taken as they
    // are, while "Chino" and an empty name fall back to English.
    for (const Case& c : {Case{"Frances", true, "Frances"}, Case{"Chino", false, "English"}, Case{"", true, "English"},
                          Case{"Spanish", true, "Spanish"}}) {
        StorageWorld w(false);
        w.Save->InitStorageFolders();
        w.Save->StorageSettings.SystemLanguage = c.system;
        w.Save->StorageSettings.PlayTitleMusic = c.titleMusic;
        // Music and reading time start at values other than the expected ones, so the checks pass
        // only if the defaults were really assigned.
        w.Engine.MusicOn = !c.titleMusic;
        w.Engine.ReadingTime = 2;
        w.Save->InitStorage();
        const engine::StorageConfig& config = w.Save->StorageSettings;
        EXPECT_EQ(w.Engine.SavePresent, 0);
        EXPECT_EQ(config.Language, c.language) << c.system;
        // The default and the requested language follow the same choice, so no field keeps the
        // rejected system name.
        EXPECT_EQ(config.DefaultLanguage, c.language);
        EXPECT_EQ(config.RequestedLanguage, c.language);
        EXPECT_EQ(w.Engine.MusicOn, c.titleMusic);
        EXPECT_TRUE(w.Engine.EffectsOn);
        EXPECT_TRUE(w.Engine.AutoSaveOn);
        EXPECT_EQ(w.Engine.ReadingTime, 1);
    }
}

TEST(SettingsFileTest, LinesGiveLanguageSwitchesAndReadingTime) {
    struct Case {
        std::string line;
        std::string language;
        bool music, effects, autoSave;
        int reading;
    };
    // Fields 3 to 6 are music, effects, auto-save and reading time; an absent one gives true or 1.
    // Reading time accepts 0 to 2: 7, -1, "abc" and an empty field become 1, and 2.9 is cut to 2.
    // "italiano" is matched without regard to case. The byte-order mark is a separate literal
    // because the F of "Frances" would extend its last hex escape.
    const Case cases[] = {
        {"Frances;0.25;false;true;false;2", "Frances", false, true, false, 2},
        {"Chino;1;true;true;true;0", "English", true, true, true, 0},
        {"italiano;1;true;false;true;1", "Italiano", true, false, true, 1},
        {"Spanish", "Spanish", true, true, true, 1},
        {"Aleman;1;false", "Aleman", false, true, true, 1},
        {"English;1;true;true;true;7", "English", true, true, true, 1},
        {"English;1;true;true;true;-1", "English", true, true, true, 1},
        {"English;1;true;true;true;abc", "English", true, true, true, 1},
        {"English;1;true;true;true;2.9", "English", true, true, true, 2},
        {"English;1;true;true;true;", "English", true, true, true, 1},
        // Saved by an editor with its byte-order mark.
        {"\xEF\xBB\xBF" "Frances;1;false;true;false;2", "Frances", false, true, false, 2},
    };
    for (const Case& c : cases) {
        StorageWorld w;
        w.Put(w.Game("settings.txt"), c.line);
        w.Put(w.Game("settings_nocomp.txt"), "YES");
        w.Engine.VolumeBeforePause = 0.5;
        w.Save->SmallFiles()->ReadSettings();
        EXPECT_EQ(w.Save->StorageSettings.Language, c.language) << c.line;
        EXPECT_EQ(w.Engine.MusicOn, c.music) << c.line;
        EXPECT_EQ(w.Engine.EffectsOn, c.effects) << c.line;
        EXPECT_EQ(w.Engine.AutoSaveOn, c.autoSave) << c.line;
        EXPECT_EQ(w.Engine.ReadingTime, c.reading) << c.line;
        EXPECT_FALSE(w.Save->StorageSettings.LanguageFromPage);
    }
}

TEST(SettingsFileTest, AFileThatCannotBeReadIsKeptAsideBeforeTheDefaults) {
    struct Case {
        const char* what;
        std::function<void(StorageWorld&)> put;
        bool kept;
    };
    // The length is passed because the bytes include a NUL, at which construction from a plain
    // literal would stop.
    const std::string binary("x\x9c\x01\x00garbage\n", 13);
    // The kept flag separates damage from a first start: a missing or an empty file is no damage
    // and leaves no ".corrupt" behind. The 10 MB case begins with a valid line, so a good start
    // alone does not make a file readable.
    const Case cases[] = {
        {"a settings line", [](StorageWorld& w) { w.Put(w.Game("settings.txt"), "Frances;1;false;true;true;2"); }, false},
        {"no file", [](StorageWorld&) {}, false},
        {"an empty file", [](StorageWorld& w) { w.Put(w.Game("settings.txt"), ""); }, false},
        {"bytes that are no settings line", [&](StorageWorld& w) { w.Put(w.Game("settings.txt"), binary); }, true},
        {"a line with a NUL", [](StorageWorld& w) { w.Put(w.Game("settings.txt"), std::string("Frances;1\0;", 12)); },
         true},
        {"a folder in its place", [](StorageWorld& w) { w.Disk.makeFolders(w.Game("settings.txt")); }, true},
        {"one line of 10 MB",
         [](StorageWorld& w) { w.Put(w.Game("settings.txt"), "Frances;1;false;true;true;2" + std::string(10u << 20, 'x')); },
         true},
    };
    for (const Case& c : cases) {
        StorageWorld w;
        c.put(w);
        w.Put(w.Game("settings_nocomp.txt"), "YES");
        // The content is noted before reading so it can be compared after the move. A missing file
        // or a folder has no text to read, so those cases hold nothing here.
        const std::optional<std::string> before =
            w.Disk.isFolder(w.Game("settings.txt")) || !w.Disk.exists(w.Game("settings.txt"))
                ? std::nullopt
                : std::optional<std::string>(w.Disk.readText(w.Game("settings.txt")).value());
        w.Save->SmallFiles()->ReadSettings();
        EXPECT_EQ(w.Disk.exists(w.Game("settings.txt.corrupt")), c.kept) << c.what;
        if (!c.kept) continue;
        EXPECT_FALSE(w.Disk.exists(w.Game("settings.txt"))) << c.what;
        EXPECT_TRUE(w.Traced("settings.txt cannot be read; kept as")) << c.what;
        // For the folder case only the move is checked, since there is no earlier text to compare.
        if (before) {
            EXPECT_EQ(w.Disk.readText(w.Game("settings.txt.corrupt")).value(), *before) << c.what;
        }
        // Defaults apply once the file is set aside; nothing is taken from the readable part of a
        // damaged line, whose reading time may say 2.
        EXPECT_EQ(w.Engine.ReadingTime, 1) << c.what;
        EXPECT_TRUE(w.Engine.EffectsOn) << c.what;
    }
}

TEST(SettingsFileTest, AutoSaveStaysOffWhenTheBuildCannotSave) {
    StorageWorld w;
    w.Engine.SavingSupported = false;
    w.Put(w.Game("settings.txt"), "English;1;true;true;true;1");
    w.Put(w.Game("settings_nocomp.txt"), "YES");
    w.Save->SmallFiles()->ReadSettings();
    // The fifth field asks for auto-save, but SavingSupported being false overrides it.
    EXPECT_FALSE(w.Engine.AutoSaveOn);
}

TEST(VersionFileTest, FieldsSetTheVersionTexts) {
    struct Case {
        std::string text;
        std::string saved, start;
        bool old;
    };
    // A lone field is the old form: it sets both texts and leaves OldVersionFile true. After
    // NEW_VERSION, one version serves as both, and two are the saved and the first one. Four
    // fields fit no form, so both texts stay, yet the old flag is cleared.
    const Case cases[] = {
        {"1.0.20", "1.0.20", "1.0.20", true},
        {"NEW_VERSION|1.0.21", "1.0.21", "1.0.21", false},
        {"NEW_VERSION|1.0.23|1.0.19", "1.0.23", "1.0.19", false},
        {"a|b|c|d", "kept", "kept", false},
        {"", "", "kept", true},
    };
    for (const Case& c : cases) {
        StorageWorld w;
        // The starting values make each outcome visible: "kept" shows a text that was not touched,
        // and a false flag can come only from the reader.
        w.Engine.SavedVersion = "kept";
        w.Engine.FirstSavedVersion = "kept";
        w.Engine.OldVersionFile = true;
        // The empty case stands for no file at all, not an empty one. Reading then clears
        // SavedVersion but leaves FirstSavedVersion alone.
        if (!c.text.empty()) {
            w.Put(w.Game("game_version.txt"), c.text);
            w.Put(w.Game("game_version_nocomp.txt"), "YES");
        }
        w.Save->SmallFiles()->ReadGameVersion();
        EXPECT_EQ(w.Engine.SavedVersion, c.saved) << c.text;
        EXPECT_EQ(w.Engine.FirstSavedVersion, c.start) << c.text;
        EXPECT_EQ(w.Engine.OldVersionFile, c.old) << c.text;
    }
}

TEST(VersionFileTest, WrittenWithReleaseAndStartVersion) {
    StorageWorld w;
    w.Save->StorageSettings.ReleaseVersion = "1.0.23";
    w.Engine.FirstSavedVersion = "1.0.19";
    EXPECT_TRUE(w.Save->SmallFiles()->WriteGameVersion().ok());
    // The release version comes second and the first saved version third, which is the three-field
    // form ReadGameVersion takes apart.
    EXPECT_EQ(w.Read(w.Game("game_version.txt")), "NEW_VERSION|1.0.23|1.0.19");
    EXPECT_EQ(w.Read(w.Game("game_version_nocomp.txt")), "YES");
}

TEST(HintCacheTest, WrittenOneNamePerBudgetCheck) {
    StorageWorld w;
    for (const char* name : {"H_A", "H_B", "H_C"}) w.Engine.AddHint(name, "");
    w.Engine.LoaderBudgetMs = -1;  // every check finds the budget spent
    // Step and buffer belong to the caller and carry the progress from one call to the next, so
    // the same two variables must be passed until the call returns true.
    int step = 1;
    std::string buffer;
    int calls = 1;
    while (!w.Save->SmallFiles()->WriteHintsCache(step, buffer)) ++calls;
    // The count starts at 1 to include the call that ends the loop: false after H_A, false after
    // H_B, then true with H_C, which makes 3. The buffer is handed back empty.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(w.Read(w.Slot("hints_cache.txt")), "H_A;H_B;H_C");
    EXPECT_EQ(buffer, "");
}

TEST(HintCacheTest, NoHintsWritesNothing) {
    StorageWorld w;
    int step = 1;
    std::string buffer;
    // With nothing to write the first call already returns true, so a loop waiting for completion
    // ends at once.
    EXPECT_TRUE(w.Save->SmallFiles()->WriteHintsCache(step, buffer));
    EXPECT_FALSE(w.Disk.exists(w.Slot("hints_cache.txt")));
}

TEST(HintCacheTest, HintsBeforeTheLastKnownOneThatTheSaveLackedAreDone) {
    struct Case {
        std::string saved;
        std::vector<std::string> done;
    };
    // Current hints: H_A, H_NEW, H_B, H_C, H_LATE.
    const Case cases[] = {
        {"H_A;H_B;H_C", {"H_NEW"}},
        {"H_A;H_B;H_GONE", {"H_NEW"}},  // the last saved name no longer exists: H_B is the last known
        {"H_GONE", {}},
        {"H_B", {"H_A", "H_NEW"}},
    };
    for (const Case& c : cases) {
        StorageWorld w;
        for (const char* name : {"H_A", "H_NEW", "H_B", "H_C", "H_LATE"}) w.Engine.AddHint(name, "");
        w.Put(w.Slot("hints_cache.txt"), c.saved);
        w.Put(w.Slot("hints_cache_nocomp.txt"), "YES");
        w.Save->SmallFiles()->ReadHintsCache();
        for (const char* name : {"H_A", "H_NEW", "H_B", "H_C", "H_LATE"}) {
            bool expected = std::find(c.done.begin(), c.done.end(), name) != c.done.end();
            // Done shows as a flag with the hint's own name. All five hints are checked, so one
            // marked by mistake fails as well.
            EXPECT_EQ(w.Engine.HasFlag(name), expected) << c.saved << " " << name;
        }
    }
}

TEST(LogFileTest, SwitchOffWritesNothing) {
    StorageWorld w;
    w.Put(w.Game("log.txt"), "old run");
    w.Save->WriteLogFile();
    EXPECT_FALSE(w.Disk.exists(w.Game("log_2.txt")));
    // The pending rotation is not used up by a call that writes nothing, so it remains for a later
    // write.
    EXPECT_TRUE(w.Engine.LogRotationPending);
}

TEST(LogFileTest, TwoWritesOfARunRotateOnce) {
    StorageWorld w;
    w.Save->StorageSettings.WriteLogFile = true;
    std::string trace = "T1";
    // The buffer callback captures trace by reference, so the second write sees "T2".
    w.Save->StorageSettings.TraceBuffer = [&] { return trace; };
    w.Save->StorageSettings.LogBuffer = [] { return std::string("L1"); };
    w.Put(w.Game("log.txt"), "old run");
    w.Save->WriteLogFile();
    trace = "T2";
    w.Save->WriteLogFile();
    // The second write replaces log.txt in place. Had it rotated again, log_2.txt would hold the
    // first write and the old run would be lost.
    EXPECT_EQ(w.Read(w.Game("log_2.txt")), "old run");
    // The trace text comes first, then a line break and the log text; nothing of "T1" remains
    // because the file is rewritten, not appended to.
    EXPECT_EQ(w.Read(w.Game("log.txt")), "T2\r\nL1");
}

}  // namespace
