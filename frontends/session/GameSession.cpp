#include "frontends/session/GameSession.h"

#include <algorithm>

#include <cctype>
#include <cstdio>

#include "clips/ClipScriptHost.h"
#include "engine/core/EngineCore.h"
#include "engine/core/MainClass.h"
#include "engine/core/TraceLog.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/save/FileLayer.h"
#include "engine/save/SaveMachine.h"
#include "engine/save/SaveService.h"
#include "engine/save/SlotFileNames.h"
#include "engine/scene/WalkTables.h"
#include "engine/ui/UiService.h"
#include "game/GameTables.h"
#include "rooms/Rooms.h"
#include "shell/GameServices.h"
#include "shell/ShellService.h"

namespace frontends {

using platform::Result;
using platform::Status;

namespace {

// A stand-in builder for a drawn room whose real builder does not exist yet: every named child
// clip of the room becomes an item (one with a block becomes a character).
class PlaceholderRoom : public engine::RoomBuilder {
public:
    explicit PlaceholderRoom(std::string id) : id_(std::move(id)) {}
    void StartFriend(engine::Builder& b) override {
        engine::Scene* scene = b.UseScene(id_);
        if (!scene) return;
        const platform::ClipPtr& roomClip = scene->Clip;
        if (!roomClip) return;
        for (int n = 0; n < roomClip->numChildren(); ++n) {
            auto child = std::dynamic_pointer_cast<platform::Clip>(roomClip->getChildAt(n));
            if (!child || child->name().rfind("mc", 0) != 0 || child->name() == "mcWalkRange") continue;
            b.AddItem(child->name(), id_ + "_" + engine::UpperCase(child->name().substr(2)), "O");
        }
    }

private:
    std::string id_;
};

}  // namespace

void PlaceRoomClips(platform::ClipLibrary& library, const platform::ClipPtr& root) {
    // Asked of the root before any room joins it: each addition would have it index its names anew.
    std::vector<std::string> missing;
    for (std::string& symbol : library.rooms())
        if (!root->getChildByName(symbol)) missing.push_back(std::move(symbol));
    int index = 0;
    for (const std::string& symbol : missing) {
        platform::ClipPtr room = library.instantiateClip(symbol);
        room->setName(symbol);
        room->setY(library.stageY(symbol));
        // Unseen until the engine shows the room play is in.
        room->setVisible(false);
        root->addChildAt(room, index++);
    }
}

Status StoreLanguage(platform::Storage& storage, const std::string& gameId, const std::string& language) {
    const std::string path = engine::JoinStoragePath(gameId, engine::SettingsFileName);
    std::string rest = ";1;true;true;true;1";
    if (Result<std::string> old = storage.readCapped(path, engine::FileLayer::DefaultMaxFileBytes, nullptr, true);
        old && !old.value().empty()) {
        std::size_t bar = old.value().find(';');
        rest = bar == std::string::npos ? "" : old.value().substr(bar);
    }
    if (Status made = storage.makeFolders(gameId); !made) return made;
    // Without its plain-text marker a release build would take the file for a compressed one.
    const std::string marker = engine::JoinStoragePath(gameId, engine::MarkerFileName(engine::SettingsFileName));
    // Replaced through a temporary, so a link in the folder never leads the write outside it.
    if (Status marked = storage.replaceAtomically(marker, engine::MarkerText); !marked) return marked;
    return storage.replaceAtomically(path, language + rest);
}

namespace {

// The start options' names as the game spells them.
struct StartNames {
    std::string scene, character, language;
};

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// Each name the player gave is matched without regard to case against what this build offers: the
// drawn rooms, the characters of the character table, the offered languages. An unknown one fails
// with what is offered, so a typing slip does not quietly start a new game at the lake.
Result<StartNames> ResolveStartNames(const BootOptions& options, const platform::ClipLibrary& library,
                                     const engine::MainConfig& config) {
    StartNames out;
    if (!options.startScene.empty()) {
        std::vector<std::string> rooms;
        for (const engine::RoomRow& row : game::Tables().Rooms)
            if (library.has(engine::Engine::SceneClipName(row.Id))) rooms.emplace_back(row.Id);
        out.scene = engine::FindIgnoringCase(rooms, options.startScene);
        if (out.scene.empty())
            return Result<StartNames>::Fail("--scene " + options.startScene + ": no such room in this build (rooms: " +
                                            (rooms.empty() ? "none" : JoinNames(rooms)) + ")");
    }
    if (!options.character.empty()) {
        std::vector<std::string> characters;
        for (const engine::CharacterRow& row : game::Tables().Characters) characters.emplace_back(row.Clip);
        out.character = engine::FindIgnoringCase(characters, options.character);
        if (out.character.empty())
            return Result<StartNames>::Fail("--character " + options.character + ": no such character (characters: " +
                                            JoinNames(characters) + ")");
    }
    if (!options.language.empty()) {
        out.language = config.OfferedLanguage(options.language);
        if (out.language.empty())
            return Result<StartNames>::Fail("--language " + options.language + ": not offered (" +
                                            config.LanguageList() + ")");
    }
    return out;
}

// The main class's fields that storage start-up reads.
void ConfigureStorage(engine::SaveService& save, engine::Main& main) {
    engine::StorageConfig& storage = save.StorageSettings;
    const engine::MainConfig& config = main.Config;
    storage.GameServer = config.GameServer;
    storage.DesktopFolderName = config.DesktopFolderName;
    storage.GameId = config.GameId;
    storage.WriteLogFile = config.WriteLogFile;
    storage.PlayTitleMusic = config.PlayTitleMusic;
    storage.SystemLanguage = config.SystemLanguage;
    storage.ExtraLanguages = config.ExtraLanguages;
    storage.ReleaseVersion = engine::ReleaseVersionNumber(config.ReleaseVersion);
    storage.DefaultLanguage = config.DefaultLanguage;
    storage.MaxFileBytes = config.MaxStoredFileBytes;
    engine::Log* log = &main.Trace();
    storage.TraceBuffer = [log] { return log->TraceBuffer; };
    storage.LogBuffer = [log] { return log->LogBuffer; };
}

}  // namespace

GameSession::GameSession() : engine_(std::make_unique<engine::Engine>()) {}

GameSession::~GameSession() {
    if (library_) library_->setHost(nullptr);
}

Result<std::unique_ptr<GameSession>> GameSession::create(const BootOptions& options, platform::Services& services,
                                                         platform::ClipLibrary& library, const platform::ClipPtr& root) {
    std::unique_ptr<GameSession> session(new GameSession());
    engine::MainConfig config;
    std::filesystem::path settings = platform::ClipLibrary::dataDir() / "main" / "deployment.settings";
    if (Status read = engine::LoadDeploymentSettings(settings.string(), config); !read)
        return Result<std::unique_ptr<GameSession>>::Fail("deployment settings: " + read.reason());
    // Before the first frame's configuration runs: every start-up step reads them.
    config.TestVersion = options.testBuild;
    config.ShowTaskLog = options.showTaskLog;
    config.MeasureWalkGrids = options.measureWalkGrids;
    if (options.webPage) {
        config.IsWebBuild = true;
        config.IsMobileApp = false;
    }
    auto start = ResolveStartNames(options, library, config);
    if (!start) return Result<std::unique_ptr<GameSession>>::Fail(start.reason());
    if (!start->language.empty()) {
        if (!services.storage) return Result<std::unique_ptr<GameSession>>::Fail("--language needs a storage");
        if (Status stored = StoreLanguage(*services.storage, config.GameId, start->language); !stored)
            return Result<std::unique_ptr<GameSession>>::Fail("storing the language: " + stored.reason());
    }

    PlaceRoomClips(library, root);
    // Every room is made: play keeps of their definitions only what the clips hold, and a symbol
    // made later (an inventory picture) is read again from its file.
    library.letDefinitionsGo();
    engine::Engine& e = *session->engine_;
    session->core_ = &engine::EngineCore::Install(e, services);
    session->skipTitle_ = options.skipTitle || !options.startScene.empty();
    if (Status installed = shell::InstallSubsystems(e, engine::ShippedWalkTablesPath()); !installed)
        return Result<std::unique_ptr<GameSession>>::Fail("walk-grid tables: " + installed.reason());
    session->main_ = std::make_unique<engine::Main>(e, *session->core_, services, std::move(config));
    engine::Main& main = *session->main_;
    if (auto* appShell = dynamic_cast<shell::ShellService*>(&e.AppShell())) appShell->UseMain(&main);
    if (auto* ui = dynamic_cast<engine::UiService*>(&e.Ui())) {
        ui->ExtraLanguages = main.Config.ExtraLanguages;
        // Before the engine starts it has no language of its own: the title writes the player's.
        ui->LanguageName = [&main] { return main.Config.Language; };
        ui->IsMobileApp = main.Config.IsMobileApp;
        ui->Inventario.MakeClip = [&library](const std::string& symbol) -> platform::ClipPtr {
            if (!library.has(symbol)) return nullptr;
            // A picture is read again from its file; one that went or changed shows none, and play goes on.
            try {
                return library.instantiateClip(symbol);
            } catch (const platform::LibraryError& e) {
                std::fprintf(stderr, "%s\n", e.what());
                return nullptr;
            }
        };
    }
    if (auto* save = dynamic_cast<engine::SaveService*>(&e.Storage())) ConfigureStorage(*save, main);
    if (auto* shell = dynamic_cast<shell::ShellService*>(&e.AppShell())) {
        shell->InitVersion();
        shell->Menus.IsMobileApp = main.Config.IsMobileApp;
        shell->Menus.IsWindows = main.Config.IsWindows;
        shell->Menus.BugReportEnabled = main.Config.IsTestBuild();
        shell->Menus.WinSoundName = main.Config.WinSoundName;
    }
    rooms::RegisterRooms(main.Builders);
    if (options.placeholderRooms)
        for (const engine::RoomRow& row : game::Tables().Rooms)
            if (library.has(engine::Engine::SceneClipName(row.Id))) {
                std::string id = row.Id;
                main.Builders.add(engine::BuilderClassName(id), [id] { return std::make_unique<PlaceholderRoom>(id); });
            }
    if (!start->scene.empty()) main.Loader.Settings.Start = engine::StartOverride{start->scene, start->character};
    main.initStage(root);
    session->core_->AttachSecondClip();
    session->host_ = std::make_unique<clips::ClipScriptHost>(e);
    engine::Main* m = &main;
    session->host_->Scripts["LoadingProgress"] = [m] { m->LoadingProgress(); };
    session->host_->Scripts["PreloaderTick"] = [m] { m->PreloaderTick(); };
    for (int frame : {1, 2, 4, 5, 7, 40})
        session->host_->Scripts["MainFrame" + std::to_string(frame)] = [m, frame] { m->RunFrameScript(frame); };
    session->host_->LanguageName = [m] { return m->Config.Language; };
    library.setHost(session->host_.get());
    session->library_ = &library;
    return session;
}

void GameSession::afterTick() {
    engine::Engine& e = *engine_;
    const platform::ClipPtr& root = e.Root;
    if (!root || e.GameOver) return;
    // Before the engine starts, the frames off the title show only that the game loads: none needs
    // its own time.
    const bool onTitle = root->currentFrame() == 5 || root->currentFrame() == 6;
    if (!e.Started && !onTitle) e.RequestPromptFrame();
    if (!e.Started && !root->isPlaying() && onTitle) {
        // A library without the title's menu goes straight on to the game frame.
        if (skipTitle_ || !root->getChildByName("mcPresentation")) {
            root->gotoAndStop(7);
            e.RequestPromptFrame();
            return;
        }
        // The title's buttons answer the release, as play's do.
        if (!titleShown_) core_->AttachMouseUp();
        if (auto* shell = dynamic_cast<shell::ShellService*>(&e.AppShell())) {
            if (!titleShown_)
                shell->ShowTitleMenu();
            else
                shell->StepTitleMenu();
        }
        titleShown_ = true;
    }
    if (!playing_ && e.Started && e.LoaderStage > e.LastLoaderStage) {
        playing_ = true;
        core_->StartNewGame();
        e.NewVersion = 1;
        e.GameState = engine::GameStatePlaying;
        e.PlayClockStart = engine::Value(e.NowMs());
        core_->DetachSecondClip();
    }
}

void GameSession::requestClose() { engine_->AppShell().RequestClose(); }

bool GameSession::saveBeforeLeaving() { return engine_->AppShell().SaveBeforeLeaving(); }

bool GameSession::saveBeingWritten() const {
    const engine::Engine& e = *engine_;
    const bool written = e.SavingGame && e.SaveFilesWritten();
    return e.SaveRequested && !written;
}

nlohmann::ordered_json GameStateSummary(engine::Engine& e) {
    std::vector<std::string> flags(e.Actions.begin(),
                                   e.Actions.begin() + std::clamp<std::ptrdiff_t>(e.nActions, 0, e.Actions.size()));
    std::vector<std::string> inventory;
    for (int i = 1; i <= e.Items.Size(); ++i)
        if (const engine::Item* item = e.Items.Get(i); item && item->InInventory) inventory.push_back(item->Name);
    std::sort(flags.begin(), flags.end());
    std::sort(inventory.begin(), inventory.end());
    nlohmann::ordered_json out;
    out["flags"] = flags;
    out["inventory"] = inventory;
    return out;
}

}  // namespace frontends
