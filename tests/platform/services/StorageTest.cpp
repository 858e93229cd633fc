/*
 * Asks the folder storage and its in-memory double for the same behaviour, then tests apart what
 * only one of them has. The parameterised tests run once for each kind and speak only to the
 * Storage interface, so whatever they demand has to hold for both. The FolderStorage tests work on
 * a real temporary folder, into which they put links, pipes and folders behind the storage's back.
 * Paths are relative to the storage's root, and failures come back as a status or result whose
 * reason names the path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/services/Storage.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        // Two random numbers in the name keep test processes running at the same time out of each
        // other's folders.
        path_ = fs::temp_directory_path() / ("adv-storage-test-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The same behaviour is asked of the folder storage and of its in-memory double.
enum class Kind { Folder, Memory };

// The temporary folder is declared before the storage, so it is destroyed after it and the storage
// never outlives its root. The memory kind gets a folder too, which stays unused except to check
// that nothing escaped beside it.
class StorageTest : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override {
        if (GetParam() == Kind::Folder) storage = std::make_unique<FolderStorage>(temp.path());
        else storage = std::make_unique<MemoryStorage>();
    }
    TempFolder temp;
    std::unique_ptr<Storage> storage;
};

TEST_P(StorageTest, TextAndBytesRoundTrip) {
    ASSERT_TRUE(storage->writeText("a.txt", "hello\nworld"));
    EXPECT_EQ(storage->readText("a.txt").value(), "hello\nworld");
    Bytes bytes{0, 1, 2, 255, 0, 128};
    ASSERT_TRUE(storage->writeBytes("b.bin", bytes));
    EXPECT_EQ(storage->readBytes("b.bin").value(), bytes);
    // Writing an empty text over a longer one has to shorten the file to nothing, and reading it
    // back is a success, not a missing file.
    ASSERT_TRUE(storage->writeText("a.txt", ""));
    EXPECT_EQ(storage->readText("a.txt").value(), "");
    // Larger than any read buffer, NULs included.
    std::string large(700 * 1024, '\0');
    // The pattern repeats every 251 bytes, a prime that does not line up with buffers sized in
    // powers of two, so a chunk read twice, skipped or put in the wrong place shows up as a
    // difference.
    for (std::size_t n = 0; n < large.size(); ++n) large[n] = static_cast<char>(n * 31 % 251);
    ASSERT_TRUE(storage->writeText("large.txt", large));
    EXPECT_EQ(storage->readText("large.txt").value(), large);
    EXPECT_EQ(storage->readBytes("large.txt").value(), Bytes(large.begin(), large.end()));
}

TEST_P(StorageTest, AtomicReplaceLeavesOnlyTheNewFile) {
    ASSERT_TRUE(storage->makeFolders("slot"));
    ASSERT_TRUE(storage->replaceAtomically("slot/save.txt", "one"));
    ASSERT_TRUE(storage->replaceAtomically("slot/save.txt", "two"));
    EXPECT_EQ(storage->readText("slot/save.txt").value(), "two");
    // Leaving the folder for one sync later changes nothing a reader sees.
    ASSERT_TRUE(storage->replaceWithoutFolderSync("slot/save.txt", "three"));
    EXPECT_EQ(storage->readText("slot/save.txt").value(), "three");
    // The listing shows more than the text can: a temporary left by any of the three replaces
    // would appear here.
    EXPECT_EQ(storage->list("slot").value(), (std::vector<std::string>{"save.txt"}));
    EXPECT_FALSE(storage->replaceWithoutFolderSync("../out.txt", "x"));
}

TEST_P(StorageTest, MoveRenamesAndReplaces) {
    ASSERT_TRUE(storage->writeText("from.txt", "new"));
    // The target exists beforehand, so the move has to replace it instead of failing.
    ASSERT_TRUE(storage->writeText("to.txt", "old"));
    ASSERT_TRUE(storage->move("from.txt", "to.txt"));
    EXPECT_FALSE(storage->exists("from.txt"));
    EXPECT_EQ(storage->readText("to.txt").value(), "new");
}

TEST_P(StorageTest, MoveCarriesAFolderWithItsFiles) {
    ASSERT_TRUE(storage->makeFolders("old/inner"));
    ASSERT_TRUE(storage->writeText("old/inner/f.txt", "x"));
    ASSERT_TRUE(storage->move("old", "new"));
    EXPECT_FALSE(storage->exists("old"));
    EXPECT_EQ(storage->readText("new/inner/f.txt").value(), "x");
}

TEST_P(StorageTest, ListGivesSortedNamesOfOneFolder) {
    ASSERT_TRUE(storage->makeFolders("s/deep/er"));
    ASSERT_TRUE(storage->writeText("s/b.txt", "b"));
    ASSERT_TRUE(storage->writeText("s/a.txt", "a"));
    ASSERT_TRUE(storage->writeText("top.txt", "t"));
    // Names come without their folder, in order, with files and folders mixed. The file inside
    // "s/deep" and deeper folders do not appear.
    EXPECT_EQ(storage->list("s").value(), (std::vector<std::string>{"a.txt", "b.txt", "deep"}));
    // An empty path stands for the root when listing, though it is refused for reading, writing
    // and removing.
    EXPECT_EQ(storage->list("").value(), (std::vector<std::string>{"s", "top.txt"}));
    EXPECT_TRUE(storage->isFolder("s/deep"));
    EXPECT_FALSE(storage->isFolder("s/a.txt"));
}

TEST_P(StorageTest, DeleteRemovesFilesAndEmptyFolders) {
    ASSERT_TRUE(storage->makeFolders("d"));
    ASSERT_TRUE(storage->writeText("d/f.txt", "x"));
    // Removal does not reach into a folder: the file has to go first, and the refused call must
    // leave it in place for the next line.
    EXPECT_FALSE(storage->remove("d"));  // not empty
    ASSERT_TRUE(storage->remove("d/f.txt"));
    EXPECT_FALSE(storage->exists("d/f.txt"));
    ASSERT_TRUE(storage->remove("d"));
    EXPECT_FALSE(storage->exists("d"));
}

TEST_P(StorageTest, PathsOutsideTheRootAreRefused) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // Any ".." is refused wherever it stands, even in "a/..", which would lead no further than the
    // root. Paths are not folded first and then judged.
    const Case cases[] = {
        {"/etc/passwd", "is absolute"},
        {"../escape.txt", "\"..\""},
        {"a/../../escape.txt", "\"..\""},
        {"a/..", "\"..\""},
        {"", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Status w = storage->writeText(c.path, "x");
        ASSERT_FALSE(w);
        EXPECT_NE(w.reason().find(c.reason), std::string::npos) << w.reason();
        EXPECT_FALSE(storage->readText(c.path));
        EXPECT_FALSE(storage->replaceAtomically(c.path, "x"));
        EXPECT_FALSE(storage->makeFolders(c.path));
        EXPECT_FALSE(storage->remove(c.path));
        // No "x" exists to be moved, yet the reason has to be about the target, so the target path
        // is checked before a missing source is reported.
        Status m = storage->move("x", c.path);
        ASSERT_FALSE(m);
        EXPECT_NE(m.reason().find(c.reason), std::string::npos) << m.reason();
    }
    // Looks at the real disk, beside the root, where "../escape.txt" would have ended up.
    EXPECT_FALSE(fs::exists(temp.path().parent_path() / "escape.txt"));
}

TEST_P(StorageTest, FailuresNameThePath) {
    struct Case {
        const char* name;
        Status status;
        const char* expected;
    };
    // The calls run while this array is being filled, on an empty storage. Writing does not create
    // missing parent folders, and a failed move names its source.
    const Case cases[] = {
        {"read missing", storage->readText("missing.txt").status(), "missing.txt"},
        {"write into missing folder", storage->writeText("nofolder/f.txt", "x"), "nofolder/f.txt"},
        {"delete missing", storage->remove("gone.txt"), "gone.txt"},
        {"move missing", storage->move("gone.txt", "here.txt"), "gone.txt"},
        {"list missing", storage->list("nowhere").status(), "nowhere"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.status);
        EXPECT_NE(c.status.reason().find(c.expected), std::string::npos) << c.status.reason();
    }
}

TEST_P(StorageTest, PermissionIsAnsweredLaterWithYes) {
    // Counting the answers, and not only keeping the last one, shows that the callback runs
    // exactly once and not before pump, which returns how many answers it gave.
    int answers = 0;
    bool granted = false;
    storage->requestPermission([&](bool yes) {
        ++answers;
        granted = yes;
    });
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(storage->pump(), 1);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(granted);
    EXPECT_EQ(storage->pump(), 0);
}

TEST_P(StorageTest, FoldersAreSyncedAndFilesSizedWithoutReading) {
    ASSERT_TRUE(storage->makeFolders("slot"));
    ASSERT_TRUE(storage->writeText("slot/a.txt", "12345"));
    EXPECT_TRUE(storage->syncFolder("slot"));
    // The root itself can be synced under the empty path, while a missing folder or one outside
    // the root is an error.
    EXPECT_TRUE(storage->syncFolder(""));
    EXPECT_FALSE(storage->syncFolder("nowhere"));
    EXPECT_FALSE(storage->syncFolder("../up"));
    EXPECT_EQ(storage->fileSize("slot/a.txt").value(), 5u);
    EXPECT_FALSE(storage->fileSize("slot/b.txt"));
}

// A batch stands for one replace of each file: every file of it reads its new text, in folders of
// their own, past the most temporaries the folder storage keeps open at once; nothing else is left.
// A file of it that cannot be replaced fails the batch before any file after it is touched.
TEST_P(StorageTest, ABatchOfReplacesLeavesWhatOneReplaceOfEachWould) {
    ASSERT_TRUE(storage->makeFolders("game/slot"));
    ASSERT_TRUE(storage->replaceAtomically("game/slot/a.txt", "old"));
    std::vector<std::string> paths = {"game/slot/a.txt", "game/version.txt"};
    // With the two paths above this makes 72 files, 71 of them in "game/slot".
    for (int n = 0; n < 70; ++n) paths.push_back("game/slot/n" + std::to_string(n) + ".txt");
    std::vector<std::string> texts;
    // The file at index 1, "game/version.txt", gets an empty text, so that case goes through a
    // batch as well.
    for (std::size_t n = 0; n < paths.size(); ++n) texts.push_back(n == 1 ? "" : "text " + std::to_string(n));
    std::vector<Replacement> batch;
    // The batch keeps pointers into texts, so texts must be complete first: adding to it
    // afterwards could move its strings and leave the pointers dangling.
    for (std::size_t n = 0; n < paths.size(); ++n) batch.push_back({paths[n], &texts[n]});
    ASSERT_TRUE(storage->replaceAllWithoutFolderSync(batch));
    for (std::size_t n = 0; n < paths.size(); ++n) EXPECT_EQ(storage->readText(paths[n]).value(), texts[n]) << paths[n];
    EXPECT_EQ(storage->list("game").value(), (std::vector<std::string>{"slot", "version.txt"}));
    EXPECT_EQ(storage->list("game/slot").value().size(), 71u) << "a.txt and the 70 others, no temporary";

    // A folder standing where a file is to go makes the second of three replaces fail. The third
    // must not have happened; whether the first one did is left open here.
    ASSERT_TRUE(storage->makeFolders("game/slot/folder.txt"));
    const std::string x = "x", y = "y";
    const Status failed = storage->replaceAllWithoutFolderSync(
        {{"game/slot/x.txt", &x}, {"game/slot/folder.txt", &x}, {"game/slot/y.txt", &y}});
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.reason().find("game/slot/folder.txt"), std::string::npos) << failed.reason();
    EXPECT_FALSE(storage->exists("game/slot/y.txt"));
    // After a failure the temporaries have to be gone too, including any for files the batch never
    // got to replace.
    const std::vector<std::string> left = storage->list("game/slot").value();
    for (const std::string& name : left)
        EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name << " was left behind";
    EXPECT_FALSE(storage->replaceAllWithoutFolderSync({{"../out.txt", &x}}));
}

// Names the two runs Folder and Memory in the test output instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Both, StorageTest, ::testing::Values(Kind::Folder, Kind::Memory),
                         [](const auto& info) { return info.param == Kind::Folder ? "Folder" : "Memory"; });

TEST(FolderStorage, AtomicReplaceLeavesNoTemporaryAndWritesToDisk) {
    TempFolder temp;
    FolderStorage storage(temp.path());
    ASSERT_TRUE(storage.replaceAtomically("save.txt", "data"));
    // Reads and counts with the standard library instead of the storage, so that the check does
    // not rest on the storage's own view of its folder.
    std::ifstream in(temp.path() / "save.txt");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "data");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(temp.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

// A pipe would hang a blocking open and a device would be read until memory runs out: neither is read.
TEST(FolderStorage, OnlyRegularFilesAreRead) {
    TempFolder temp;
    FolderStorage storage(temp.path());
    ASSERT_EQ(::mkfifo((temp.path() / "pipe.txt").c_str(), 0644), 0);
    fs::create_symlink("/dev/zero", temp.path() / "zero.txt");
    for (const char* name : {"pipe.txt", "zero.txt"}) {
        Result<std::string> text = storage.readText(name);
        ASSERT_FALSE(text) << name;
        EXPECT_NE(text.reason().find("it is not a regular file"), std::string::npos) << text.reason();
        EXPECT_FALSE(storage.readBytes(name)) << name;
    }
    ASSERT_TRUE(storage.writeText("plain.txt", "text"));
    // Links as such are not refused by the plain read; what counts is the kind of file at the end
    // of them.
    fs::create_symlink(temp.path() / "plain.txt", temp.path() / "link.txt");
    EXPECT_EQ(storage.readText("link.txt").value(), "text") << "a link to a regular file reads it";
}

// Whether a file already holds a text is answered as a capped read of the text's size and a compare
// would answer it, for a text larger than a read's piece too, and without following a link.
TEST(FolderStorage, AFileHoldsATextOnlyWhenItIsThoseBytes) {
    TempFolder temp;
    FolderStorage storage(temp.path());
    MemoryStorage memory;
    // Seven bytes over 700 KiB, so the text does not end on a whole kilobyte and the last piece
    // read is a short one.
    std::string large(700 * 1024 + 7, '\0');
    for (std::size_t n = 0; n < large.size(); ++n) large[n] = static_cast<char>(n * 31 % 251);
    std::string changedLate = large;
    // One flipped bit near the end leaves the size the same, so only a compare that goes on
    // through the last piece can tell the two apart.
    changedLate[large.size() - 2] ^= 1;
    // The casts give both pointers one type, which the list in braces needs.
    for (Storage* s : {static_cast<Storage*>(&storage), static_cast<Storage*>(&memory)}) {
        ASSERT_TRUE(s->writeText("large.txt", large));
        ASSERT_TRUE(s->writeText("empty.txt", ""));
        ASSERT_TRUE(s->makeFolders("folder.txt"));
    }
    fs::create_symlink(temp.path() / "large.txt", temp.path() / "link.txt");
    ASSERT_EQ(::mkfifo((temp.path() / "pipe.txt").c_str(), 0644), 0);
    struct Case {
        const char* path;
        std::string text;
        bool holds;
    };
    // Besides a changed byte, a text one byte longer and one byte shorter are both refused. An
    // empty text is held only by an empty file: a missing file and a folder do not count as one.
    const Case cases[] = {
        {"large.txt", large, true},          {"large.txt", changedLate, false},
        {"large.txt", large + "x", false},   {"large.txt", large.substr(1), false},
        {"empty.txt", "", true},             {"empty.txt", "x", false},
        {"missing.txt", "", false},          {"folder.txt", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storage.holdsText(c.path, c.text), c.holds) << c.path << " " << c.text.size();
        EXPECT_EQ(memory.holdsText(c.path, c.text), c.holds) << c.path << " " << c.text.size();
    }
    // The link leads to a file with just these bytes and is still refused, and the pipe has to be
    // answered without waiting for a writer.
    EXPECT_FALSE(storage.holdsText("link.txt", large));
    EXPECT_FALSE(storage.holdsText("pipe.txt", ""));
}

// The capped read refuses what the plain one reads: a link in the file's place, and a file past
// the cap, whose bytes are not read; it says why, so the caller can keep the entry aside.
TEST(FolderStorage, TheCappedReadFollowsNoLinkAndStopsAtTheCap) {
    TempFolder temp;
    FolderStorage storage(temp.path());
    ASSERT_TRUE(storage.writeText("plain.txt", "text"));
    fs::create_symlink(temp.path() / "plain.txt", temp.path() / "link.txt");
    fs::create_symlink("/nowhere", temp.path() / "dangling.txt");
    ASSERT_EQ(::mkfifo((temp.path() / "pipe.txt").c_str(), 0644), 0);
    ASSERT_TRUE(storage.makeFolders("folder.txt"));
    struct Case {
        const char* name;
        std::uintmax_t cap;
        ReadRefusal refusal;
        EntryKind kind;
    };
    // The cap is inclusive: 4 bytes pass under a cap of 4 and are refused under 3. A dangling link
    // is refused as not a file rather than reported missing, because the entry itself is there.
    const Case cases[] = {
        {"plain.txt", 4, ReadRefusal::None, EntryKind::File},
        {"plain.txt", 3, ReadRefusal::TooLarge, EntryKind::File},
        {"link.txt", 100, ReadRefusal::NotAFile, EntryKind::Other},
        {"dangling.txt", 100, ReadRefusal::NotAFile, EntryKind::Other},
        {"pipe.txt", 100, ReadRefusal::NotAFile, EntryKind::Other},
        {"folder.txt", 100, ReadRefusal::Folder, EntryKind::Folder},
        {"missing.txt", 100, ReadRefusal::Missing, EntryKind::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " under " + std::to_string(c.cap));
        // Made anew for each case, so a refusal from the case before cannot pass for this one's.
        ReadOutcome outcome;
        Result<std::string> text = storage.readCapped(c.name, c.cap, &outcome);
        EXPECT_EQ(outcome.Refusal, c.refusal) << text.reason();
        EXPECT_EQ(text.ok(), c.refusal == ReadRefusal::None);
        if (text) EXPECT_EQ(text.value(), "text");
        // The size reported is the file's own, 4, and not the cap at which the read was refused.
        if (c.refusal == ReadRefusal::TooLarge) EXPECT_EQ(outcome.Size, 4u);
        EXPECT_EQ(storage.entryKind(c.name), c.kind);
        EXPECT_EQ(storage.exists(c.name), c.kind != EntryKind::Missing) << "a link counts as there";
    }
    // Asked to, it reads through a link to a regular file, and still not through one to a device.
    EXPECT_EQ(storage.readCapped("link.txt", 100, nullptr, true).value(), "text");
    // Following links is allowed in this call, but what the link leads to still has to be a
    // regular file, so the endless device is turned away.
    fs::create_symlink("/dev/zero", temp.path() / "zero.txt");
    ReadOutcome zero;
    EXPECT_FALSE(storage.readCapped("zero.txt", 100, &zero, true));
    EXPECT_EQ(zero.Refusal, ReadRefusal::NotAFile);
    // A link is moved and deleted as itself, wherever it leads.
    ASSERT_TRUE(storage.move("dangling.txt", "dangling.txt.corrupt"));
    // Only the link goes; the next line reads the file it led to.
    ASSERT_TRUE(storage.remove("link.txt"));
    EXPECT_EQ(storage.readText("plain.txt").value(), "text");
}

TEST(FolderStorage, ReplaceOverAFolderFailsAndKeepsIt) {
    TempFolder temp;
    FolderStorage storage(temp.path());
    ASSERT_TRUE(storage.makeFolders("slot"));
    Status s = storage.replaceAtomically("slot", "x");
    ASSERT_FALSE(s);
    EXPECT_NE(s.reason().find("is a folder"), std::string::npos) << s.reason();
    // The failed replace must not have cleared the folder out of the way to make room for the
    // file.
    EXPECT_TRUE(storage.isFolder("slot"));
}

// Changes the environment of the whole test process, so what was there is put back at the end.
TEST(FolderStorage, DefaultRootFollowsXdgDataHome) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the pointer from getenv may no longer be valid once setenv or
    // unsetenv has run.
    std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(FolderStorage::defaultRoot("game"), fs::path("/tmp/xdg-here/game"));
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // With no home folder set there is nothing to compare the fallback with, so this check is left
    // out.
    if (home && *home) {
        EXPECT_EQ(FolderStorage::defaultRoot("game"), fs::path(home) / ".local/share/game");
    }
    // Restored only if it was set before; otherwise the unsetenv above has already left things as
    // they were.
    if (old) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

TEST(MemoryStorage, ScriptedRefusalAndWriteFailure) {
    MemoryStorage storage;
    storage.setPermissionAnswer(false);
    // Starts as true, the opposite of the scripted answer, so a callback that never runs fails the
    // test.
    bool granted = true;
    storage.requestPermission([&](bool yes) { granted = yes; });
    storage.pump();
    EXPECT_FALSE(granted);
    // The text given here has to turn up in the reason of the write that follows.
    storage.failWrites("disk full");
    Status s = storage.writeText("f.txt", "x");
    ASSERT_FALSE(s);
    EXPECT_NE(s.reason().find("disk full"), std::string::npos);
}

}  // namespace
}  // namespace platform
