#pragma once

#include <string>

#include "SceneWorld.h"
#include "engine/model/Item.h"
#include "engine/scene/ScenePresenter.h"

namespace scenetest {

// The room of SceneWorld (10 x 10 cells of 7 x 5 px) with the scene presenter installed and both
// grids open everywhere.
struct StampWorld : SceneWorld {
    engine::ScenePresenter* Presenter = nullptr;

    StampWorld() {
        Presenter = &engine::ScenePresenter::Install(Engine);
        Room->BuildWalkGrid();
        Room->TerrainMapRuns = {1, -1};
        Room->ApplyTerrainMapRuns();
        engine::DecodeRuns({1, -1}, Room->WalkGrid);
    }

    // A prop whose footprint is a box of w x h px from its clip origin at (x, y). Cell (r, c) is
    // covered when its centre (7c + 3.5, 5r + 2.5) lies in the box.
    engine::Item* AddFootprint(const std::string& id, double x, double y, double w, double h) {
        auto clip = std::make_shared<platform::Clip>();
        clip->setName("mc" + id);
        clip->setX(x);
        clip->setY(y);
        AddBox(clip, "mcGraph", 0, 0, w, h);
        AddBox(clip, "mcBase", 0, 0, w, h);
        RoomClip->addChild(clip);
        return Engine.AddItem(clip, id, "W");
    }

    // Rows of the walk grid as text: '#' open, '.' blocked.
    std::string WalkRows(int first, int last) const {
        std::string out;
        for (int r = first; r <= last; ++r) {
            if (!out.empty()) out += '/';
            for (unsigned char cell : Room->WalkGrid[r]) out += cell ? '#' : '.';
        }
        return out;
    }

    void Stamp(engine::Item* item, bool block, bool refresh = true) {
        Presenter->StampItemOnWalkGrid(Room, item, block, refresh);
    }
};

}  // namespace scenetest
