#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "SlotWorld.h"
#include "StorageWorld.h"
#include "engine/save/IdLists.h"
#include "engine/save/PropertyOrder.h"
#include "engine/save/RecordFiles.h"
#include "engine/save/SaveService.h"
#include "engine/save/SavedRecords.h"
#include "engine/save/SaveText.h"
#include "engine/save/SlotPack.h"
#include "engine/scene/ClipStateCapture.h"
#include "engine/scene/SceneClipState.h"
#include "engine/scene/SceneSlotFiles.h"
#include "engine/scene/WalkGridFiles.h"
#include "platform/services/Storage.h"

// A small declared world with the real persistence service and the real scene share of the slot,
// whose slot files can be written with the record writers and loaded as the main loop drives a load.
namespace enginetest {

inline const char* const SlotFolder = "vuko_brell_fennic/Player1/";

// The files the pack holds (every other one of the slot is written beside it).
inline const char* const PackedFiles[] = {"Engine.txt",   "Inventario.txt", "Items.txt",    "MovieCharacters.txt",
                                   "WalkingMovieCharacters.txt",     "Scenes.txt",   "SortRules.txt",
                                   "Voices.txt",   "Tasks.txt",      "Friends.txt",  "SceneGroups.txt",
                                   "Minigames.txt", "scene_movies.txt", "playing.txt",  "mask.txt",
                                   "scene_dynvar.txt", "terrain.txt", "terrainw.txt"};

// The small world with a stretch of play, its slot texts as this build writes them, and its load.
struct LoadWorld : SlotWorld {
    using SlotWorld::SlotWorld;

    // What a stretch of play changed.
    void Play() {
        Engine.curScene = Trampa;
        Engine.PrevScene = Laguna;
        Trampa->Clip->setVisible(true);
        Laguna->Clip->setVisible(false);
        Engine.NewVersion = 120;
        Engine.Actions = {"VISTO"};
        Engine.nActions = 1;
        Task(0)->State = engine::TaskState::Done;
        Task(0)->StartFrame = 4;
        Task(1)->State = engine::TaskState::Running;
        Task(1)->StartFrame = 5;
        Flow->State = 1;
        Engine.curFlowFriend = Flow;
        Llave->InInventory = true;
        Pato->Used = true;
        Pato->InvMultipleCount = engine::Value(3);
        Cesta->curGraphFrame = "Roto";
        Trampa->Mapped = true;
        Door->gotoAndStop(2);
        engine::MovieCharacter* walker = Walker();
        walker->swWalking = true;
        walker->curWalking = 1;
        walker->fPath1 = {10, 20};
        walker->fPath2 = {30, 40};
        Engine.WalkingMovieCharacters.Put(1, walker);
        Engine.nWalkingCharacters = 1;
    }

    // The slot's record files as this build writes them.
    std::map<std::string, std::string> RecordTexts() {
        engine::EngineReferences refs(Engine);
        engine::SaveCodec codec(refs);
        engine::PropertyOrders orders;
        orders.DeclareStateFieldNames();
        orders.UseIdentityMaps();
        engine::SavedRecords records(Engine, codec, orders);
        std::map<std::string, std::string> files;
        files["Engine.txt"] = records.SaveEngineRecord();
        files["Inventario.txt"] = "";
        engine::ItemRecordFile items(Engine, records, refs);
        items.BeginSave();
        while (!items.SaveItemRecords()) {
        }
        files["Items.txt"] = items.FileText();
        files["MovieCharacters.txt"] = records.SaveMovieCharactersFile();
        std::string walking;
        for (int n = 1; n <= Engine.nWalkingCharacters; ++n)
            walking += std::to_string(Engine.WalkingMovieCharacters.Get(n)->Id) + engine::RecordTerminator;
        files["WalkingMovieCharacters.txt"] = walking;
        files["Scenes.txt"] = records.SaveScenesFile();
        files["SortRules.txt"] = records.SaveSortRulesFile();
        files["Voices.txt"] = records.SaveVoicesFile();
        files["Tasks.txt"] = engine::SaveTaskRecords(Engine, records);
        files["Friends.txt"] = records.SaveFriendsFile();
        files["SceneGroups.txt"] = records.SaveSceneGroupsFile();
        files["Minigames.txt"] = records.SaveMinigamesFile();
        engine::SceneClipState state(Engine, codec, refs);
        engine::ClipStateCapture capture(Engine, state, codec);
        auto write = [&](const std::string& name, const std::string& text) { files[name] = text; };
        capture.BeginSceneClips();
        while (capture.CaptureSceneClipsStep(write) == engine::CaptureStepPending) {
        }
        capture.BeginPlayingList();
        while (capture.WritePlayingList(write) == engine::CaptureStepPending) {
        }
        capture.WriteMaskList(write);
        capture.BeginSceneVariables();
        while (capture.CaptureSceneVariablesStep(write) == engine::CaptureStepPending) {
        }
        files["terrain.txt"] = engine::WalkGridFiles::SaveWalkGridFile(Engine);
        files["terrainw.txt"] = engine::WalkGridFiles::SaveTerrainGridFile(Engine);
        files[engine::PropertyOrders::FileName] = orders.OrderFileText();
        return files;
    }

    // Every file of the slot: the pack, the order file and the id lists.
    std::map<std::string, std::string> SlotTexts(const std::map<std::string, std::string>& morePacked = {}) {
        std::map<std::string, std::string> records = RecordTexts();
        engine::SlotPack pack;
        for (const char* name : PackedFiles) EXPECT_TRUE(pack.Append(name, records[name]));
        for (const auto& [name, text] : morePacked) EXPECT_TRUE(pack.Append(name, text));
        std::map<std::string, std::string> slot;
        slot["slot1.txt"] = pack.FinishedText();
        slot[engine::PropertyOrders::FileName] = records[engine::PropertyOrders::FileName];
        platform::MemoryStorage scratch;
        engine::SaveService* save = Save;
        platform::Storage* own = save->StorageOverride;
        save->StorageOverride = &scratch;
        save->InitStorageFolders();
        Engine.IdListsWritten = false;
        int step = 1;
        while (!save->Ids()->WriteIdLists(step)) {
        }
        for (int k = 0; k < engine::IdKindCount; ++k) {
            const char* name = engine::IdListFileName(static_cast<engine::IdKind>(k));
            slot[name] = scratch.readText(SlotFolder + std::string(name)).value();
        }
        save->StorageOverride = own;
        return slot;
    }

    // Loads the slot as the main loop does: one call a frame, none while a step is busy. Calls made.
    int Load(int maxCalls = 10000) { return LoadUntilEnded(Engine, *Save, maxCalls); }
};

// The slot's files on `disk` through the file layer, each with its plain-text marker.
inline void PutSlot(platform::Storage& disk, const std::map<std::string, std::string>& files) {
    LoadWorld writer(disk);
    for (const auto& [name, text] : files)
        ASSERT_TRUE(writer.Save->WriteTextFileChecked(writer.Engine.SlotDirectory, name, text));
}

}  // namespace enginetest
