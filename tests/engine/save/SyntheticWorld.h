#pragma once

#include <memory>
#include <string>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace syntheticworld {

// The size of a world built in code. The defaults are the game's: 52 rooms, 800 items and some
// 6,100 tasks, with the running sequences, event checks, hints and flags a save in mid-play finds.
struct WorldSize {
    int Rooms = 52;
    int ItemsPerRoom = 15;
    // The first this many rooms hold one item more (52 * 15 + 20 = 800).
    int RoomsWithExtraItem = 20;
    int BackgroundFlows = 12;
    int Hints = 120;
    int Flags = 300;
    int Variables = 80;
};

struct WorldCounts {
    int Rooms = 0;
    int Items = 0;
    int Tasks = 0;
};

inline engine::ClipPtr AddClip(const engine::ClipPtr& parent, const std::string& name, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    parent->addChild(clip);
    return clip;
}

// Builds the world into an engine whose root clip is `root` (it becomes the engine's root): every
// room has a clip with its items' clips, each item two sequences of chained tasks, one item a room
// an event check; some sequences run, half their tasks done. `seed` varies the running state, so
// two worlds of one size save to different slots.
inline WorldCounts BuildSyntheticWorld(engine::Engine& e, const engine::ClipPtr& root, const WorldSize& size = {},
                                       int seed = 0) {
    e.Root = root;
    engine::Builder b(e);
    WorldCounts counts;
    engine::Friend* running[3] = {nullptr, nullptr, nullptr};
    int flowsWanted = size.BackgroundFlows;
    for (int r = 1; r <= size.Rooms; ++r) {
        const std::string id = "CUARTO_SALA_" + std::to_string(r);
        engine::ClipPtr room = AddClip(root, engine::Engine::SceneClipName(id));
        const int items = size.ItemsPerRoom + (r <= size.RoomsWithExtraItem ? 1 : 0);
        for (int i = 1; i <= items; ++i) {
            engine::ClipPtr prop = AddClip(room, "mcCosa" + std::to_string(i), 3);
            AddClip(prop, "mcGraph", 3)->gotoAndStop(1 + (i + seed) % 3);
        }
        e.CreateScene(id, room);
        ++counts.Rooms;
        b.UseScene(id);
        for (int i = 1; i <= items; ++i) {
            engine::Item* item = b.AddItem("mcCosa" + std::to_string(i), id + "_COSA_" + std::to_string(i), "O");
            ++counts.Items;
            const int n = counts.Items;
            for (int s = 1; s <= 2; ++s) {
                engine::Friend* f = b.AddSequence(*item, s == 1 ? "MIRAR" : "USAR");
                // 300 of the 800 second sequences are one task shorter: 6,100 tasks in all.
                const int tasks = s == 2 && n % 8 < 3 ? 3 : 4;
                std::string previous = "START";
                for (int t = 1; t <= tasks; ++t) {
                    std::string name = "T" + std::to_string(t);
                    if (s == 2 && i == 1 && t == tasks)
                        f->AddAction(name, "CHECK_EVENT", "AFTER_PERFORM", engine::Value("VISTO_" + id), previous);
                    else
                        f->AddAction(name, "DUMMY", "", engine::Value("valor " + std::to_string(t)), previous);
                    ++counts.Tasks;
                    previous = name;
                }
                if ((n + seed) % 53 == 0 && flowsWanted > 0) {
                    --flowsWanted;
                    ++e.nFreeFlows;
                    e.FreeFlows.Put(e.nFreeFlows, f);
                    running[0] = f;
                } else if (n == 7 + seed % 5 && s == 1) {
                    running[1] = f;
                }
                if (f == running[0] || f == running[1]) {
                    f->State = 1;
                    int t = 0;
                    for (engine::Task* task : f->Tasks) {
                        ++t;
                        task->State = t <= 2 ? engine::TaskState::Done : t == 3 ? engine::TaskState::Running : engine::TaskState::Waiting;
                        task->StartFrame = t <= 3 ? 100 + t : 0;
                    }
                }
            }
        }
    }
    e.curFlowFriend = running[1];
    e.curScene = e.Scenes.Get(1 + seed % size.Rooms);
    for (int h = 1; h <= size.Hints; ++h) e.AddHint("PISTA_" + std::to_string(h), "ELSE");
    for (int f = 1; f <= size.Flags; ++f) e.Actions.push_back("HECHO_" + std::to_string(f + seed));
    e.nActions = static_cast<int>(e.Actions.size());
    for (int v = 1; v <= size.Variables; ++v)
        e.SetVariable("VAR_" + std::to_string(v), engine::Value(std::to_string(v * 7 + seed)));
    e.NewVersion = 5000 + seed;
    return counts;
}

}  // namespace syntheticworld
