#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/GameTables.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Builder.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/Services.h"
#include "engine/model/SortRule.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/DialogNode.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/Graphics.h"
#include "platform/display/TextField.h"
#include "platform/library/ClipLibrary.h"
#include "platform/library/SyncCheck.h"
#include "rooms/Rooms.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace {

// A path or label that names a variable ("mcGuiaFranja<CLICKED_FRANJA>") stands for one text per value
// the room declared for it; a variable without declared values leaves the text as it is, which no
// clip has.
std::vector<std::string> Expanded(const std::string& text) {
    const std::size_t open = text.find('<');
    const std::size_t close = open == std::string::npos ? open : text.find('>', open);
    if (close == std::string::npos) return {text};
    auto values = rooms::VariableValues().find(text.substr(open + 1, close - open - 1));
    if (values == rooms::VariableValues().end() || values->second.empty()) return {text};
    std::vector<std::string> out;
    for (const std::string& value : values->second)
        for (std::string& rest : Expanded(text.substr(close + 1))) out.push_back(text.substr(0, open) + value + rest);
    return out;
}

// What a room file may not do, line by line: include the task's header or reach one of a task's side
// records; a room says what it sets through the toolkit's verbs. Each is "line: the text".
std::vector<std::string> TaskReaches(const std::string& source) {
    static const std::regex include(R"(#\s*include\s*["<]engine/model/Task\.h[">])");
    static const std::regex side(R"(\bEdit(Panel|Check|Motion|Other|Walk|Branch|Work)\s*\(\s*\))");
    std::vector<std::string> found;
    std::istringstream lines(source);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n)
        if (std::regex_search(line, include) || std::regex_search(line, side))
            found.push_back(std::to_string(n) + ": " + line);
    return found;
}

std::vector<std::filesystem::path> ShippedFolders() {
    const auto data = platform::ClipLibrary::dataDir();
    return {data / "main", data / "characters", data / "rooms"};
}

// Every drawn room of the library as a scene, each shipped builder (or those of `only`) run on it once.
struct ShippedWorld {
    engine::Engine E;
    platform::ClipLibrary Library;
    engine::RoomBuilderRegistry Builders;

    explicit ShippedWorld(const std::vector<std::filesystem::path>& folders = ShippedFolders(),
                          const std::vector<std::string>& only = {}) {
        for (const auto& folder : folders) Library.loadFolder(folder);
        E.Root = std::make_shared<platform::Clip>(1);
        E.DummyItem = E.AddItem(engine::ClipPtr(), "DUMMY_VIRTUAL_ITEM", "", std::string(""));
        E.DummySequence = E.DummyItem->AddSequence("DUMMY_VIRTUAL_FRIEND", "", "");
        // The dialogue manager takes the rooms' chains, as the game's does.
        E.UseUi(std::make_unique<engine::UiService>());
        engine::ClipPtr window = std::make_shared<platform::Clip>(1);
        window->setName("mcDialogWindow");
        E.Ui().CreateDialogAdmin(window, engine::Value());
        for (const engine::RoomRow& row : game::Tables().Rooms) {
            const std::string symbol = engine::Engine::SceneClipName(row.Id);
            if (!Library.has(symbol)) continue;
            engine::ClipPtr clip = Library.instantiateClip(symbol);
            clip->setName(symbol);
            E.Root->addChild(clip);
            E.RegisterScene(std::make_unique<engine::Scene>(E, row.Id, clip));
        }
        rooms::RegisterRooms(Builders);
        rooms::BeginNamedClips();
        engine::Builder api(E);
        for (const rooms::RoomEntry& room : rooms::ShippedRooms())
            if (only.empty() || std::find(only.begin(), only.end(), room.SceneId) != only.end())
                Builders.create(engine::BuilderClassName(room.SceneId))->StartFriend(api);
        E.UseTables(game::Tables());
        engine::DeclareSceneGroups(E);
    }

    engine::ClipPtr Find(const std::string& sceneId, const std::string& path) const {
        engine::Scene* scene = E.FindScene(sceneId);
        return scene ? scene->FindClip(path) : nullptr;
    }
};

TEST(RoomLint, ARoomFileReachingATaskIsReported) {
    struct Case {
        const char* Source;
        std::size_t Reported;
    };
    const Case cases[] = {
        {"#include \"engine/model/Task.h\"\n", 1},
        {"#include <engine/model/Task.h>\n", 1},
        {"walk->EditMotion().JumpToTarget = engine::Value(false);\n", 1},
        {"seq.Say(\"PANEL\", \"HOLA\", \"\")\n    ->EditPanel().PanelExtraWidth = 200;\n", 1},
        {"check->EditCheck ().TimerSeconds = 3;\n", 1},
        {"#include \"engine/model/TaskTypes.h\"\nseq.WalkTo(\"CAMINAR\", \"mcGuia\", \"LEFT\", "
         "\"\").WalksAllTheWay();\n",
         0},
        {"#include \"engine/model/Item.h\"\nitem->EditExtras().Owner = 1;\n", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TaskReaches(c.Source).size(), c.Reported) << c.Source;
}

TEST(RoomLint, NoRoomFileIncludesTheTaskOrReachesItsSideRecords) {
    // The rooms' folders beside the fixtures' tree: the toolkit may reach a task, the rooms only through it.
    const std::filesystem::path rooms = std::filesystem::path(ADV_TEST_FIXTURES).parent_path().parent_path() / "rooms";
    std::size_t files = 0;
    for (const auto& area : std::filesystem::directory_iterator(rooms)) {
        if (!area.is_directory() || !area.path().filename().string().starts_with("area_")) continue;
        for (const auto& entry : std::filesystem::directory_iterator(area.path())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            ++files;
            for (const std::string& reach : TaskReaches(text.str()))
                ADD_FAILURE() << entry.path().lexically_relative(rooms.parent_path()).string() << ":" << reach;
        }
    }
    EXPECT_GT(files, 50u);
}

TEST(RoomLint, ANamedVariableStandsForEachValueItsRoomDeclared) {
    rooms::VariableValues()["LINT_FRANJA"] = {"1", "2"};
    rooms::VariableValues()["LINT_LADO"] = {"I", "D"};
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"mcGuiaFranja3", {"mcGuiaFranja3"}},
        {"mcGuiaFranja<LINT_FRANJA>", {"mcGuiaFranja1", "mcGuiaFranja2"}},
        {"Salta<LINT_FRANJA>_<LINT_LADO>", {"Salta1_I", "Salta1_D", "Salta2_I", "Salta2_D"}},
        {"Presionado<SIN_VALORES>", {"Presionado<SIN_VALORES>"}},
        {"Abierta<", {"Abierta<"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Expanded(text), expected) << text;
    rooms::VariableValues().erase("LINT_FRANJA");
    rooms::VariableValues().erase("LINT_LADO");
}

TEST(RoomLint, EveryShippedRoomHasItsDrawnRoomClip) {
    ShippedWorld world;
    for (const rooms::RoomEntry& room : rooms::ShippedRooms())
        EXPECT_TRUE(world.Library.has(engine::Engine::SceneClipName(room.SceneId)))
            << room.SceneId << " has a builder but no room clip " << engine::Engine::SceneClipName(room.SceneId);
}

// A new game may begin in any room of a family; one that does not draw the family's hero is a view
// of a room that does, where he then stands on the view's guide.
TEST(RoomLint, EachFamilyRoomDrawsItsHeroOrIsAViewOfARoomThatDoes) {
    ShippedWorld world;
    ASSERT_GT(world.E.nSceneGroups, 0);
    for (int g = 1; g <= world.E.nSceneGroups; ++g) {
        const engine::SceneGroup* group = world.E.SceneGroups[g];
        for (int m = 1; m <= group->nScenes; ++m) {
            const std::string& room = group->Scenes[m];
            const std::string& hero = group->GroupItems[m];
            SCOPED_TRACE(room + " " + hero);
            if (!world.E.FindScene(room)) continue;  // not drawn yet
            const engine::ViewRow* view = game::Tables().FindView(room);
            if (world.Find(room, hero)) {
                EXPECT_EQ(view, nullptr) << "a room that draws its hero is no view";
                continue;
            }
            ASSERT_NE(view, nullptr) << "draws no hero and names no room it is a view of";
            EXPECT_NE(world.Find(view->Room, hero), nullptr);
            EXPECT_NE(world.Find(view->Room, view->Guide), nullptr);
        }
    }
}

TEST(RoomLint, EveryRoomsFloorLiesAboveTheTwoRowInventoryBand) {
    platform::ClipLibrary library;
    const auto data = platform::ClipLibrary::dataDir();
    library.loadFolder(data / "main");
    library.loadFolder(data / "characters");
    library.loadFolder(data / "rooms");
    // The game frame of the main timeline, where the boxes stand at their two-row places.
    engine::ClipPtr root = library.instantiateClip("Main");
    root->gotoAndStop(7);
    engine::DisplayPtr firstBox = engine::ChildNamed(engine::ChildNamed(root, "mcBox1"), "mcFondo");
    engine::DisplayPtr lastBox = engine::ChildNamed(engine::ChildNamed(root, "mcBox28"), "mcFondo");
    ASSERT_TRUE(firstBox && lastBox);
    EXPECT_LE(lastBox->getBounds(root.get()).bottom(), 500) << "the lower row leaves the stage";
    const double bandTop = firstBox->getBounds(root.get()).y - 2;
    for (const std::string& symbol : library.rooms()) {
        engine::ClipPtr room = library.instantiateClip(symbol);
        room->setY(library.stageY(symbol));
        root->addChild(room);
        if (engine::DisplayPtr floor = engine::ChildNamed(room, "mcWalkRange")) {
            EXPECT_LT(floor->getBounds(root.get()).bottom(), bandTop) << symbol;
        }
    }
}

TEST(RoomLint, EveryClipABuilderNamesIsInItsRoomWithTheLabelsAskedFor) {
    ShippedWorld world;
    ASSERT_FALSE(rooms::NamedClips().empty());
    for (const rooms::NamedClip& named : rooms::NamedClips()) {
        for (const std::string& path : Expanded(named.Path)) {
            engine::ClipPtr clip = world.Find(named.Scene, path);
            if (!clip) {
                ADD_FAILURE() << named.By << " names " << path << ", which room " << named.Scene << " lacks";
                continue;
            }
            if (named.Label.empty()) continue;
            for (const std::string& label : Expanded(named.Label))
                EXPECT_GT(clip->frameOfLabel(label), 0)
                    << named.By << ": " << named.Scene << "." << path << " has no label " << label;
        }
    }
}

TEST(RoomLint, BuildingEveryRoomRefusesNothingAndHaltsNothing) {
    ShippedWorld world;
    EXPECT_TRUE(world.E.HaltReasons().empty()) << world.E.HaltReasons().front();
    EXPECT_TRUE(world.E.DeclarationErrors().empty()) << world.E.DeclarationErrors().front();
    engine::MemoryTrace* trace = world.E.MemoryTraceSink();
    ASSERT_NE(trace, nullptr);
    for (const std::string& line : trace->Lines) EXPECT_EQ(line.find("REFUSED"), std::string::npos) << line;
}

// Dialogue node names are one namespace for the whole game: every room's nodes are registered, and
// each name once (a second registration would halt the engine).
TEST(RoomLint, EachDialogueNodeNameIsDeclaredOnceInTheGame) {
    ShippedWorld world;
    ASSERT_NE(world.E.DialogAdmin, nullptr);
    EXPECT_TRUE(world.E.DeclarationErrors().empty()) << world.E.DeclarationErrors().front();
    EXPECT_TRUE(world.E.HaltReasons().empty()) << world.E.HaltReasons().front();
    std::map<std::string, int> seen;
    for (int n = 1; n <= world.E.DialogAdmin->nBlocks; ++n) ++seen[world.E.DialogAdmin->Blocks[n]->Name];
    EXPECT_GT(seen.size(), 0u);
    for (const auto& [name, count] : seen) EXPECT_EQ(count, 1) << name;
}

// A room that declares a node name another room has already used halts the engine, naming it.
TEST(RoomLint, ADialogueNodeNameDeclaredTwiceHaltsNamingIt) {
    ShippedWorld world(ShippedFolders(), {"CUARTO_VODEVE"});
    ASSERT_TRUE(world.E.HaltReasons().empty()) << world.E.HaltReasons().front();
    engine::Builder api(world.E);
    world.Builders.create(engine::BuilderClassName("CUARTO_VODEVE"))->StartFriend(api);
    ASSERT_FALSE(world.E.HaltReasons().empty());
    EXPECT_NE(world.E.HaltReasons().front().find("dialogue block ATRAPADOS_1 is declared twice"), std::string::npos)
        << world.E.HaltReasons().front();
}

}  // namespace

namespace {

// Each caption frame shows its words from the room's table (the test engine runs in English).
TEST(RoomLint, EachCaptionFrameShowsItsTextFromTheTable) {
    ShippedWorld world;
    engine::ClipPtr drawing = world.Find("CUARTO_LEYENDA", "mcLeyendaTexto.mcGraph");
    ASSERT_NE(drawing, nullptr);
    for (const auto& [label, text] : rooms::SF_CuartoLeyendaTasks::Texts().Entries()) {
        ASSERT_TRUE(drawing->gotoAndStop(label)) << "the caption has no frame " << label;
        platform::DisplayPtr field = drawing->getChildByName("txtLeyenda");
        ASSERT_NE(field, nullptr) << "frame " << label << " has no caption text";
        ASSERT_NE(field->asText(), nullptr);
        EXPECT_EQ(field->asText()->text(), text[1]) << "frame " << label;
    }
}

}  // namespace

namespace {

// The items of every shipped room with the tasks their sequences hold.
template <class Visit>
void ForEachTask(const engine::Engine& e, Visit visit) {
    for (int n = 1; n <= e.Items.Size(); ++n) {
        engine::Item* item = e.Items[n];
        if (!item) continue;
        for (engine::Friend* sequence : item->Friends)
            if (sequence)
                for (engine::Task* task : sequence->Tasks)
                    if (task) visit(*item, *task);
    }
}

bool IsTableCharacter(const engine::ClipPtr& clip) {
    if (!clip) return false;
    for (const engine::CharacterRow& row : game::Tables().Characters)
        if (clip->name() == row.Clip) return true;
    return false;
}

// The characters an item id of a task names: "CURRENT_CHARACTER" is whoever plays the room (its
// scene family's character, else any character of the room).
std::vector<engine::Item*> NamedCharacters(engine::Engine& e, engine::Item& owner, const std::string& id) {
    std::vector<engine::Item*> out;
    engine::Scene* scene = owner.Scene;
    if (id != "CURRENT_CHARACTER" && id != "MAIN") {
        engine::Item* item = scene ? scene->FindItem(id) : nullptr;
        if (!item) item = e.FindItem(id);
        if (item && IsTableCharacter(item->mc)) out.push_back(item);
        return out;
    }
    if (!scene) return out;
    // The kit records each room's own player; rooms built without it fall back to the scene families.
    if (auto playable = rooms::PlayableCharacters().find(scene->Name); playable != rooms::PlayableCharacters().end()) {
        if (engine::Item* item = scene->FindItem(playable->second); item && item->mc) out.push_back(item);
        return out;
    }
    std::vector<std::string> players;
    for (int n = 1; n <= e.nSceneGroups; ++n)
        for (int m = 1; m <= e.SceneGroups[n]->nScenes; ++m)
            if (e.SceneGroups[n]->Scenes[m] == scene->Name) players.push_back(e.SceneGroups[n]->GroupItems[m]);
    for (int n = 1; n <= scene->nItems; ++n) {
        engine::Item* item = scene->Items[n];
        if (!item || !IsTableCharacter(item->mc)) continue;
        if (players.empty() || std::find(players.begin(), players.end(), item->mc->name()) != players.end())
            out.push_back(item);
    }
    return out;
}

// An id ending in the id of a room of the table whose clip is not drawn yet ("..._CUARTO_LAGO_FRONTAL").
bool OfARoomStillToCome(engine::Engine& e, const std::string& id) {
    for (const engine::RoomRow& row : game::Tables().Rooms) {
        const std::string room = std::string("_") + row.Id;
        const engine::Scene* scene = e.FindScene(row.Id);
        if ((!scene || !scene->Clip) && id.size() > room.size() && id.compare(id.size() - room.size(), room.size(), room) == 0)
            return true;
    }
    return false;
}

// Each animation a room plays and waits for (ITEM goto-and-play in SYNC mode): the symbol of the
// clip that holds the label, its own clip or its drawing.
std::vector<platform::SyncPlay> SyncPlays(engine::Engine& e, std::vector<std::string>& unresolved) {
    std::vector<platform::SyncPlay> plays;
    ForEachTask(e, [&](engine::Item& owner, engine::Task& task) {
        if (task.Type !=engine::TaskType::Item || task.SyncMode != "SYNC") return;
        if (task.SubType != "GOTOANDPLAY" && task.SubType != "GOTOANDPLAYMC") return;
        const std::string id = task.ItemName.IsSet() && !task.ItemName.ToText().empty() ? task.ItemName.ToText() : owner.Name;
        const std::string label = task.FrameLabel.ToText();
        std::vector<engine::Item*> targets;
        if (id == "CURRENT_CHARACTER" || id == "MAIN") {
            targets = NamedCharacters(e, owner, id);
        } else {
            // Its own room's item, else another room's: the lint's world has no id index, so by name.
            engine::Item* target = owner.Scene ? owner.Scene->FindItem(id) : nullptr;
            if (!target) target = e.Storage().FindItemByName(id);
            if (!target) {
                // An item of a room still to come, which draws its animation; any other is misspelt.
                if (!OfARoomStillToCome(e, id))
                    unresolved.push_back(task.Where() + " plays \"" + label + "\" on item " + id +
                                         ", which no room declares");
                return;
            }
            targets.push_back(target);
        }
        for (engine::Item* target : targets) {
            if (!target || !target->mc) {
                unresolved.push_back(task.Where() + " plays \"" + label + "\" on item " + id + ", which has no clip");
                continue;
            }
            for (const std::string& played : Expanded(label)) {
                engine::ClipPtr holder = target->mc;
                if (holder->frameOfLabel(played) == 0)
                    if (auto drawing = std::dynamic_pointer_cast<platform::Clip>(holder->getChildByName("mcGraph")))
                        holder = drawing;
                plays.push_back({target->Scene ? target->Scene->Name : "?", holder->symbol(), played});
            }
        }
    });
    return plays;
}

TEST(RoomLint, EachSyncPlayedLabelEndsOnASyncFrame) {
    ShippedWorld world;
    std::vector<std::string> problems;
    std::vector<platform::SyncPlay> plays = SyncPlays(world.E, problems);
    for (const std::string& problem : platform::CheckSyncPlays(world.Library, plays)) problems.push_back(problem);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(RoomLint, EachSoundABuilderNamesIsInTheSoundList) {
    ShippedWorld world;
    const auto path = platform::ClipLibrary::dataDir() / "sounds.json";
    std::ifstream file(path);
    ASSERT_TRUE(file) << "cannot open " << path;
    const nlohmann::json list = nlohmann::json::parse(file, nullptr, true, true);
    ASSERT_TRUE(list.contains("sounds")) << path << " has no \"sounds\"";
    ForEachTask(world.E, [&](engine::Item&, engine::Task& task) {
        if (!task.Other().SoundName.IsSet()) return;
        const std::string name = task.Other().SoundName.ToText();
        if (name.empty()) return;
        EXPECT_TRUE(list["sounds"].contains(name)) << task.Where() << " names sound \"" << name << "\", which "
                                                   << path << " lacks";
    });
}

// A new sequence on an item of a built room, for a test to declare a task the lint must see.
engine::Friend* Probe(ShippedWorld& world, const std::string& sceneId, const std::string& itemId, const std::string& name) {
    engine::Builder api(world.E);
    engine::Scene* scene = api.UseScene(sceneId);
    engine::Item* item = scene ? scene->FindItem(itemId) : nullptr;
    return item ? item->AddSequence(name, "", "") : nullptr;
}

// A SYNC play on an item no room declares is reported, unless the item belongs to a room whose
// clip is not drawn yet.
TEST(RoomLint, ASyncPlayOnAnUndeclaredItemIsReportedUnlessItsRoomIsStillToCome) {
    ShippedWorld world;
    std::string toCome;
    for (const engine::RoomRow& row : game::Tables().Rooms) {
        const engine::Scene* scene = world.E.FindScene(row.Id);
        if (!scene || !scene->Clip) toCome = row.Id;
    }
    engine::Friend* probe = Probe(world, "CUARTO_OSO", "MESA_OSO", "PRUEBA_SYNC");
    ASSERT_NE(probe, nullptr);
    std::vector<std::pair<std::string, bool>> cases = {{"MESA_OSOS", true}, {"MESA_OSO", false}};
    if (!toCome.empty()) cases.push_back({"PUERTA_" + toCome, false});
    for (const auto& [id, reported] : cases) {
        engine::Task* play = probe->AddAction("JUEGA_" + id, "ITEM", "GOTOANDPLAY", engine::Value(""), "START");
        play->SyncMode = "SYNC";
        play->ItemName = engine::Value(id);
        play->FrameLabel = engine::Value("Mueve");
    }
    std::vector<std::string> unresolved;
    SyncPlays(world.E, unresolved);
    for (const auto& [id, reported] : cases) {
        const bool found = std::any_of(unresolved.begin(), unresolved.end(), [&](const std::string& problem) {
            return problem.find("on item " + id + ",") != std::string::npos;
        });
        EXPECT_EQ(found, reported) << id;
    }
}

// The lint sees a SYNC play a builder declares, so an empty list above means there were none.
TEST(RoomLint, SyncPlaysAreFoundOnTheItemsThatDeclareThem) {
    ShippedWorld world;
    engine::Friend* probe = Probe(world, "CUARTO_TRAMPA", "HOJAS_TRAMPA", "PRUEBA_SYNC");
    ASSERT_NE(probe, nullptr);
    engine::Task* play = probe->AddAction("JUEGA_HOJAS", "ITEM", "GOTOANDPLAY", engine::Value(""), "START");
    play->SyncMode = "SYNC";
    play->FrameLabel = engine::Value("Escenary");
    std::vector<std::string> unresolved;
    std::vector<platform::SyncPlay> found = SyncPlays(world.E, unresolved);
    EXPECT_TRUE(unresolved.empty());
    // The shipped rooms' own plays are in the list too; the probe is the one on the leaves.
    std::vector<platform::SyncPlay> plays;
    for (const platform::SyncPlay& p : found)
        if (p.label == "Escenary") plays.push_back(p);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].room, "CUARTO_TRAMPA");
    // The leaves' clip has no sync frame there, so the check would report it.
    EXPECT_FALSE(platform::CheckSyncPlays(world.Library, plays).empty());
}

// A SYNC play on "CURRENT_CHARACTER" is checked on the clip of its room's own playable character:
// the trap's Zarodod here, though the room built last has another hero.
TEST(RoomLint, ASyncPlayOnTheCurrentCharacterIsCheckedOnItsOwnRoomsCharacter) {
    ShippedWorld world;
    const std::string last = rooms::ShippedRooms().back().SceneId;
    ASSERT_EQ(rooms::PlayableCharacters().count("CUARTO_TRAMPA"), 1u);
    engine::Item* hero = world.E.FindScene("CUARTO_TRAMPA")->FindItem(rooms::PlayableCharacters()["CUARTO_TRAMPA"]);
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->mc, nullptr);
    const std::string heroSymbol = hero->mc->symbol();
    engine::Scene* lastScene = world.E.FindScene(last);
    ASSERT_NE(lastScene, nullptr);
    engine::Item* lastHero = lastScene->FindItem(rooms::PlayableCharacters()[last]);
    ASSERT_TRUE(lastHero && lastHero->mc);
    ASSERT_NE(lastHero->mc->symbol(), heroSymbol) << "the fixture needs the last room to have another hero";

    // A label of the hero's own clip, so the play is looked up there and not on its drawing.
    ASSERT_FALSE(hero->mc->labels().empty());
    const std::string own = hero->mc->labels().front().name;

    engine::Builder api(world.E);
    engine::Item* leaves = api.UseScene("CUARTO_TRAMPA")->FindItem("HOJAS_TRAMPA");
    ASSERT_NE(leaves, nullptr);
    api.UseScene(last);  // as after building every room
    engine::Friend* probe = leaves->AddSequence("PRUEBA_SYNC_HEROE", "", "");
    for (const std::string& label : {own, std::string("SinEstaEtiqueta")}) {
        engine::Task* play = probe->AddAction("JUEGA_" + label, "ITEM", "GOTOANDPLAY", engine::Value(""), "");
        play->ItemName = engine::Value("CURRENT_CHARACTER");
        play->SyncMode = "SYNC";
        play->FrameLabel = engine::Value(label);
    }
    std::vector<std::string> unresolved;
    std::map<std::string, platform::SyncPlay> plays;
    for (const platform::SyncPlay& p : SyncPlays(world.E, unresolved))
        if (p.label == own || p.label == "SinEstaEtiqueta") plays[p.label] = p;
    EXPECT_TRUE(unresolved.empty()) << unresolved.front();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[own].room, "CUARTO_TRAMPA");
    EXPECT_EQ(plays[own].symbol, heroSymbol);
    // The hero has no label "SinEstaEtiqueta", so the lint fails that play.
    EXPECT_EQ(plays["SinEstaEtiqueta"].room, "CUARTO_TRAMPA");
    EXPECT_FALSE(platform::CheckSyncPlays(world.Library, {plays["SinEstaEtiqueta"]}).empty());
}

}  // namespace

namespace {

bool HasLabel(const engine::ClipPtr& clip, const std::string& label) {
    if (!clip) return false;
    if (clip->frameOfLabel(label) > 0) return true;
    auto drawing = std::dynamic_pointer_cast<platform::Clip>(clip->getChildByName("mcGraph"));
    return drawing && drawing->frameOfLabel(label) > 0;
}

engine::ClipPtr HeadOf(const engine::ClipPtr& clip) {
    if (!clip) return nullptr;
    if (auto head = std::dynamic_pointer_cast<platform::Clip>(clip->getChildByName("mcCabeza"))) return head;
    auto drawing = std::dynamic_pointer_cast<platform::Clip>(clip->getChildByName("mcGraph"));
    return drawing ? std::dynamic_pointer_cast<platform::Clip>(drawing->getChildByName("mcCabeza")) : nullptr;
}

// Each pose or animation a room puts a character's clip on, and each expression it sets on a
// character's head, that the clip lacks.
std::vector<std::string> CharacterLabelProblems(engine::Engine& e) {
    std::vector<std::string> problems;
    auto text = [](const engine::Value& v) { return v.IsSet() ? v.ToText() : std::string(); };
    ForEachTask(e, [&](engine::Item& owner, engine::Task& task) {
        if (task.Type ==engine::TaskType::Item && (task.SubType == "GOTOANDPLAY" || task.SubType == "GOTOANDSTOP")) {
            const std::string label = text(task.FrameLabel);
            const std::string id = text(task.ItemName).empty() ? owner.Name : text(task.ItemName);
            if (label.empty()) return;
            for (engine::Item* character : NamedCharacters(e, owner, id))
                for (const std::string& pose : Expanded(label))
                    if (!HasLabel(character->mc, pose))
                        problems.push_back(task.Where() + " puts " + character->mc->name() + " (" + character->Name +
                                           ") on \"" + pose + "\", a label its clip lacks");
        } else if (task.Type ==engine::TaskType::Expresion && task.SubType != "UNLOCK") {
            const std::string expression = text(task.val);
            if (expression.empty()) return;
            std::string id = text(task.ItemName);
            if (id.empty()) id = task.CharacterName.empty() ? "CURRENT_CHARACTER" : task.CharacterName;
            for (engine::Item* character : NamedCharacters(e, owner, id)) {
                engine::ClipPtr head = HeadOf(character->mc);
                if (!head || head->frameOfLabel(expression) == 0)
                    problems.push_back(task.Where() + " shows \"" + expression + "\" on the head of " +
                                       character->mc->name() + " (" + character->Name + "), which has no such label");
            }
        }
    });
    return problems;
}

TEST(RoomLint, EachPoseAndExpressionARoomGivesACharacterIsOnItsClip) {
    ShippedWorld world;
    for (const std::string& problem : CharacterLabelProblems(world.E)) ADD_FAILURE() << problem;
}

// The monk room's own builder over a robot drawn without its crouches: the lint names the pose.
TEST(RoomLint, APoseTheCharacterLacksIsReported) {
    ShippedWorld world({std::filesystem::path(ADV_TEST_FIXTURES) / "rooms" / "robot_without_crouch"}, {"CUARTO_MONJE"});
    ASSERT_NE(world.E.FindScene("CUARTO_MONJE"), nullptr);
    std::vector<std::string> problems = CharacterLabelProblems(world.E);
    // The pick-up of the lying trampoline, the two take-backs and the honeycomb's pick-up each crouch.
    ASSERT_EQ(problems.size(), 4u);
    for (const std::string& problem : problems) {
        EXPECT_NE(problem.find("mcVukoRobot"), std::string::npos) << problem;
        EXPECT_NE(problem.find("\"AgachaPerfil_D\""), std::string::npos) << problem;
    }
}

// A SYNC play on "CURRENT_CHARACTER" is checked on whoever plays the room: the monk room's robot.
TEST(RoomLint, ASyncPlayOnTheCurrentCharacterIsCheckedOnTheRoomsPlayer) {
    ShippedWorld world;
    engine::Friend* probe = Probe(world, "CUARTO_MONJE", "VUKO_ROBOT_CUARTO_MONJE", "PRUEBA_SYNC");
    ASSERT_NE(probe, nullptr);
    for (const char* label : {"EntraBarril", "AgachaPerfil"}) {
        engine::Task* play = probe->AddAction(std::string("JUEGA_") + label, "ITEM", "GOTOANDPLAY", engine::Value(""), "START");
        play->SyncMode = "SYNC";
        play->ItemName = engine::Value("CURRENT_CHARACTER");
        play->FrameLabel = engine::Value(label);
    }
    std::vector<std::string> unresolved;
    std::vector<platform::SyncPlay> plays;
    for (const platform::SyncPlay& p : SyncPlays(world.E, unresolved))
        if (p.room == "CUARTO_MONJE" && (p.label == "EntraBarril" || p.label == "AgachaPerfil")) plays.push_back(p);
    EXPECT_TRUE(unresolved.empty()) << unresolved.front();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].symbol, "mcVukoRobot");
    // The robot's barrel entry reports its end; a crouch is a still pose and never does.
    std::vector<std::string> problems = platform::CheckSyncPlays(world.Library, plays);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("AgachaPerfil"), std::string::npos) << problems[0];
}

// A room that sets an expression its character's head lacks is reported too.
TEST(RoomLint, AnExpressionTheHeadLacksIsReported) {
    ShippedWorld world;
    engine::Friend* probe = Probe(world, "CUARTO_FACHADA_RUIN", "GANADORA_CUARTO_FACHADA_RUIN", "PRUEBA_EXPRESION");
    ASSERT_NE(probe, nullptr);
    engine::Task* face = probe->AddAction("CARA_GANADORA", "EXPRESION", "", engine::Value("SinTalCara"), "START");
    face->CharacterName = "GANADORA_CUARTO_FACHADA_RUIN";
    std::vector<std::string> problems;
    for (const std::string& problem : CharacterLabelProblems(world.E))
        if (problem.find("CARA_GANADORA") != std::string::npos) problems.push_back(problem);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("\"SinTalCara\""), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("mcGanadora"), std::string::npos) << problems[0];
}

}  // namespace

namespace {

// A DELAY that names a delay item of a built room names one of its sequences: a misspelt hand-over
// would queue nothing and leave the player stuck. Items of rooms not built yet are let through.
TEST(RoomLint, EachDelayOfABuiltRoomNamesOneOfItsSequences) {
    ShippedWorld world;
    std::map<std::string, const engine::Item*> items;
    for (int n = 1; n <= world.E.Items.Size(); ++n)
        if (const engine::Item* item = world.E.Items[n]) items[item->Name] = item;
    int delays = 0;
    ForEachTask(world.E, [&](const engine::Item& owner, const engine::Task& task) {
        if (task.Type !=engine::TaskType::Delay || !task.ItemName.IsSet()) return;
        const std::string item = task.ItemName.ToText();
        if (!items.contains(item)) return;
        const engine::Item* target = items[item];
        ++delays;
        const std::string name = task.FriendToLunch.IsSet() ? task.FriendToLunch.ToText() : "";
        EXPECT_NE(target->FindSequence(name), nullptr)
            << owner.Name << " task " << task.ID << " names " << item << "." << name;
    });
    EXPECT_GT(delays, 0);
}

}  // namespace

namespace {

// The points of an exit arrow's touch area, on a 9 x 9 grid over its box, in stage space.
std::vector<platform::Point> TouchPoints(const platform::DisplayObject& arrow) {
    std::vector<platform::Point> points;
    const platform::Rect box = arrow.getBounds(nullptr);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            platform::Point p{box.x + box.width * (i + 0.5) / 9, box.y + box.height * (j + 0.5) / 9};
            if (arrow.hitTestPoint(p.x, p.y, true)) points.push_back(p);
        }
    return points;
}

// The share of an arrow's touch area that `cover` draws over.
double CoveredShare(const platform::DisplayObject& arrow, const platform::DisplayObject& cover) {
    const std::vector<platform::Point> points = TouchPoints(arrow);
    if (points.empty()) return 0;
    int covered = 0;
    for (const platform::Point& p : points)
        if (cover.hitTestPoint(p.x, p.y, true)) ++covered;
    return static_cast<double>(covered) / points.size();
}

// The room's exit arrows: its items on an "mcFlecha..." clip of the room.
std::vector<engine::Item*> ExitArrows(const engine::Engine& e, const engine::Scene& room) {
    std::vector<engine::Item*> arrows;
    for (int n = 1; n <= e.Items.Size(); ++n) {
        engine::Item* item = e.Items[n];
        if (item && item->Scene == &room && item->mc && item->mc->name().rfind("mcFlecha", 0) == 0)
            arrows.push_back(item);
    }
    return arrows;
}

// The characters' own symbols: their clips' depth follows their walk, not the room's order.
bool IsCharacterClip(const platform::DisplayObject& clip) {
    static const std::vector<std::string> symbols = [] {
        platform::ClipLibrary characters;
        characters.loadFolder(platform::ClipLibrary::dataDir() / "characters");
        return characters.symbols();
    }();
    return std::binary_search(symbols.begin(), symbols.end(), clip.symbol());
}

// The clip of the room's playable character, if it has one.
engine::ClipPtr PlayerClip(const engine::Scene& room) {
    auto playable = rooms::PlayableCharacters().find(room.Name);
    if (playable == rooms::PlayableCharacters().end()) return nullptr;
    engine::Item* item = room.FindItem(playable->second);
    return item ? item->mc : nullptr;
}

// An edge of an arrow may sit under a drawing; more than that and the player may miss the way out.
constexpr double MostCovered = 0.3;

// Where a character stands when play reaches a room: its start (where its clip is drawn) and each
// arrival point a scene change names, with the character that walks in (the one who left); and the
// guide a sequence walks him to before it shows an exit arrow, as a door that opens does.
struct Arrival {
    engine::Scene* Room;
    engine::ClipPtr Point;  // none: the character's own drawn place
    engine::ClipPtr Character;
    std::string By;
    bool Walked = false;            // a walk's guide: he stands on its own point
    engine::Item* Shown = nullptr;  // the one arrow he must leave free there; none: every arrow
};

std::vector<Arrival> Arrivals(const engine::Engine& e) {
    std::vector<Arrival> arrivals;
    for (int n = 1; n <= e.Scenes.Size(); ++n)
        if (engine::Scene* room = e.Scenes[n]; room && room->Clip)
            if (engine::ClipPtr player = PlayerClip(*room))
                arrivals.push_back({room, nullptr, player, room->Name + "'s start"});
    ForEachTask(e, [&](engine::Item& owner, engine::Task& task) {
        if (task.Type !=engine::TaskType::Scene || task.SubType != "CHANGE" || task.MovieName.empty()) return;
        engine::Scene* room = e.FindScene(task.SceneName.ToText());
        if (!room || !room->Clip) return;
        engine::ClipPtr point = room->FindClip(task.MovieName);
        // The one who walks in is the one who left, when the new room holds his clip too.
        engine::ClipPtr walker;
        if (owner.Scene)
            if (engine::ClipPtr leaving = PlayerClip(*owner.Scene))
                walker = engine::ChildClip(room->Clip, leaving->name());
        if (!walker) walker = PlayerClip(*room);
        if (point && walker) arrivals.push_back({room, point, walker, task.Where()});
    });
    // A sequence of the player's that walks to a guide and shows an arrow: he stands there when it shows.
    for (int n = 1; n <= e.Items.Size(); ++n) {
        engine::Item* owner = e.Items[n];
        if (!owner || !owner->Scene || !owner->Scene->Clip) continue;
        engine::ClipPtr player = PlayerClip(*owner->Scene);
        if (!player) continue;
        for (engine::Friend* sequence : owner->Friends) {
            if (!sequence) continue;
            engine::ClipPtr guide;
            std::string by;
            for (engine::Task* task : sequence->Tasks) {
                if (!task) continue;
                if (task->Type ==engine::TaskType::Walk && task->SubType == "MOVIE" && task->CharacterMovieName.ToText().empty())
                    if (engine::ClipPtr clip = owner->Scene->FindClip(task->MovieName)) guide = clip, by = task->Where();
                if (!guide || task->Type !=engine::TaskType::Item || task->SubType != "VISIBLE" || task->val.ToText() != "true") continue;
                engine::Item* arrow = owner->Scene->FindItem(task->ItemName.ToText());
                if (arrow && arrow->mc && arrow->mc->name().rfind("mcFlecha", 0) == 0)
                    arrivals.push_back({owner->Scene, guide, player, by + ", then " + task->ID, true, arrow});
            }
        }
    }
    return arrivals;
}

}  // namespace

namespace {

// The pixels of what an arrow draws that `cover` draws over.
int CoveredPixels(const platform::DisplayObject& arrow, const platform::DisplayObject& cover) {
    const platform::Rect box = arrow.getBounds(nullptr);
    const platform::Rect over = cover.getBounds(nullptr);
    if (!box.intersects(over)) return 0;
    int covered = 0;
    for (double x = std::floor(std::max(box.left(), over.left())) + 0.5; x < std::min(box.right(), over.right()); ++x)
        for (double y = std::floor(std::max(box.top(), over.top())) + 0.5; y < std::min(box.bottom(), over.bottom()); ++y)
            if (arrow.hitTestPoint(x, y, true) && cover.hitTestPoint(x, y, true)) ++covered;
    return covered;
}

// At a room's start, at each arrival point and where a door he opens shows its arrow, the character
// who stands there covers nothing an exit arrow draws, shown or still hidden: a later visit shows it.
TEST(RoomLint, NoCharacterStandsOverAnExitArrowWhereItArrives) {
    ShippedWorld world;
    int checked = 0;
    for (const Arrival& a : Arrivals(world.E)) {
        engine::ClipPtr hero = a.Character;
        const double x = hero->x(), y = hero->y();
        const bool shown = hero->visible();
        if (a.Point) {
            // A walk ends on the guide's own point; a scene change places him on the middle of its point,
            // in whole pixels.
            const platform::Rect box = a.Point->getBounds(a.Room->Clip.get());
            const platform::Point at = a.Walked ? a.Room->Clip->globalToLocal(a.Point->localToGlobal({0, 0}))
                                                : platform::Point{box.x + std::round(box.width / 2),
                                                                  box.y + std::round(box.height / 2)};
            hero->setX(at.x);
            hero->setY(at.y);
        }
        hero->setVisible(true);
        for (engine::Item* arrow : ExitArrows(world.E, *a.Room)) {
            if (a.Shown && arrow != a.Shown) continue;
            const bool arrowShown = arrow->mc->visible();
            arrow->mc->setVisible(true);
            ++checked;
            const int covered = CoveredPixels(*arrow->mc, *hero);
            const std::string point =
                !a.Point ? "his drawn place"
                         : (a.Point->parent() && a.Point->parent() != a.Room->Clip.get() ? a.Point->parent()->name() + "." : "") +
                               a.Point->name();
            EXPECT_EQ(covered, 0) << a.By << ": " << hero->name() << " on " << point << " at (" << hero->x() << ", "
                                  << hero->y() << ") covers " << covered << " pixels of " << a.Room->Name << "."
                                  << arrow->mc->name() << " at (" << arrow->mc->x() << ", " << arrow->mc->y() << ")";
            arrow->mc->setVisible(arrowShown);
        }
        hero->setX(x);
        hero->setY(y);
        hero->setVisible(shown);
    }
    EXPECT_GT(checked, 100);
}

// Every exit arrow, shown or still hidden, is drawn above the room's props that overlap it; only
// characters, whose depth follows their walk, may pass over it.
TEST(RoomLint, EveryExitArrowIsDrawnAboveTheProps) {
    ShippedWorld world;
    for (int n = 1; n <= world.E.Scenes.Size(); ++n) {
        engine::Scene* room = world.E.Scenes[n];
        if (!room || !room->Clip) continue;
        for (engine::Item* arrow : ExitArrows(world.E, *room)) {
            auto parent = arrow->mc->parent();
            if (!parent) continue;
            const bool shown = arrow->mc->visible();
            arrow->mc->setVisible(true);
            // The room's depth rules put the shown arrow and its props in their play order first.
            for (int r = 1; r <= room->SortRules.Size(); ++r)
                if (engine::SortRule* rule = room->SortRules[r]; rule && rule->Enabled) rule->Process();
            const int at = parent->getChildIndex(arrow->mc.get());
            for (int i = at + 1; i < parent->numChildren(); ++i) {
                platform::DisplayPtr over = parent->children()[i];
                if (!over->visible() || over->alpha() == 0) continue;
                if (IsCharacterClip(*over)) continue;
                const double share = CoveredShare(*arrow->mc, *over);
                EXPECT_LE(share, MostCovered) << room->Name << "." << arrow->mc->name() << " is drawn under "
                                              << over->name() << ", which covers " << static_cast<int>(share * 100)
                                              << "% of it";
            }
            arrow->mc->setVisible(shown);
        }
    }
}

}  // namespace

namespace {

// A place a walk must be able to end on: a room's guide, a walk's target, a scene change's arrival point.
struct StandPoint {
    engine::Scene* Room;
    platform::Point At;  // in the room clip's space
    std::string What;
    bool OnFloor = false;  // a walk's end or a character's place: it must lie on the floor
};

std::vector<StandPoint> StandPoints(const engine::Engine& e) {
    std::vector<StandPoint> points;
    // Only a scene change puts him on the middle of its point.
    auto add = [&](engine::Scene* room, const engine::ClipPtr& clip, bool middle, const std::string& what,
                   bool onFloor = true) {
        if (!room || !room->Clip || !clip) return;
        platform::Point at = room->Clip->globalToLocal(clip->localToGlobal({0, 0}));
        if (middle) {
            // A scene change stands the character on the middle of its point, in whole pixels.
            const platform::Rect box = clip->getBounds(room->Clip.get());
            at = {box.x + std::round(box.width / 2), box.y + std::round(box.height / 2)};
        }
        points.push_back({room, at, what, onFloor});
    };
    for (int n = 1; n <= e.Scenes.Size(); ++n)
        if (engine::Scene* room = e.Scenes[n]; room && room->Clip)
            for (const platform::DisplayPtr& child : room->Clip->children())
                if (child->name().rfind("mcGuia", 0) == 0)
                    add(room, std::dynamic_pointer_cast<platform::Clip>(child), false, room->Name + "." + child->name(), false);
    for (int n = 1; n <= e.Scenes.Size(); ++n)
        if (engine::Scene* room = e.Scenes[n]; room && room->Clip)
            add(room, PlayerClip(*room), false, room->Name + "'s start");
    ForEachTask(e, [&](engine::Item& owner, engine::Task& task) {
        if (task.Type ==engine::TaskType::Scene && task.SubType == "CHANGE" && !task.MovieName.empty()) {
            engine::Scene* room = e.FindScene(task.SceneName.ToText());
            if (room && room->Clip) add(room, room->FindClip(task.MovieName), true, task.Where() + " arrives at " + task.MovieName);
            return;
        }
        if (task.Type !=engine::TaskType::Walk || !owner.Scene) return;
        if (task.SubType == "MOVIE") {
            for (const std::string& guide : Expanded(task.MovieName)) {
                engine::Scene* room = owner.Scene;
                if (!room->FindClip(guide))
                    for (const rooms::NamedClip& named : rooms::NamedClips())
                        if (named.Path == guide) room = e.FindScene(named.Scene);
                if (room) add(room, room->FindClip(guide), false, task.Where() + " walks to " + guide);
            }
        } else if (task.SubType == "TARGET" || task.SubType == "ITEM") {
            engine::Item* item = task.OwnerFriend && task.OwnerFriend->TargetItem ? task.OwnerFriend->TargetItem : &owner;
            if (task.SubType == "ITEM") item = owner.Scene->FindItem(task.ItemName.ToText());
            if (item && item->mc)
                add(item->Scene, std::dynamic_pointer_cast<platform::Clip>(item->mc->getChildByName("mcTarget")), false,
                    task.Where() + " walks to " + item->Name + ".mcTarget", false);
        }
    });
    return points;
}

// The items of a room whose footprint closes the floor under it while the item stands there, shown
// now or later.
std::vector<engine::Item*> FootprintItems(const engine::Scene& room) {
    std::vector<engine::Item*> items;
    for (int n = 1; n <= room.nItems; ++n) {
        engine::Item* item = room.Items[n];
        if (!item || !item->mc || item->IsCharacter || item->Tipo == "T" || item->AlwaysWalkable || !item->BlockWalkOnBase)
            continue;
        if (IsCharacterClip(*item->mc) || !item->mc->getChildByName("mcBase")) continue;
        items.push_back(item);
    }
    return items;
}

// What closes the cell of the point: each footprint that, stamped on the room's walk grid, covers its
// middle (as the stamping decides), and for an arrival point a cell off the floor.
std::vector<std::string> BlockersOf(const StandPoint& point) {
    engine::Scene& room = *point.Room;
    std::vector<std::string> blockers;
    if (!room.WalkRange) return blockers;
    room.CellWidth = room.SlowWalk ? 4 : 7;
    room.CellHeight = room.SlowWalk ? 3 : 5;
    int row, col;
    room.PixelToCell(point.At.x, point.At.y, row, col);
    const platform::Point middle = room.Clip->localToGlobal(
        {room.WalkRange->left() + room.CellWidth * (col + 0.5), room.WalkRange->top() + room.CellHeight * (row + 0.5)});
    for (engine::Item* item : FootprintItems(room))
        if (item->mc->getChildByName("mcBase")->hitTestPoint(middle.x, middle.y, true)) blockers.push_back("the footprint of " + item->Name);
    // A place he is put on or walks to must be floor, or his walks have nowhere to start or end; a
    // room whose range draws nothing (the map) is never walked.
    platform::DisplayPtr floor = room.Clip->getChildByName("mcWalkRange");
    if (point.OnFloor && floor && floor->getBounds(nullptr).width > 0 && !floor->hitTestPoint(middle.x, middle.y, true))
        blockers.push_back("no floor (mcWalkRange)");
    return blockers;
}

// A walk that ends on a cell a footprint closes cannot be walked: its sequence stops without a word.
TEST(RoomLint, NoWalkGuideOrArrivalPointLiesWhereAFootprintCanBlock) {
    ShippedWorld world;
    const std::vector<StandPoint> points = StandPoints(world.E);
    EXPECT_GT(points.size(), 100u);
    for (const StandPoint& point : points)
        for (const std::string& blocker : BlockersOf(point))
            ADD_FAILURE() << point.What << ": the point (" << point.At.x << ", " << point.At.y << ") of "
                          << point.Room->Name << " lies on " << blocker;
}

// The rule sees a guide that lies on a pick-up's footprint: the bathroom's toilet guide moved onto the
// saw lying on the floor.
TEST(RoomLint, AGuideOnAFootprintIsReported) {
    ShippedWorld world(ShippedFolders(), {"CUARTO_BANO_ABUELA"});
    engine::Scene* bath = world.E.FindScene("CUARTO_BANO_ABUELA");
    ASSERT_NE(bath, nullptr);
    engine::ClipPtr guide = bath->FindClip("mcGuiaToilet");
    engine::ClipPtr saw = bath->FindClip("mcSerruchoInv");
    ASSERT_TRUE(guide && saw);
    const platform::Rect base = saw->getChildByName("mcBase")->getBounds(bath->Clip.get());
    guide->setX(base.x + base.width / 2);
    guide->setY(base.y + base.height / 2);
    std::vector<std::string> found;
    for (const StandPoint& point : StandPoints(world.E))
        if (point.Room == bath && point.What.find("mcGuiaToilet") != std::string::npos)
            for (const std::string& blocker : BlockersOf(point)) found.push_back(blocker);
    // The room's guide list and the fishing walk both name it.
    EXPECT_EQ(found, (std::vector<std::string>{"the footprint of SERRUCHO_INV", "the footprint of SERRUCHO_INV"}));
}

}  // namespace

namespace {

// The fill colours a drawing shows, its shown children's included.
std::set<platform::Rgb> DrawnColours(const platform::DisplayObject& drawing) {
    std::set<platform::Rgb> colours;
    auto add = [&](const platform::Graphics& graphics) {
        for (const platform::DrawnShape& shape : graphics.shapes())
            if (shape.fill.enabled) colours.insert(shape.fill.color);
    };
    if (const auto* shape = dynamic_cast<const platform::Shape*>(&drawing)) add(shape->graphics());
    const platform::Container* container = drawing.asContainer();
    if (!container) return colours;
    add(container->graphics());
    for (const platform::DisplayPtr& child : container->children())
        if (child->visible())
            for (platform::Rgb colour : DrawnColours(*child)) colours.insert(colour);
    return colours;
}

// The villain on the title's screen is the one the ducks meet on the screen of his room: every colour
// his face is drawn in there is on the title too.
TEST(RoomLint, TheTitleDrawsTheVillainAsHisRoomsScreenShowsHim) {
    platform::ClipLibrary library;
    for (const auto& folder : ShippedFolders()) library.loadFolder(folder);
    engine::ClipPtr screen = library.instantiateClip("mcVodevePantallaDibujo");
    ASSERT_TRUE(screen->gotoAndStop("Vodeve"));
    engine::ClipPtr off = library.instantiateClip("mcVodevePantallaDibujo");
    ASSERT_TRUE(off->gotoAndStop("Normal"));
    engine::ClipPtr title = library.instantiateClip("MainPresentation");
    platform::DisplayPtr cover = title->getChildByName("mcPortada");
    ASSERT_NE(cover, nullptr);
    const std::set<platform::Rgb> onTitle = DrawnColours(*cover);
    const std::set<platform::Rgb> dark = DrawnColours(*off);
    int checked = 0;
    for (platform::Rgb colour : DrawnColours(*screen)) {
        if (dark.contains(colour)) continue;  // the screen's frame, not the villain
        ++checked;
        EXPECT_TRUE(onTitle.contains(colour)) << "the title lacks the villain's colour " << std::hex << colour;
    }
    EXPECT_GT(checked, 4);
}

}  // namespace
