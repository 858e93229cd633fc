/*
 * Checks the list of footprints that wait to move from one scene's walk grid to another's.
 * AddFootprintMove records a move, and ApplyFootprintMoves later turns it into stamp calls, which
 * a presenter writes down as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/scene/ScenePresenter.h"
#include "tests/InstallService.h"

namespace {

// Notes the stamps the moves make instead of touching a walk grid.
class NotingPresenter : public engine::ScenePresenter {
public:
    void StampItemOnWalkGrid(engine::Scene* scene, engine::Item* item, bool block, bool refresh, bool) override {
        Stamps.push_back((scene ? scene->Name : "none") + ":" + item->Name + (block ? " on" : " off") +
                         (refresh ? " refresh" : ""));
        // Keeps the flag in step with the noted stamp, since the tests read it after the moves.
        item->BaseBlocked = block;
    }
    std::vector<std::string> Stamps;
};

struct MovesWorld {
    engine::Engine E;
    // The same object that E.Scenery() reaches, kept by its own type so that Stamps can be read.
    NotingPresenter* Presenter = nullptr;
    engine::Scene* Lake = nullptr;
    engine::Scene* House = nullptr;
    MovesWorld() {
        Presenter = testsupport::Install<NotingPresenter>(E, &engine::Engine::UseScenery);
        House = E.RegisterScene(std::make_unique<engine::Scene>(E, "CASA_ABUELA", nullptr));
        Lake = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", nullptr));
    }
    engine::Item* Add(const std::string& id, bool blocked) {
        engine::Item* item = E.RegisterItem(std::make_unique<engine::Item>(E, nullptr, id, "W"));
        item->BaseBlocked = blocked;
        return item;
    }
};

// The first record stands: the second call, back to House, changes nothing, so To is still Lake. A
// null item adds no record.
TEST(FootprintMoves, EachItemIsRecordedOnce) {
    MovesWorld w;
    engine::Item* robot = w.Add("ROBOT", true);
    w.E.Scenery().AddFootprintMove(robot, w.House, w.Lake);
    w.E.Scenery().AddFootprintMove(robot, w.Lake, w.House);
    w.E.Scenery().AddFootprintMove(nullptr, w.Lake, w.House);
    ASSERT_EQ(w.Presenter->FootprintMoves.size(), 1u);
    EXPECT_EQ(w.Presenter->FootprintMoves[0].To, w.Lake);
    EXPECT_TRUE(w.Presenter->HasFootprintMove(*robot));
}

// The old scene is freed before the new one is blocked, and neither call asks for a refresh.
// PIEDRA is not blocked when the moves are applied, so it yields no stamp.
TEST(FootprintMoves, ApplyingMovesOnlyStampedFootprintsWithoutRefresh) {
    MovesWorld w;
    engine::Item* robot = w.Add("ROBOT", true);
    engine::Item* stone = w.Add("PIEDRA", false);
    w.E.Scenery().AddFootprintMove(stone, w.House, w.Lake);
    w.E.Scenery().AddFootprintMove(robot, w.House, w.Lake);
    w.E.Scenery().ApplyFootprintMoves();
    EXPECT_EQ(w.Presenter->Stamps, (std::vector<std::string>{"CASA_ABUELA:ROBOT off", "CUARTO_LAGUNA:ROBOT on"}));
    EXPECT_TRUE(robot->BaseBlocked);
}

}  // namespace
