#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <functional>
#include <set>
#include <fstream>
#include <map>
#include <string>

#include "../../TempFolder.h"
#include "LoadWorld.h"
#include "SaveDrive.h"
#include "Deflated.h"
#include "engine/save/FileLayer.h"
#include "engine/save/IdLists.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/SaveService.h"
#include "engine/save/SlotPack.h"
#include "platform/services/Storage.h"

// A slot saved by the save machine, damaged one file at a time, then probed at start-up and
// continued: a damaged slot is never continued with lost progress, and never in silence.
namespace {

using enginetest::LoadWorld;
using enginetest::PutSlot;
using enginetest::SlotFolder;
using Slot = std::map<std::string, std::string>;
namespace fs = std::filesystem;

const std::string Pack = std::string(SlotFolder) + "slot1.txt";

std::string Read(platform::Storage& disk, const std::string& path) {
    platform::Result<std::string> text = disk.readText(path);
    return text ? text.value() : "(unreadable)";
}

// A stretch of play saved as the game saves it, on `disk`.
void SaveAPlayedGame(platform::Storage& disk) {
    LoadWorld saved(disk);
    saved.Play();
    ASSERT_GT(enginetest::SaveUntilEnded(saved.Engine, *saved.Save), 0) << saved.Save->Saver().FailureReason;
}

using enginetest::Deflated;

// Each file beside the pack, changed after the save: the slot is refused at start-up with the
// file's name, kept aside, and the title is told.
TEST(DamagedSlotTest, AFileBesideThePackChangedAfterTheSaveRefusesTheSlotAndNamesIt) {
    struct Case {
        const char* file;
        std::function<void(std::string&)> spoil;
    };
    const Case cases[] = {
        // A flip that splits a class of the order file: every field would be placed wrong.
        {engine::PropertyOrders::FileName, [](std::string& text) { text[text.size() / 2] ^= 0x04; }},
        // A room's name damaged: that room would silently start over.
        {"scenes_id.txt", [](std::string& text) { text[2] ^= 0x01; }},
        {"hints_cache.txt", [](std::string& text) { text += ";PISTA_NUEVA"; }},
        {"items_id.txt", [](std::string& text) { text = "PATO|LLAVE"; }},
        {"tasks_id.txt", [](std::string& text) { text.resize(text.size() / 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform::MemoryStorage disk;
        SaveAPlayedGame(disk);
        const std::string path = std::string(SlotFolder) + c.file;
        std::string text = Read(disk, path);
        c.spoil(text);
        ASSERT_TRUE(disk.writeText(path, text));
        const std::string pack = disk.readText(Pack).value();

        LoadWorld now(disk);
        now.Save->SmallFiles()->ReadStartupFiles();
        EXPECT_EQ(now.Engine.SavePresent, 0) << "a damaged slot is not offered";
        EXPECT_TRUE(now.Engine.SaveSetAside) << "the title tells the player";
        EXPECT_TRUE(now.Traced(std::string("its file ") + path + " is not the one the save wrote"));
        EXPECT_EQ(Read(disk, Pack + ".incompatible"), pack) << "kept aside";
        EXPECT_EQ(now.Load(), -1);
    }
}

// The continue checks again only what changed since the probe: a file damaged after a probe that
// passed, its size kept, or removed, is still found before anything is loaded, whether the probe
// kept its text or only its sum; and the reads the load held are let go once it is refused or done.
TEST(DamagedSlotTest, AFileDamagedAfterTheProbeIsFoundWhenTheGameIsContinued) {
    struct Case {
        std::string path;
        const char* why;
        bool removed = false;
    };
    const Case cases[] = {
        {std::string(SlotFolder) + "items_id.txt", "is not the one the save wrote"},
        {std::string(SlotFolder) + "tasks_id.txt", "is not the one the save wrote", true},
        {std::string(SlotFolder) + engine::PropertyOrders::FileName, "is not the one the save wrote"},
        {std::string(SlotFolder) + "scenes_id.txt", "is not the one the save wrote"},
        {Pack, "its checksum does not match its contents"},
        {"", ""},  // nothing damaged: the checked slot loads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.empty() ? "undamaged" : c.path);
        platform::MemoryStorage disk;
        SaveAPlayedGame(disk);
        LoadWorld now(disk);
        now.Save->SmallFiles()->ReadStartupFiles();
        ASSERT_EQ(now.Engine.SavePresent, 1);
        if (c.removed) {
            ASSERT_TRUE(disk.remove(c.path));
        } else if (!c.path.empty()) {
            std::string text = Read(disk, c.path);
            text[text.size() / 3] ^= 0x01;
            ASSERT_TRUE(disk.writeText(c.path, text));
        }
        const int loaded = now.Load();
        EXPECT_FALSE(now.Save->Files()->HoldsReads());
        if (c.path.empty()) {
            EXPECT_GT(loaded, 0);
            EXPECT_EQ(now.Engine.curScene, now.Trampa);
            continue;
        }
        EXPECT_EQ(loaded, -1);
        EXPECT_TRUE(now.Traced(c.why));
    }
}

// The same slot undamaged continues, and a pack of an older build (no sums) loads as before even
// when a file beside it was rewritten.
TEST(DamagedSlotTest, AnUndamagedSlotAndAnOlderPackWithoutSumsAreContinued) {
    for (const bool older : {false, true}) {
        SCOPED_TRACE(older ? "older pack" : "this build's pack");
        platform::MemoryStorage disk;
        SaveAPlayedGame(disk);
        if (older) {
            LoadWorld saved(disk);
            saved.Play();
            PutSlot(disk, saved.SlotTexts());
            ASSERT_TRUE(disk.writeText(std::string(SlotFolder) + "hints_cache.txt", "PISTA_1"));
        }
        LoadWorld now(disk);
        now.Save->SmallFiles()->ReadStartupFiles();
        EXPECT_EQ(now.Engine.SavePresent, 1);
        EXPECT_FALSE(now.Engine.SaveSetAside);
        ASSERT_GT(now.Load(), 0);
        EXPECT_EQ(now.Engine.curScene, now.Trampa);
        EXPECT_TRUE(now.Llave->InInventory);
    }
}

// What the load would refuse is refused by the start-up probe too, so the title offers only a game
// that can be continued.
TEST(DamagedSlotTest, TheProbeRefusesWhatTheLoadWouldRefuse) {
    {
        SCOPED_TRACE("items_id.txt missing beside the version file of another release");
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        saved.Play();
        Slot slot = saved.SlotTexts();
        slot.erase(engine::IdListFileName(engine::IdKind::Item));
        PutSlot(disk, slot);
        LoadWorld now(disk);
        ASSERT_TRUE(now.Save->WriteTextFileChecked(now.Engine.GameDirectory, "game_version.txt", "NEW_VERSION|0.9.1|0.9.1"));
        now.Save->SmallFiles()->ReadStartupFiles();
        EXPECT_EQ(now.Engine.SavePresent, 0);
        EXPECT_TRUE(now.Traced("items_id.txt is missing"));
    }
    {
        SCOPED_TRACE("the current room renamed, probed before the rooms are declared");
        platform::MemoryStorage disk;
        LoadWorld saved(disk);
        saved.Play();
        Slot slot = saved.SlotTexts();
        std::string& scenes = slot[engine::IdListFileName(engine::IdKind::Scene)];
        scenes.replace(scenes.find("CUARTO_TRAMPA"), 13, "CUARTO_TRAMPQ");
        PutSlot(disk, slot);
        engine::Engine bare;
        auto service = std::make_unique<engine::SaveService>();
        engine::SaveService& save = *service;
        save.StorageOverride = &disk;
        save.StorageSettings.IsRoomOfBuild = [](const std::string& id) {
            return id == "CUARTO_LAGUNA" || id == "CUARTO_TRAMPA";
        };
        bare.UseStorage(std::move(service));
        save.InitStorageFolders();
        ASSERT_EQ(bare.nScenes, 0);
        save.InitStorage();
        EXPECT_EQ(bare.SavePresent, 0);
        EXPECT_TRUE(bare.SaveSetAside);
        EXPECT_TRUE(disk.exists(Pack + ".incompatible"));
    }
}

// A small stream that inflates past the cap is not inflated to its end: it is kept aside.
TEST(DamagedSlotTest, ACompressedPackIsInflatedOnlyUpToTheCap) {
    platform::MemoryStorage disk;
    LoadWorld now(disk);
    now.Save->StorageSettings.MaxFileBytes = 1u << 20;
    const std::string bomb = Deflated(std::string(8u << 20, '\0'));
    ASSERT_LT(bomb.size(), 1u << 20);
    ASSERT_TRUE(disk.writeText(Pack, bomb));
    now.Save->SmallFiles()->ReadStartupFiles();
    EXPECT_EQ(now.Engine.SavePresent, 0);
    EXPECT_TRUE(now.Traced("inflates to more than 1048576 bytes"));
    EXPECT_EQ(Read(disk, Pack + ".corrupt"), bomb);
}

// On disk: a pipe or a device in a file's place is refused without waiting or reading it.
TEST(DamagedSlotTest, OnlyRegularFilesAreRead) {
    const char* files[] = {"slot1.txt", "class_properties_order.txt", "items_id.txt", "scenes_id.txt"};
    for (const char* file : files)
        for (const bool pipe : {true, false}) {
            SCOPED_TRACE(std::string(file) + (pipe ? " as a pipe" : " as a link to /dev/zero"));
            testsupport::TempFolder temp("damaged-slot");
            platform::FolderStorage disk(temp.path());
            SaveAPlayedGame(disk);
            const fs::path path = temp.path() / SlotFolder / file;
            fs::remove(path);
            if (pipe)
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            else
                fs::create_symlink("/dev/zero", path);
            LoadWorld now(disk);
            now.Save->SmallFiles()->ReadStartupFiles();
            EXPECT_EQ(now.Engine.SavePresent, 0);
            EXPECT_TRUE(now.Traced("it is not a regular file"));
        }
}

// The start-up sweep drops the staged files a save cut short left, and nothing else of the folders.
TEST(DamagedSlotTest, TheStartUpSweepDropsOnlyTheStagedNamesASaveWrites) {
    platform::MemoryStorage disk;
    SaveAPlayedGame(disk);
    const std::string game = "vuko_brell_fennic/";
    const std::string dropped[] = {Pack + ".staged", std::string(SlotFolder) + "items_id.txt.staged",
                                   std::string(SlotFolder) + "items_id_nocomp.txt.staged",
                                   game + "game_version.txt.staged"};
    const std::string kept[] = {std::string(SlotFolder) + "notes.staged", game + "my.staged",
                                std::string(SlotFolder) + "slot1.txt.old.staged"};
    for (const std::string& path : dropped) ASSERT_TRUE(disk.writeText(path, "cut short"));
    for (const std::string& path : kept) ASSERT_TRUE(disk.writeText(path, "the player's"));
    LoadWorld now(disk);
    for (const std::string& path : dropped) EXPECT_FALSE(disk.exists(path)) << path;
    for (const std::string& path : kept) EXPECT_EQ(Read(disk, path), "the player's") << path;
    EXPECT_TRUE(now.Traced("4 staged files of a save cut short were dropped"));
}

// Kept copies go on numbering past any width: none is renamed onto another.
TEST(DamagedSlotTest, KeptCopiesPastNineDigitsFindTheNextFreeNumber) {
    platform::MemoryStorage disk;
    LoadWorld now(disk);
    engine::FileLayer& files = *now.Save->Files();
    const std::string folder = now.Engine.SlotDirectory;
    ASSERT_TRUE(disk.writeText(Pack + ".corrupt.999999999", "older"));
    for (const char* text : {"first", "second"}) {
        ASSERT_TRUE(disk.writeText(Pack, text));
        ASSERT_TRUE(files.KeepAside(folder, "slot1.txt", engine::CorruptSuffix));
    }
    EXPECT_EQ(Read(disk, Pack + ".corrupt.999999999"), "older");
    EXPECT_EQ(Read(disk, Pack + ".corrupt.1000000000"), "first");
    EXPECT_EQ(Read(disk, Pack + ".corrupt.1000000001"), "second");
}

// A folder where the pack belongs is found at start-up, said in the trace and moved aside, so the
// next save can write the pack.
TEST(DamagedSlotTest, AFolderInThePacksPlaceAtStartUpIsKeptAside) {
    platform::MemoryStorage disk;
    LoadWorld now(disk);
    ASSERT_TRUE(disk.makeFolders(Pack));
    ASSERT_TRUE(disk.writeText(Pack + "/inside.txt", "the player's"));
    now.Save->SmallFiles()->ReadStartupFiles();
    EXPECT_EQ(now.Engine.SavePresent, 0);
    EXPECT_TRUE(now.Traced(Pack + " is a folder where the saved game belongs; it is kept as " + Pack + ".corrupt"));
    EXPECT_EQ(Read(disk, Pack + ".corrupt/inside.txt"), "the player's");
    EXPECT_FALSE(disk.exists(Pack));
}

// The pack's text with one entry's text changed and its checksum made again, as a tool would.
std::string Repacked(const std::string& text, const std::string& entry, const std::string& changed) {
    engine::SlotPack in;
    in.SetBuffer(text);
    in.Split();
    engine::SlotPack out;
    for (const std::string& name : in.Names())
        if (!name.empty() && name != engine::SlotPack::ChecksumName)
            EXPECT_TRUE(out.Append(name, name == entry ? changed : in.Find(name)));
    return out.FinishedText();
}

// A game saved into a folder on disk, beside a folder outside the storage folder.
struct SavedOnDisk {
    testsupport::TempFolder Temp{"damaged-slot"};
    testsupport::TempFolder Outside{"outside"};
    platform::FolderStorage Disk{Temp.path()};
    SavedOnDisk() { SaveAPlayedGame(Disk); }
};

// Whatever stands in the pack's place and cannot be read (a folder, a file larger than the cap, a
// small stream that inflates past it, a pipe, a device, a link) is kept aside, never followed, and
// the title says a saved game was kept aside.
TEST(DamagedSlotTest, AnythingUnreadableInThePacksPlaceIsKeptAsideAndTheTitleTold) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& pack, const fs::path& outside)> put;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& pack, const fs::path&) { fs::create_directory(pack); }},
        {"a file over the cap", [](const fs::path& pack, const fs::path&) {
             std::ofstream(pack, std::ios::binary) << std::string((1u << 20) + 1, 'x');
         }},
        {"a small stream that inflates past the cap", [](const fs::path& pack, const fs::path&) {
             fs::remove(pack.parent_path() / "slot1_nocomp.txt");
             std::ofstream(pack, std::ios::binary) << Deflated(std::string(8u << 20, '\0'));
         }},
        {"a pipe", [](const fs::path& pack, const fs::path&) { ASSERT_EQ(::mkfifo(pack.c_str(), 0644), 0); }},
        {"a link to a device", [](const fs::path& pack, const fs::path&) { fs::create_symlink("/dev/zero", pack); }},
        {"a link to a copy outside", [](const fs::path& pack, const fs::path& outside) {
             fs::copy_file(pack.string() + ".saved", outside / "slot1.txt");
             fs::create_symlink(outside / "slot1.txt", pack);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedOnDisk saved;
        const fs::path pack = saved.Temp.path() / Pack;
        fs::rename(pack, pack.string() + ".saved");
        c.put(pack, saved.Outside.path());
        LoadWorld now(saved.Disk);
        now.Save->StorageSettings.MaxFileBytes = 1u << 20;
        now.Save->SmallFiles()->ReadStartupFiles();
        EXPECT_EQ(now.Engine.SavePresent, 0);
        EXPECT_TRUE(now.Engine.SaveSetAside) << "the title tells the player";
        EXPECT_EQ(saved.Disk.entryKind(Pack), platform::EntryKind::Missing);
        EXPECT_NE(saved.Disk.entryKind(Pack + ".corrupt"), platform::EntryKind::Missing);
        for (const auto& entry : fs::directory_iterator(saved.Outside.path()))
            EXPECT_EQ(entry.path().filename(), "slot1.txt") << "nothing outside is moved";
    }
}

// A link inside the slot folder never leads a read, a move or a rename outside the storage folder:
// the file list and the commit list name only the files a save writes, and a link in a file's
// place is kept aside as damage (the link itself, never what it leads to).
TEST(DamagedSlotTest, LinksInTheSlotFolderNeverReachOutsideTheStorageFolder) {
    struct Case {
        const char* what;
        // Plants the links in the slot folder `slot`, given a folder outside holding "photo.jpg".
        std::function<void(platform::Storage& disk, const fs::path& slot, const fs::path& outside)> put;
        bool setAside;  // the saved game is kept aside
    };
    const Case cases[] = {
        {"the file list names a file through a link",
         [](platform::Storage& disk, const fs::path& slot, const fs::path& outside) {
             fs::create_directory_symlink(outside, slot / "lnk");
             const std::string pack = disk.readText(Pack).value();
             engine::SlotPack read;
             read.SetBuffer(pack);
             read.Split();
             const std::string sums = read.Find(engine::SlotPack::FileSumsName) + "lnk/photo.jpg|00000000\r\n";
             ASSERT_TRUE(disk.writeText(Pack, Repacked(pack, engine::SlotPack::FileSumsName, sums)));
         },
         true},
        {"a file of the slot is a link to a copy outside",
         [](platform::Storage&, const fs::path& slot, const fs::path& outside) {
             fs::copy_file(slot / "items_id.txt", outside / "items_id.txt");
             fs::remove(slot / "items_id.txt");
             fs::create_symlink(outside / "items_id.txt", slot / "items_id.txt");
         },
         true},
        {"the commit list names a file through a link",
         [](platform::Storage& disk, const fs::path& slot, const fs::path& outside) {
             fs::create_directory_symlink(outside, slot / "lnk");
             std::ofstream(outside / "photo.jpg.staged") << "planted";
             ASSERT_TRUE(disk.writeText(std::string(SlotFolder) + "slot_commit.txt",
                                        std::string(SlotFolder) + "lnk/photo.jpg\r\n" + SlotFolder + "Documents\r\n"));
         },
         false},
        {"a staged file the commit list names is a link",
         [](platform::Storage& disk, const fs::path& slot, const fs::path& outside) {
             fs::create_symlink(outside / "photo.jpg", slot / "items_id.txt.staged");
             ASSERT_TRUE(disk.writeText(std::string(SlotFolder) + "slot_commit.txt",
                                        std::string(SlotFolder) + "items_id.txt\r\n"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedOnDisk saved;
        std::ofstream(saved.Outside.path() / "photo.jpg") << "the player's photo";
        fs::create_directory(saved.Outside.path() / "Documents");
        c.put(saved.Disk, saved.Temp.path() / SlotFolder, saved.Outside.path());
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(saved.Outside.path()))
            before[entry.path().filename().string()] = "";
        LoadWorld now(saved.Disk);
        now.Save->SmallFiles()->ReadStartupFiles();
        EXPECT_EQ(now.Engine.SaveSetAside, c.setAside);
        EXPECT_EQ(now.Engine.SavePresent, c.setAside ? 0 : 1);
        // A link found in a file's place went aside; none goes into one.
        for (const char* file : {"items_id.txt", "slot1.txt"})
            EXPECT_NE(saved.Disk.entryKind(std::string(SlotFolder) + file), platform::EntryKind::Other) << file;
        // Outside, every entry stays as it was, under its own name.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(saved.Outside.path())) names.insert(entry.path().filename().string());
        for (const auto& [name, text] : before) EXPECT_TRUE(names.count(name)) << name << " was moved";
        EXPECT_EQ(names.size(), before.size());
        std::ifstream photo(saved.Outside.path() / "photo.jpg");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(photo), {}), "the player's photo");
        EXPECT_FALSE(saved.Disk.exists(std::string(SlotFolder) + "slot_commit.txt"));
    }
}

// A pipe or a link in the commit list's place is moved aside as a folder there is, and the save
// goes on; so is one that leads nowhere.
TEST(DamagedSlotTest, APipeOrALinkAsTheCommitListIsMovedAsideAndTheSaveGoesOn) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& list)> put;
    };
    const Case cases[] = {
        {"a pipe", [](const fs::path& list) { ASSERT_EQ(::mkfifo(list.c_str(), 0644), 0); }},
        {"a link to a device", [](const fs::path& list) { fs::create_symlink("/dev/zero", list); }},
        {"a link that leads nowhere", [](const fs::path& list) { fs::create_symlink("/nowhere/at/all", list); }},
        {"a file larger than any list", [](const fs::path& list) {
             std::ofstream(list, std::ios::binary) << std::string(1u << 20, 'x');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder temp("damaged-slot");
        platform::FolderStorage disk(temp.path());
        SaveAPlayedGame(disk);
        const std::string list = std::string(SlotFolder) + "slot_commit.txt";
        c.put(temp.path() / list);
        LoadWorld now(disk);
        now.Save->SmallFiles()->ReadStartupFiles();
        now.Play();
        now.Engine.NewVersion += 100;
        EXPECT_GT(enginetest::SaveUntilEnded(now.Engine, *now.Save), 0) << now.Save->Saver().FailureReason;
        EXPECT_TRUE(now.Save->Saver().FailureReason.empty()) << now.Save->Saver().FailureReason;
        EXPECT_EQ(disk.entryKind(list), platform::EntryKind::Missing);
        EXPECT_NE(disk.entryKind(list + ".corrupt"), platform::EntryKind::Missing);
    }
}

// A version file cut short is no version at all: the intact pack beside it is continued, as it is
// when the file is gone, never kept aside as an older release's.
TEST(DamagedSlotTest, AVersionFileCutShortCountsAsMissing) {
    for (const char* version : {"NEW_VERSI", "", "NEW_VERSION|1.0.23|\x01\x02junk"}) {
        SCOPED_TRACE(version);
        platform::MemoryStorage disk;
        SaveAPlayedGame(disk);
        const std::string path = "vuko_brell_fennic/game_version.txt";
        if (*version)
            ASSERT_TRUE(disk.writeText(path, version));
        else
            ASSERT_TRUE(disk.remove(path));
        LoadWorld now(disk);
        now.Save->SmallFiles()->ReadStartupFiles();
        EXPECT_FALSE(now.Engine.OldVersionFile);
        EXPECT_EQ(now.Engine.SavedVersion, "");
        EXPECT_EQ(now.Engine.SavePresent, 1);
        EXPECT_FALSE(now.Engine.SaveSetAside);
        EXPECT_FALSE(disk.exists(Pack + ".incompatible"));
        EXPECT_GT(now.Load(), 0);
    }
}

}  // namespace
