/*
 * Checks how slot files are written to storage and read back, and how the pack joins many files
 * into one text and cuts it up again. Most tests build a StorageWorld, whose storage counts its
 * changes and can fail at a chosen one, then compare the files left behind with what the layer or
 * the pack returns. Tests of caps and held reads put a counting storage in between. The pack tests
 * follow one path: append entries, finish the text, set it as the buffer, split it and find
 * entries by name. The last test repeats the write and clean-up path in a real folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>

#include "StorageWorld.h"
#include "Deflated.h"
#include "engine/save/FileLayer.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/Storage.h"
#include "engine/save/SlotPack.h"

namespace {

using enginetest::StorageWorld;

using enginetest::Deflated;

// The marker's name is the part before the first dot, then "_nocomp", then the part between the
// first dot and the next. In "a.b.c" the stem is "a" and the extension "b", so the "c" is dropped;
// two names that differ only after a second dot therefore share one marker.
TEST(FileLayerTest, MarkerNamesCutAtTheFirstDot) {
    const std::pair<std::string, std::string> cases[] = {{"Engine.txt", "Engine_nocomp.txt"},
                                                         {"scenes_id.txt", "scenes_id_nocomp.txt"},
                                                         {"slot1.txt", "slot1_nocomp.txt"},
                                                         {"a.b.c", "a_nocomp.b"}};
    for (const auto& [name, marker] : cases) EXPECT_EQ(engine::MarkerFileName(name), marker);
}

// With file access off a write still reports success, so a caller can't tell from the status that
// nothing was stored. A read then returns an empty text even for a file that is there.
TEST(FileLayerTest, WriteWithoutFileAccessLeavesNoFileAndNoMarker) {
    StorageWorld w;
    w.Engine.FileAccess = false;
    EXPECT_TRUE(w.Save->WriteTextFileChecked(w.Engine.SlotDirectory, "Engine.txt", "x").ok());
    EXPECT_FALSE(w.Disk.exists(w.Slot("Engine.txt")));
    EXPECT_FALSE(w.Disk.exists(w.Slot("Engine_nocomp.txt")));
    w.Put(w.Slot("Engine.txt"), "there");
    EXPECT_EQ(w.Save->ReadTextFile(w.Engine.SlotDirectory, "Engine.txt"), "");
}

TEST(FileLayerTest, WriteCreatesTheFileAndItsMarkerAndReplacesBoth) {
    StorageWorld w;
    w.Save->WriteTextFile(w.Engine.SlotDirectory, "Engine.txt", "first");
    EXPECT_EQ(w.Read(w.Slot("Engine.txt")), "first");
    EXPECT_EQ(w.Read(w.Slot("Engine_nocomp.txt")), "YES");
    // A marker with the wrong contents counts as missing: the next write puts "YES" back, so
    // checking merely that the marker exists would not pass here.
    w.Put(w.Slot("Engine_nocomp.txt"), "junk");
    w.Save->WriteTextFile(w.Engine.SlotDirectory, "Engine.txt", "second");
    EXPECT_EQ(w.Read(w.Slot("Engine.txt")), "second");
    EXPECT_EQ(w.Read(w.Slot("Engine_nocomp.txt")), "YES");
    EXPECT_EQ(w.Save->ReadTextFile(w.Engine.SlotDirectory, "Engine.txt"), "second");
}

// A marker in place is not written again: a second write of the file is one change to storage.
TEST(FileLayerTest, MarkerInPlaceIsNotWrittenAgain) {
    StorageWorld w;
    w.Save->WriteTextFile(w.Engine.SlotDirectory, "Engine.txt", "first");
    // The first write costs two steps, marker and file. The count is taken after it, so the second
    // write must add exactly one.
    const int steps = w.Failing.Steps;
    w.Save->WriteTextFile(w.Engine.SlotDirectory, "Engine.txt", "second");
    EXPECT_EQ(w.Failing.Steps, steps + 1);
    EXPECT_EQ(w.Read(w.Slot("Engine.txt")), "second");
    EXPECT_EQ(w.Read(w.Slot("Engine_nocomp.txt")), "YES");
}

TEST(FileLayerTest, MarkerIsWrittenBeforeTheFileItMarks) {
    StorageWorld w;
    // FailAt names an absolute step, so it is set relative to those already taken. Step one from
    // here is the marker and step two the file: failing the second leaves a marker without a file,
    // which proves the order. The other order could leave a file without its marker, which a
    // reader might then try to inflate or set aside.
    w.Failing.FailAt = w.Failing.Steps + 2;
    platform::Status s = w.Save->WriteTextFileChecked(w.Engine.SlotDirectory, "Engine.txt", "text");
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.reason().find("vuko_brell_fennic/Player1/Engine.txt"), std::string::npos) << s.reason();
    EXPECT_EQ(w.Read(w.Slot("Engine_nocomp.txt")), "YES");
    EXPECT_FALSE(w.Disk.exists(w.Slot("Engine.txt")));
}

TEST(FileLayerTest, FailedWriteIsReturnedAndTraced) {
    StorageWorld w;
    w.Disk.failWrites("disk full");
    // The checked write hands its failure back to the caller; the plain one below returns nothing
    // the test looks at, so its failure has to show in the trace.
    EXPECT_FALSE(w.Save->WriteTextFileChecked(w.Engine.GameDirectory, "settings.txt", "x").ok());
    w.Save->WriteTextFile(w.Engine.GameDirectory, "settings.txt", "x");
    EXPECT_TRUE(w.Traced("disk full"));
}

TEST(FileLayerTest, MarkerAndBuildDecideWhetherAFileIsInflated) {
    // The text holds characters of two and three bytes in UTF-8, so a test for plain text that
    // accepted ASCII alone would set it aside.
    const std::string text = "caf\xC3\xA9 \xE2\x82\xAC";
    struct Case {
        const char* what;
        bool marker;
        bool zlib;
        bool desktop;
        bool testBuild;
        std::string name;
        std::string expected;
        // Serves twice: it picks damaged bytes as the stored contents, and it says whether the
        // file must end up under its ".corrupt" name.
        bool movedAside;
    };
    const std::string zipped = Deflated(text);
    const Case cases[] = {
        {"marked zlib bytes stay as they are", true, true, false, false, "Engine.txt", zipped, false},
        {"phone inflates an unmarked stream", false, true, false, false, "Engine.txt", text, false},
        {"phone reads unmarked plain text as it is", false, false, false, false, "Engine.txt", text, false},
        {"phone sets aside unmarked bytes that are no text", false, false, false, false, "Engine.txt", "", true},
        {"phone inflates log.txt too", false, true, false, true, "log.txt", text, false},
        {"desktop test build never inflates", false, false, true, true, "Engine.txt", text, false},
        {"desktop release leaves log.txt plain", false, false, true, false, "log.txt", text, false},
        {"desktop release leaves no_compress.txt plain", false, false, true, false, "no_compress.txt", text, false},
        {"desktop release inflates other names", false, true, true, false, "Engine.txt", text, false},
    };
    for (const Case& c : cases) {
        StorageWorld w;
        // A layer of its own is built because the desktop or phone behaviour is fixed by the
        // constructor's last argument. The test build flag is read from the engine, so it can be
        // set afterwards.
        engine::FileLayer files(w.Engine, w.Failing, c.desktop);
        w.Engine.TestVersion = c.testBuild;
        // Half of a zlib stream is neither a whole stream nor readable text, which makes it the
        // one content in the table that can be neither inflated nor passed through.
        std::string stored = c.zlib ? zipped : c.movedAside ? zipped.substr(0, zipped.size() / 2) : text;
        w.Put(w.Slot(c.name), stored);
        if (c.marker) w.Put(w.Slot(engine::MarkerFileName(c.name)), "YES");
        EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, c.name), c.expected) << c.what;
        EXPECT_EQ(w.Disk.exists(w.Slot(c.name + ".corrupt")), c.movedAside) << c.what;
        EXPECT_EQ(w.Disk.exists(w.Slot(c.name)), !c.movedAside) << c.what;
    }
}

TEST(FileLayerTest, FileThatFailsToInflateIsKeptAsideAndTraced) {
    StorageWorld w;
    engine::FileLayer files(w.Engine, w.Failing, false);
    // Six bytes cover the two-byte zlib header and a little data but not the closing checksum, so
    // inflating must fail rather than return a partial text.
    std::string truncated = Deflated("a longer text that compresses").substr(0, 6);
    w.Put(w.Slot("Items.txt"), truncated);
    EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, "Items.txt"), "");
    // The kept copy holds the raw stored bytes, not whatever had been inflated before the failure.
    EXPECT_EQ(w.Read(w.Slot("Items.txt.corrupt")), truncated);
    EXPECT_TRUE(w.Traced("vuko_brell_fennic/Player1/Items.txt has no marker and does not inflate"));
}

// Each kept copy has a name of its own: none overwrites an earlier one, and the oldest go once more
// than five are kept of one kind.
TEST(FileLayerTest, EveryKeptCopyGetsItsOwnNameAndOnlyTheNewestFiveStay) {
    StorageWorld w;
    engine::FileLayer files(w.Engine, w.Failing, false);
    for (int n = 1; n <= 7; ++n) {
        w.Put(w.Slot("slot1.txt"), "pack " + std::to_string(n));
        platform::Result<std::string> kept = files.KeepAside(w.Engine.SlotDirectory, "slot1.txt", engine::IncompatibleSuffix);
        ASSERT_TRUE(kept) << n;
        // The first copy has no number and the second gets ".2". At n = 7 the unnumbered name is
        // already free again, yet the copy becomes ".7": numbers go on from the highest kept, so a
        // larger number means a newer copy.
        EXPECT_EQ(kept.value(), w.Slot(n == 1 ? "slot1.txt.incompatible" : "slot1.txt.incompatible." + std::to_string(n)));
        EXPECT_FALSE(w.Disk.exists(w.Slot("slot1.txt")));
    }
    // Seven copies less the five that stay means the first two are gone, the unnumbered one
    // counting as the oldest.
    EXPECT_FALSE(w.Disk.exists(w.Slot("slot1.txt.incompatible")));
    EXPECT_FALSE(w.Disk.exists(w.Slot("slot1.txt.incompatible.2")));
    for (int n = 3; n <= 7; ++n)
        EXPECT_EQ(w.Read(w.Slot("slot1.txt.incompatible." + std::to_string(n))), "pack " + std::to_string(n)) << n;
    // Another kind and another file count on their own.
    w.Put(w.Slot("Items.txt"), "x");
    w.Put(w.Slot("slot1.txt"), "damaged");
    // Five incompatible copies of the same pack exist by now, but the corrupt kind starts again
    // with the unnumbered name.
    EXPECT_EQ(files.KeepAside(w.Engine.SlotDirectory, "slot1.txt", engine::CorruptSuffix).value(), w.Slot("slot1.txt.corrupt"));
    EXPECT_EQ(files.KeepAside(w.Engine.SlotDirectory, "Items.txt", engine::CorruptSuffix).value(), w.Slot("Items.txt.corrupt"));
}

// A storage whose reads are counted: a refused file must not be read at all.
struct CountingStorage : enginetest::StepFailingStorage {
    using StepFailingStorage::StepFailingStorage;
    // Counts calls to both read methods, before they are passed on, so a read that fails counts
    // too.
    int Reads = 0;
    platform::Result<std::string> readText(const std::string& p) override {
        ++Reads;
        return StepFailingStorage::readText(p);
    }
    platform::Result<platform::Bytes> readBytes(const std::string& p) override {
        ++Reads;
        return StepFailingStorage::readBytes(p);
    }
};

TEST(FileLayerTest, AFileLargerThanTheCapIsRefusedBeforeItIsRead) {
    for (const bool marked : {true, false}) {
        SCOPED_TRACE(marked ? "marked" : "unmarked");
        StorageWorld w;
        CountingStorage counting(w.Disk);
        engine::FileLayer files(w.Engine, counting, false);
        files.MaxFileBytes = 100;
        // One byte over the cap of 100; the second file has exactly 100 and must still be read,
        // which pins the limit as inclusive.
        const std::string big(101, 'x');
        w.Put(w.Slot("slot1.txt"), big);
        if (marked) w.Put(w.Slot("slot1_nocomp.txt"), "YES");
        w.Put(w.Slot("Items.txt"), std::string(100, 'y'));
        w.Put(w.Slot("Items_nocomp.txt"), "YES");
        EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, "slot1.txt"), "");
        // Zero reads means the size was learnt without opening the contents, and that neither the
        // marker nor the move aside went through a read.
        EXPECT_EQ(counting.Reads, 0);
        EXPECT_TRUE(w.Traced("slot1.txt holds 101 bytes, more than the 100 of any file the game writes"));
        EXPECT_EQ(w.Read(w.Slot("slot1.txt.corrupt")), big);
        // At the cap it is read.
        EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, "Items.txt"), std::string(100, 'y'));
    }
}

// Every file is read no further than a file of its kind can reach: a marker or the version file is
// a few bytes, the commit list a few lines; one larger is kept aside unread, and the game goes on.
TEST(FileLayerTest, EachFileIsReadOnlyUpToTheCapOfItsKind) {
    struct Case {
        const char* path;
        std::function<void(StorageWorld&)> read;
        // An empty string here means the oversized file is simply replaced, as the marker is by
        // "YES"; a file the game cannot make again is kept under the given path.
        const char* kept;  // where the file is kept, or "" when it is written again
    };
    const Case cases[] = {
        {"vuko_brell_fennic/settings_nocomp.txt",
         [](StorageWorld& w) {
             // Writing the settings is what makes the layer look at their marker, so the oversized
             // marker is met on the way to an ordinary write.
             ASSERT_TRUE(w.Save->WriteTextFileChecked(w.Engine.GameDirectory, "settings.txt", "English;1;true;true;true;1"));
             EXPECT_EQ(w.Read(w.Game("settings_nocomp.txt")), "YES");
         },
         ""},
        {"vuko_brell_fennic/game_version.txt",
         [](StorageWorld& w) {
             w.Save->SmallFiles()->ReadGameVersion();
             EXPECT_EQ(w.Engine.SavedVersion, "");
         },
         "vuko_brell_fennic/game_version.txt.corrupt"},
        {"vuko_brell_fennic/Player1/slot_commit.txt",
         [](StorageWorld& w) {
             // Recovery must succeed although the list is refused: a list too large to be one is
             // treated as no pending change, not as an error that stops the game.
             platform::Status s = engine::RecoverSlotChange(w.Engine, *w.Save->Files());
             EXPECT_TRUE(s) << s.reason();
         },
         "vuko_brell_fennic/Player1/slot_commit.txt.corrupt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        StorageWorld w;
        struct ReadBytes : enginetest::StepFailingStorage {
            using StepFailingStorage::StepFailingStorage;
            // Holds the largest text a successful readText returned, not a total, so several small
            // reads can't add up to a failure.
            std::size_t Bytes = 0;
            platform::Result<std::string> readText(const std::string& p) override {
                platform::Result<std::string> text = StepFailingStorage::readText(p);
                if (text) Bytes = std::max(Bytes, text->size());
                return text;
            }
        } counting(w.Disk);
        w.Save->StorageOverride = &counting;
        // The text starts as a well-formed version line and then runs on for 1,048,576 more bytes.
        // A reader that took just the beginning would set SavedVersion to "1.0.23", which the
        // empty version expected above would catch.
        const std::string huge = "NEW_VERSION|1.0.23|" + std::string(1u << 20, '7');
        w.Put(c.path, huge);
        w.Put(w.Game("game_version_nocomp.txt"), "YES");
        c.read(w);
        // The limit is 65,536 bytes, far under the size of the planted file but above what the
        // small files read along the way need.
        EXPECT_LT(counting.Bytes, 64u << 10) << "read whole";
        if (*c.kept) EXPECT_EQ(w.Read(c.kept), huge);
    }
}

// While reads are held each file is read from the storage once; a write through the layer is
// seen at once, and once released every read goes to the storage again.
TEST(FileLayerTest, HeldReadsReadEachFileOnce) {
    StorageWorld w;
    CountingStorage counting(w.Disk);
    engine::FileLayer files(w.Engine, counting, false);
    w.Put(w.Slot("items_id.txt"), "PATO");
    w.Put(w.Slot("items_id_nocomp.txt"), "YES");
    files.HoldReads();
    EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, "items_id.txt"), "PATO");
    w.Put(w.Slot("items_id.txt"), "LLAVE");  // behind the layer's back: the held text stands
    EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, "items_id.txt"), "PATO");
    // The one counted read is the file's text. The second call was served from the held copy, and
    // finding the marker cost no read.
    EXPECT_EQ(counting.Reads, 1);
    // A write through the layer has to replace or drop the held text; otherwise the next read
    // would return "PATO" although storage already holds the new list.
    ASSERT_TRUE(files.WriteTextFile(w.Engine.SlotDirectory, "items_id.txt", "LLAVE|PATO").ok());
    EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, "items_id.txt"), "LLAVE|PATO");
    files.ReleaseReads();
    w.Put(w.Slot("items_id.txt"), "PATO|LLAVE");
    EXPECT_EQ(files.ReadTextFile(w.Engine.SlotDirectory, "items_id.txt"), "PATO|LLAVE");
}

// The start-up files are read once each, though the probe and the settings both read the version.
TEST(FileLayerTest, StartUpReadsTheVersionFileOnce) {
    StorageWorld w;
    struct VersionReads : CountingStorage {
        using CountingStorage::CountingStorage;
        int Version = 0;
        platform::Result<std::string> readText(const std::string& p) override {
            // The path test includes the slash and the full name, so the marker
            // "game_version_nocomp.txt" is not counted.
            if (p.ends_with("/game_version.txt")) ++Version;
            return CountingStorage::readText(p);
        }
    } counting(w.Disk);
    w.Save->StorageOverride = &counting;
    w.Engine.SingleFileMode = true;
    ASSERT_TRUE(w.Save->WriteTextFileChecked(w.Engine.GameDirectory, "game_version.txt", "NEW_VERSION|1.0.23|1.0.23").ok());
    w.Put(w.Slot("slot1.txt"), "_$#|_Engine.txt_$|#_N_%1_$#|_");
    w.Put(w.Slot("slot1_nocomp.txt"), "YES");
    // Writing the file may itself look at storage, so the count starts again here and covers the
    // start-up alone.
    counting.Version = 0;
    w.Save->SmallFiles()->ReadStartupFiles();
    EXPECT_EQ(w.Engine.SavedVersion, "1.0.23");
    EXPECT_EQ(counting.Version, 1);
    // The start-up holds reads to avoid the repeat and must release them at its end, or later
    // reads would go on seeing the texts of the start-up.
    EXPECT_FALSE(w.Save->Files()->HoldsReads());
}

TEST(FileLayerTest, InflateRejectsTrailingBytesAndGarbage) {
    EXPECT_EQ(engine::InflateZlib(Deflated("abc")).value(), "abc");
    // An empty text still makes a stream with a header and a checksum, so it inflates to an empty
    // result. An empty input, tested last, is no stream and fails.
    EXPECT_EQ(engine::InflateZlib(Deflated("")).value(), "");
    EXPECT_FALSE(engine::InflateZlib(Deflated("abc") + "x").ok());
    EXPECT_FALSE(engine::InflateZlib("plain text").ok());
    EXPECT_FALSE(engine::InflateZlib("").ok());
}

// Each entry is "_$#|_", its name, "_$|#_" and its text, with one more "_$#|_" at the end of the
// pack. An empty text, as in "Voices.txt", leaves the two separators side by side.
TEST(SlotPackTest, PackOfTwoEntriesReadsBack) {
    StorageWorld w;
    w.Save->Pack.Clear();
    ASSERT_TRUE(w.Save->WriteSlotFile(w.Engine.SlotDirectory, "Engine.txt", "N_%1\r\nS_%x").ok());
    ASSERT_TRUE(w.Save->WriteSlotFile(w.Engine.SlotDirectory, "Voices.txt", "").ok());
    ASSERT_TRUE(w.Save->WritePack().ok());
    // The checksum entry last: the CRC-32 of every byte before its name.
    EXPECT_EQ(w.Read(w.Slot("slot1.txt")),
              "_$#|_Engine.txt_$|#_N_%1\r\nS_%x_$#|_Voices.txt_$|#__$#|_slot_checksum.txt_$|#_40ddbf41_$#|_");
    EXPECT_EQ(w.Read(w.Slot("slot1_nocomp.txt")), "YES");
    w.Save->Pack.Clear();
    w.Save->ReadPack();
    // Three entries, the checksum being one of them, plus the two empty pieces make five.
    EXPECT_EQ(w.Save->Pack.Count(), 5);  // the empty pieces before the first and after the last
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Engine.txt"), "N_%1\r\nS_%x");
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Voices.txt"), "");
    // A name the pack lacks reads as empty, just like "Voices.txt", which is there with no text; a
    // caller can't tell the two apart by the result.
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Blocks.txt"), "");
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, ""), "");
}

// A pack read again unchanged keeps the entries it was cut into; a changed one is cut anew.
TEST(SlotPackTest, PackReadAgainIsCutAgainOnlyWhenItChanged) {
    StorageWorld w;
    w.Save->Pack.Clear();
    ASSERT_TRUE(w.Save->WriteSlotFile(w.Engine.SlotDirectory, "Engine.txt", "N_%1").ok());
    ASSERT_TRUE(w.Save->WritePack().ok());
    w.Save->ReadPack();
    ASSERT_TRUE(w.Save->Pack.IsSplit());
    w.Save->ReadPack();
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Engine.txt"), "N_%1");
    // Written straight to the slot, with no checksum entry: such a pack is still read and cut.
    w.Put(w.Slot("slot1.txt"), "_$#|_Engine.txt_$|#_N_%2_$#|_Voices.txt_$|#_S_%v_$#|_");
    w.Save->ReadPack();
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Engine.txt"), "N_%2");
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Voices.txt"), "S_%v");
    // Whatever changes the buffer leaves it uncut.
    const std::function<void(engine::SlotPack&)> changes[] = {
        [](engine::SlotPack& p) { p.SetBuffer(p.Buffer()); },
        [](engine::SlotPack& p) { ASSERT_TRUE(p.Append("Blocks.txt", "x").ok()); },
        [](engine::SlotPack& p) { p.Clear(); },
    };
    for (const auto& change : changes) {
        // Each change starts from a freshly split pack. The first hands back the pack's own
        // buffer, which is empty once split, so setting a buffer drops the old cut whatever the
        // text is.
        engine::SlotPack pack;
        pack.SetBuffer("_$#|_Engine.txt_$|#_N_%1_$#|_");
        pack.Split();
        change(pack);
        EXPECT_FALSE(pack.IsSplit());
    }
}

// A pack cut into its files holds its bytes once: the buffer goes, and the text is still known
// for the check that it did not change since, a change of the same size too.
TEST(SlotPackTest, CutPackLetsItsBufferGoAndStillKnowsItsText) {
    // The second entry is stored under "Q_%M_mg.txt"; the "Q_%" in front marks an escaped text,
    // and lookups use the name without it.
    const std::string text = "_$#|_Engine.txt_$|#_N_%1_$#|_Q_%M_mg.txt_$|#_a~24#|_b_$#|_";
    engine::SlotPack pack;
    pack.SetBuffer(text);
    pack.Split();
    EXPECT_EQ(pack.Buffer(), "");
    EXPECT_EQ(pack.Size(), text.size());
    EXPECT_EQ(pack.Find("Engine.txt"), "N_%1");
    EXPECT_TRUE(pack.Holds(text));
    std::string changed = text;
    // Changes the "1" of "N_%1" to "2". The length stays the same, so comparing sizes alone would
    // wrongly accept the text as unchanged.
    changed[changed.find("N_%1") + 3] = '2';
    EXPECT_FALSE(pack.Holds(changed));
    EXPECT_FALSE(pack.Holds(text + "x"));
    // The buffer is already gone, so a second Split must do nothing; cutting the empty buffer
    // would lose every entry. The count stays at two entries and two empty pieces.
    pack.Split();
    EXPECT_EQ(pack.Find("Engine.txt"), "N_%1");
    EXPECT_EQ(pack.Count(), 4);
    // A file the load is done with goes; the pack then holds no text, so it is read and cut anew.
    {
        engine::SlotPack loaded;
        loaded.SetBuffer(text);
        loaded.Split();
        loaded.LetGo("Engine.txt");
        EXPECT_EQ(loaded.Find("Engine.txt"), "");
        EXPECT_EQ(loaded.Find("M_mg.txt"), pack.Find("M_mg.txt"));
        // Once an entry is let go the pack can't answer for the whole text, so Holds is false even
        // for the very text it was cut from. That is what makes the next ReadPack cut it again and
        // bring "Engine.txt" back.
        EXPECT_FALSE(loaded.Holds(text));
        StorageWorld world;
        world.Put(world.Slot("slot1.txt"), text);
        world.Save->ReadPack();
        world.Save->Pack.LetGo("Engine.txt");
        world.Save->ReadPack();
        EXPECT_EQ(world.Save->ReadSlotFile(world.Engine.SlotDirectory, "Engine.txt"), "N_%1");
    }
    // Appending begins a new pack, which holds only what is appended.
    ASSERT_TRUE(pack.Append("Blocks.txt", "x").ok());
    EXPECT_EQ(pack.Buffer(), "_$#|_Blocks.txt_$|#_x");
    StorageWorld w;
    w.Put(w.Slot("slot1.txt"), text);
    w.Save->ReadPack();
    w.Put(w.Slot("slot1.txt"), changed);
    w.Save->ReadPack();
    EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Engine.txt"), "N_%2");
}

// A file made piece by piece in the pack (the item file) is packed byte for byte as Append packs
// it, escaped where Append escapes, after other entries or first, with room made or not.
TEST(SlotPackTest, EntryMadeInThePackIsPackedAsAppendPacksIt) {
    // The last three texts complete a separator with their surroundings. After "_$|#_" the text
    // "$#|_front" reads "_$|#_$#|_front", which contains "_$#|_"; "back_$#|" does the same with
    // the separator that follows it.
    const std::string texts[] = {"", "clean", "a_$#|_b", "x_$|#_y", "$#|_front", "back_$#|", "$#|"};
    for (const std::string& text : texts)
        for (bool first : {true, false})
            for (std::size_t expected : {std::size_t(0), std::size_t(1000)}) {
                engine::SlotPack appended, made;
                if (!first) {
                    // The neighbours carry the two halves of a separator, "_$" and "#|_", so
                    // partial matches beside the entry are covered as well.
                    ASSERT_TRUE(appended.Append("Engine.txt", "state_$").ok());
                    ASSERT_TRUE(made.Append("Engine.txt", "state_$").ok());
                }
                ASSERT_TRUE(appended.Append("Items.txt", text).ok());
                ASSERT_TRUE(appended.Append("Next.txt", "#|_n").ok());
                platform::Result<std::string*> into = made.BeginEntry("Items.txt", expected);
                ASSERT_TRUE(into.ok());
                // The caller writes through the pointer one character at a time, so whether the
                // text needs escaping is not known until the last one is in. By the end of
                // EndEntry both the text and the "Q_%" name must match what Append makes.
                for (char c : text) into.value()->push_back(c);
                // The size is that of the text as written by the caller, before any escaping adds
                // to it.
                EXPECT_EQ(made.EntrySize(), text.size());
                ASSERT_TRUE(made.EndEntry().ok());
                ASSERT_TRUE(made.Append("Next.txt", "#|_n").ok());
                EXPECT_EQ(made.Buffer(), appended.Buffer()) << text;
                made.SetBuffer(made.FinishedText());
                made.Split();
                EXPECT_EQ(made.Find("Items.txt"), text);
            }
    engine::SlotPack pack;
    EXPECT_FALSE(pack.BeginEntry("Q_%Items.txt", 0).ok());
}

TEST(SlotPackTest, EmptyPackHasNoEntries) {
    engine::SlotPack pack;
    pack.Split();
    // Splitting an empty buffer gives no pieces at all, not one empty piece.
    EXPECT_EQ(pack.Count(), 0);
    EXPECT_EQ(pack.Find("Engine.txt"), "");
}

TEST(SlotPackTest, NameWrittenTwiceIsReadFromItsFirstEntry) {
    engine::SlotPack pack;
    pack.Append("A.txt", "one");
    pack.Append("A.txt", "two");
    pack.SetBuffer(pack.FinishedText());
    pack.Split();
    EXPECT_EQ(pack.Find("A.txt"), "one");
}

TEST(SlotPackTest, TheTakenTextIsTheFinishedOneAndTheNextPackStartsEmpty) {
    // The commit takes the pack's own buffer: the bytes must be those of the finished text, and
    // the save after it must not find the old entries before its own.
    engine::SlotPack pack;
    ASSERT_TRUE(pack.Append("Engine.txt", "state").ok());
    ASSERT_TRUE(pack.Append("M_mg.txt", "a_$#|_b").ok());
    // Making the finished text leaves the pack as it was, so the text taken next can be compared
    // with it.
    const std::string finished = pack.FinishedText();
    EXPECT_EQ(pack.TakeFinishedText(), finished);
    EXPECT_EQ(pack.Buffer(), "");
    EXPECT_EQ(engine::SlotPack::ChecksumHolds(finished), true);
    ASSERT_TRUE(pack.Append("Engine.txt", "later").ok());
    engine::SlotPack back;
    back.SetBuffer(pack.TakeFinishedText());
    back.Split();
    EXPECT_EQ(back.Find("Engine.txt"), "later");
    // An entry of the taken pack must not turn up in the next one; since the first entry of a name
    // wins, an old one left in front would hide the newer text.
    EXPECT_EQ(back.Find("M_mg.txt"), "");
}

TEST(SlotPackTest, TextsHoldingASeparatorAreEscapedUnderTheirOwnName) {
    // The last three hold no separator but would make one with those around them.
    const std::string texts[] = {"a_$#|_b", "x_$|#_y", "_$#|__$|#_", "~41 and _$#|_", "$#|_front", "back_$#|", "$#|"};
    for (const std::string& text : texts) {
        engine::SlotPack pack;
        ASSERT_TRUE(pack.Append("M_mg.txt", text).ok());
        ASSERT_TRUE(pack.Append("Next.txt", "clean").ok());
        // Searching backwards from position 0 is a test for a prefix: the pack must begin with the
        // escaped name, even for texts that hold no whole separator.
        EXPECT_EQ(pack.Buffer().rfind("_$#|_Q_%M_mg.txt_$|#_", 0), 0u) << pack.Buffer();
        pack.SetBuffer(pack.FinishedText());
        pack.Split();
        EXPECT_EQ(pack.Find("M_mg.txt"), text);
        EXPECT_EQ(pack.Find("Next.txt"), "clean");
    }
}

TEST(SlotPackTest, NamesThatWouldBreakThePackAreRefused) {
    engine::SlotPack pack;
    // A separator inside a name would cut the pack in the wrong place, and "Q_%" in front would
    // make a plain text be unescaped. The last two names close a separator with the "_$|#_" that
    // follows: "a_$|#" would be read back as just "a".
    for (const char* name : {"", "a_$#|_b", "a_$|#_b", "Q_%A.txt", "a_$|#", "b_$#|"}) EXPECT_FALSE(pack.Append(name, "x").ok()) << name;
    EXPECT_EQ(pack.Buffer(), "");
}

TEST(SlotPackTest, ErasingThePackLeavesSavePresentAndClearingResetsIt) {
    StorageWorld w;
    w.Engine.SavePresent = 1;
    w.Save->ClearPackedSave();
    EXPECT_EQ(w.Read(w.Slot("slot1.txt")), "");
    EXPECT_EQ(w.Engine.SavePresent, 1);
    w.Save->ClearIncompatibleSave();
    // Emptying the pack leaves the flag alone; the second call is the one that also tells the
    // engine there is no saved game.
    EXPECT_EQ(w.Engine.SavePresent, 0);
}

// A save writes the hint cache, then the pack. Cut at any step, the slot read at the next start
// is the previous one or the new one, whole.
TEST(SlotPackTest, SaveInterruptedAtEveryStepLeavesASlotThatReadsWhole) {
    // Adds the closing parts and checksum to a raw buffer, so the slot can be compared byte for
    // byte with what WritePack stores.
    auto finished = [](const std::string& buffer) {
        engine::SlotPack pack;
        pack.SetBuffer(buffer);
        return pack.FinishedText();
    };
    const std::string before = finished("_$#|_Engine.txt_$|#_old");
    const std::string after = finished("_$#|_Engine.txt_$|#_new");
    for (int k = 1; k <= 5; ++k) {
        StorageWorld w;
        w.Engine.AddHint("H_A", "");
        w.Save->Pack.SetBuffer("_$#|_Engine.txt_$|#_old");
        ASSERT_TRUE(w.Save->WritePack().ok());
        // Counted from the steps the first save took. One step fails and later ones still run:
        // with k at 1 or 2 the hint cache suffers but the pack is written, at 3 the pack fails,
        // and 4 and 5 lie past its write.
        w.Failing.FailAt = w.Failing.Steps + k;
        int step = 1;
        std::string buffer;
        w.Save->SmallFiles()->WriteHintsCache(step, buffer);
        w.Save->Pack.Clear();
        w.Save->WriteSlotFile(w.Engine.SlotDirectory, "Engine.txt", "new");
        platform::Status written = w.Save->WritePack();
        // Step 3 is the pack's file: its marker is there from the first save, so it is not written again.
        bool packWritten = k != 3;
        EXPECT_EQ(written.ok(), packWritten) << k;

        // The next run.
        w.Failing.FailAt = 0;
        w.Save->InitStorageFolders();
        for (const auto& [path, bytes] : w.Disk.files())
            EXPECT_FALSE(engine::IsTemporaryFileName(path)) << k << " " << path;
        w.Save->ReadPack();
        std::string slot = w.Read(w.Slot("slot1.txt"));
        EXPECT_TRUE(slot == before || slot == after) << k << ": " << slot;
        // The entry must agree with the reported status: a write that returned a failure leaves
        // the old text, and one that returned success leaves the new.
        EXPECT_EQ(w.Save->ReadSlotFile(w.Engine.SlotDirectory, "Engine.txt"), packWritten ? "new" : "old") << k;
    }
}

}  // namespace

namespace {

TEST(FileLayerDiskTest, WritesOnDiskLeaveNoTemporaryAndLeftoversAreCleaned) {
    // The process id in the folder's name keeps test runs going on at the same time apart;
    // anything left under that name is removed before the start.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("file-layer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    {
        platform::FolderStorage disk(root);
        engine::Engine e;
        // Has to be set before the writes below, which would otherwise report success and store
        // nothing.
        e.FileAccess = true;
        engine::FileLayer files(e, disk);
        ASSERT_TRUE(files.MakeFolder("game/Player1").ok());
        ASSERT_TRUE(files.WriteTextFile("game/Player1", "slot1.txt", "one").ok());
        ASSERT_TRUE(files.WriteTextFile("game/Player1", "slot1.txt", "two").ok());
        // Plants a half-written temporary. The clean-up must report exactly one, which also shows
        // that the two writes before it left none of their own.
        disk.writeText("game/Player1/slot1.txt.tmp-77-3", "half");
        EXPECT_EQ(files.CleanTemporaries("game/Player1"), 1);
        // The exact list proves that the clean-up spared both the file and its marker.
        EXPECT_EQ(disk.list("game/Player1").value(), (std::vector<std::string>{"slot1.txt", "slot1_nocomp.txt"}));
        EXPECT_EQ(files.ReadTextFile("game/Player1", "slot1.txt"), "two");
    }
    std::filesystem::remove_all(root);
}

}  // namespace
