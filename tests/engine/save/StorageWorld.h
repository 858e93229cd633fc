#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <functional>
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveService.h"
#include "platform/services/Storage.h"
#include "SaveDrive.h"

namespace enginetest {

// Storage that fails its k-th change (write, replace, move, delete, folder) like an interrupted
// run: a failed replace leaves its half-written temporary behind.
class StepFailingStorage : public platform::Storage {
public:
    explicit StepFailingStorage(platform::Storage& inner) : inner_(inner) {}
    int FailAt = 0;  // 0: never
    int Steps = 0;
    // Called with the number of each change before it is made (a test can stop the process there).
    std::function<void(int)> BeforeChange;

    platform::Result<std::string> readText(const std::string& p) override { return inner_.readText(p); }
    platform::Result<platform::Bytes> readBytes(const std::string& p) override { return inner_.readBytes(p); }
    platform::Status writeText(const std::string& p, const std::string& t) override {
        return Step() ? inner_.writeText(p, t) : Failed(p);
    }
    platform::Status writeBytes(const std::string& p, const platform::Bytes& b) override {
        return Step() ? inner_.writeBytes(p, b) : Failed(p);
    }
    platform::Status replaceAtomically(const std::string& p, const std::string& t) override {
        Events.push_back("replace " + p);
        if (Step()) return inner_.replaceAtomically(p, t);
        inner_.writeText(p + ".tmp-1-" + std::to_string(Steps), t.substr(0, t.size() / 2));
        return Failed(p);
    }
    platform::Status replaceWithoutFolderSync(const std::string& p, const std::string& t) override {
        Events.push_back("replace unsynced " + p);
        if (Step()) return inner_.replaceWithoutFolderSync(p, t);
        inner_.writeText(p + ".tmp-1-" + std::to_string(Steps), t.substr(0, t.size() / 2));
        return Failed(p);
    }
    bool exists(const std::string& p) override { return inner_.exists(p); }
    bool isFolder(const std::string& p) override { return inner_.isFolder(p); }
    platform::Result<std::uintmax_t> fileSize(const std::string& p) override { return inner_.fileSize(p); }
    platform::Status remove(const std::string& p) override {
        Events.push_back("remove " + p);
        return Step() ? inner_.remove(p) : Failed(p);
    }
    platform::Status move(const std::string& a, const std::string& b) override {
        Events.push_back("move " + b);
        return Step() ? inner_.move(a, b) : Failed(a);
    }
    platform::Status makeFolders(const std::string& p) override { return Step() ? inner_.makeFolders(p) : Failed(p); }
    // Not a change of its own: the order of renames, deletions and syncs is kept in Events.
    platform::Status syncFolder(const std::string& p) override {
        Events.push_back("sync " + p);
        return inner_.syncFolder(p);
    }
    std::vector<std::string> Events;
    platform::Result<std::vector<std::string>> list(const std::string& p) override { return inner_.list(p); }
    void requestPermission(std::function<void(bool)> a) override { inner_.requestPermission(std::move(a)); }
    int pump() override { return inner_.pump(); }
    std::string describe() const override { return "failing " + inner_.describe(); }

private:
    bool Step() {
        ++Steps;
        if (BeforeChange) BeforeChange(Steps);
        return Steps != FailAt;
    }
    platform::Status Failed(const std::string& p) {
        return platform::Status::Fail("step " + std::to_string(Steps) + " on " + p + " was cut short");
    }
    platform::Storage& inner_;
};

// Runs `work` in a child process that is killed (SIGKILL) just before change `killAt` of `storage`, as
// a killed application or a power cut stops it. What the child said: 'k' stopped there, 'd' the work
// ended first, 0 nothing.
inline char RunKilledBeforeChange(StepFailingStorage& storage, int killAt, const std::function<void()>& work) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return 0;
    const pid_t child = ::fork();
    if (child < 0) return 0;
    if (child == 0) {
        ::close(pipeEnds[0]);
        storage.BeforeChange = [&](int step) {
            if (step != killAt) return;
            const char stopped = 'k';
            (void)!::write(pipeEnds[1], &stopped, 1);
            for (;;) ::pause();
        };
        work();
        const char done = 'd';
        (void)!::write(pipeEnds[1], &done, 1);
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    char said = 0;
    if (::read(pipeEnds[0], &said, 1) != 1) said = 0;
    ::close(pipeEnds[0]);
    // Killed in any case, so a child that said nothing is not left waiting.
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return said;
}

// A load driven as the main loop drives it: one call a frame, none while a step is busy, and the
// main loop's end of the load once the end state is reached. The number of calls, or -1 when the
// load was refused.
inline int LoadUntilEnded(engine::Engine& e, engine::SaveService& save, int maxCalls = 10000) {
    int calls = 1;
    if (save.LoadGameStep(engine::Engine::DefaultPlayerName) == 2) return -1;
    while (e.RestoringGame && calls < maxCalls) {
        EXPECT_FALSE(e.LoadStepBusy) << "a call returned with its step still busy";
        save.LoadGameStep("");
        ++calls;
        if (e.LoadingState == e.LoadingFinalState) {
            e.RestoringGame = false;
            e.LoadingState = -1;
            e.LoadingFinalState = -2;
        }
    }
    return calls;
}

// An engine with the real persistence service on in-memory storage, folders made, files on.
struct StorageWorld {
    engine::Engine Engine;
    platform::MemoryStorage Disk;
    StepFailingStorage Failing{Disk};
    engine::SaveService* Save = nullptr;
    engine::MemoryTrace* Trace = Engine.MemoryTraceSink();

    explicit StorageWorld(bool makeFolders = true) {
        auto service = std::make_unique<engine::SaveService>();
        Save = service.get();
        Save->StorageOverride = &Failing;
        Engine.UseStorage(std::move(service));
        if (makeFolders) {
            Save->InitStorageFolders();
            Engine.FileAccess = true;
        }
    }

    std::string Slot(const std::string& name) const { return "vuko_brell_fennic/Player1/" + name; }
    std::string Game(const std::string& name) const { return "vuko_brell_fennic/" + name; }
    std::string Read(const std::string& path) {
        platform::Result<std::string> text = Disk.readText(path);
        return text ? text.value() : "<missing>";
    }
    void Put(const std::string& path, const std::string& text) { Disk.writeText(path, text); }
    bool Traced(const std::string& fragment) const { return Trace && Trace->Contains(fragment); }
};

}  // namespace enginetest
