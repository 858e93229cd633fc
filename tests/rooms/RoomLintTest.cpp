#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <memory>

#include "engine/core/RoomTable.h"
#include "engine/core/StagedLoader.h"
#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"
#include "platform/library/ClipLibrary.h"
#include "platform/library/SyncCheck.h"
#include "platform/display/TextField.h"
#include "rooms/Rooms.h"
#include "rooms/area_a/AreaA.h"
#include "rooms/toolkit/RoomKit.h"

namespace {

// Every drawn room of the shipped library as a scene, each shipped builder run on it once.
struct ShippedWorld {
    engine::Engine E;
    platform::ClipLibrary Library;
    engine::RoomBuilderRegistry Builders;

    ShippedWorld() {
        const auto data = platform::ClipLibrary::dataDir();
        Library.loadFolder(data / "main");
        Library.loadFolder(data / "characters");
        Library.loadFolder(data / "rooms");
        E.Root = std::make_shared<platform::Clip>(1);
        E.DummyItem = E.AddItem(engine::ClipPtr(), "DUMMY_VIRTUAL_ITEM", "", std::string(""));
        E.DummySequence = E.DummyItem->AddSequence("DUMMY_VIRTUAL_FRIEND", "", "");
        for (const engine::RoomRow& row : engine::RoomTable()) {
            const std::string symbol = engine::Engine::SceneClipName(row.Id);
            if (!Library.has(symbol)) continue;
            engine::ClipPtr clip = Library.instantiateClip(symbol);
            clip->setName(symbol);
            E.Root->addChild(clip);
            E.RegisterScene(std::make_unique<engine::Scene>(E, row.Id, clip));
        }
        rooms::RegisterRooms(Builders);
        rooms::NamedClips().clear();
        engine::Builder api(E);
        for (const rooms::RoomEntry& room : rooms::ShippedRooms()) Builders.create(engine::BuilderClassName(room.SceneId))->StartFriend(api);
    }

    engine::ClipPtr Find(const std::string& sceneId, const std::string& path) const {
        engine::Scene* scene = E.FindScene(sceneId);
        return scene ? scene->FindClip(path) : nullptr;
    }
};

TEST(RoomLint, EveryShippedRoomHasItsDrawnRoomClip) {
    ShippedWorld world;
    for (const rooms::RoomEntry& room : rooms::ShippedRooms())
        EXPECT_TRUE(world.Library.has(engine::Engine::SceneClipName(room.SceneId)))
            << room.SceneId << " has a builder but no room clip " << engine::Engine::SceneClipName(room.SceneId);
}

TEST(RoomLint, EveryClipABuilderNamesIsInItsRoomWithTheLabelsAskedFor) {
    ShippedWorld world;
    ASSERT_FALSE(rooms::NamedClips().empty());
    for (const rooms::NamedClip& named : rooms::NamedClips()) {
        engine::ClipPtr clip = world.Find(named.Scene, named.Path);
        if (!clip) {
            ADD_FAILURE() << named.By << " names " << named.Path << ", which room " << named.Scene << " lacks";
            continue;
        }
        if (!named.Label.empty()) {
            EXPECT_GT(clip->frameOfLabel(named.Label), 0)
                << named.By << ": " << named.Scene << "." << named.Path << " has no label " << named.Label;
        }
    }
}

TEST(RoomLint, BuildingEveryRoomRefusesNothingAndHaltsNothing) {
    ShippedWorld world;
    EXPECT_TRUE(world.E.HaltReasons().empty()) << world.E.HaltReasons().front();
    engine::MemoryTrace* trace = world.E.MemoryTraceSink();
    ASSERT_NE(trace, nullptr);
    for (const std::string& line : trace->Lines) EXPECT_EQ(line.find("REFUSED"), std::string::npos) << line;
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

// The item a room's task plays on. "CURRENT_CHARACTER" is the playable character of the task's own
// room, not of whichever room was built last.
engine::Item* PlayedItem(engine::Engine& e, const engine::Item& owner, const std::string& id) {
    if (id == "CURRENT_CHARACTER") {
        if (!owner.Scene) return nullptr;
        auto playable = rooms::PlayableCharacters().find(owner.Scene->Name);
        return playable == rooms::PlayableCharacters().end() ? nullptr : owner.Scene->FindItem(playable->second);
    }
    engine::Item* target = owner.Scene ? owner.Scene->FindItem(id) : nullptr;
    return target ? target : e.FindItem(id);
}

// Each animation a room plays and waits for (ITEM goto-and-play in SYNC mode): the symbol of the
// clip that holds the label, its own clip or its drawing.
std::vector<platform::SyncPlay> SyncPlays(engine::Engine& e, std::vector<std::string>& unresolved) {
    std::vector<platform::SyncPlay> plays;
    ForEachTask(e, [&](engine::Item& owner, engine::Task& task) {
        if (task.Type != "ITEM" || task.SyncMode != "SYNC") return;
        if (task.SubType != "GOTOANDPLAY" && task.SubType != "GOTOANDPLAYMC") return;
        const std::string id = task.ItemName.IsSet() && !task.ItemName.ToText().empty() ? task.ItemName.ToText() : owner.Name;
        engine::Item* target = PlayedItem(e, owner, id);
        const std::string label = task.FrameLabel.ToText();
        if (!target || !target->mc) {
            unresolved.push_back(task.Where() + " plays \"" + label + "\" on item " + id + ", which has no clip");
            return;
        }
        engine::ClipPtr holder = target->mc;
        if (holder->frameOfLabel(label) == 0)
            if (auto drawing = std::dynamic_pointer_cast<platform::Clip>(holder->getChildByName("mcGraph"))) holder = drawing;
        plays.push_back({target->Scene ? target->Scene->Name : "?", holder->symbol(), label});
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
        if (!task.SoundName.IsSet()) return;
        const std::string name = task.SoundName.ToText();
        if (name.empty()) return;
        EXPECT_TRUE(list["sounds"].contains(name)) << task.Where() << " names sound \"" << name << "\", which "
                                                   << path << " lacks";
    });
}

// The lint sees a SYNC play a builder declares, so an empty list above means there were none.
TEST(RoomLint, SyncPlaysAreFoundOnTheItemsThatDeclareThem) {
    ShippedWorld world;
    engine::Builder api(world.E);
    engine::Scene* trap = api.UseScene("CUARTO_TRAMPA");
    ASSERT_NE(trap, nullptr);
    engine::Item* duck = trap->FindItem("PATO");
    ASSERT_NE(duck, nullptr);
    engine::Friend* probe = duck->AddSequence("PRUEBA_SYNC", "", "");
    engine::Task* play = probe->AddAction("JUEGA_PATO", "ITEM", "GOTOANDPLAY", engine::Value(""), "START");
    play->SyncMode = "SYNC";
    play->FrameLabel = engine::Value("Escenary");
    std::vector<std::string> unresolved;
    std::vector<platform::SyncPlay> found = SyncPlays(world.E, unresolved);
    EXPECT_TRUE(unresolved.empty());
    // The shipped rooms' own plays are in the list too; the probe is the one on the duck.
    std::vector<platform::SyncPlay> plays;
    for (const platform::SyncPlay& p : found)
        if (p.label == "Escenary") plays.push_back(p);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].room, "CUARTO_TRAMPA");
    // The duck's clip has no sync frame there, so the check would report it.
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
    engine::Item* duck = api.UseScene("CUARTO_TRAMPA")->FindItem("PATO");
    ASSERT_NE(duck, nullptr);
    api.UseScene(last);  // as after building every room
    engine::Friend* probe = duck->AddSequence("PRUEBA_SYNC_HEROE", "", "");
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
