#include <gtest/gtest.h>

#include <map>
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
#include "rooms/Rooms.h"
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
        if (!scene || !scene->Clip) return nullptr;
        engine::ClipPtr at = scene->Clip;
        std::size_t from = 0;
        while (at && from <= path.size()) {
            std::size_t dot = path.find('.', from);
            std::string part = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
            at = std::dynamic_pointer_cast<platform::Clip>(at->getChildByName(part));
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        return at;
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
