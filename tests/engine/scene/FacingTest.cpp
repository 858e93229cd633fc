#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/scene/Facing.h"
#include "platform/display/Clip.h"
#include "SceneWorld.h"

namespace {

using engine::FacingFromPoint;

struct FacingCase {
    double x, y;
    const char* facing;
};

// The target spans x 100..200 and y 100..200 (centre y 150).
TEST(FacingTowards, ZonesAndTiesPickTheTabledFacing) {
    const platform::Rect target = platform::Rect::fromEdges(100, 100, 200, 200);
    const FacingCase cases[] = {
        {150, 120, "FRONT"},  // inside, above the centre
        {150, 150, "BACK"},   // inside, exactly at the centre
        {150, 180, "BACK"},
        {100, 150, "BACK"},   // on the left edge counts as inside
        {200, 100, "FRONT"},  // on the top-right corner counts as inside
        {50, 150, "RIGHT"},
        {250, 150, "LEFT"},
        {150, 50, "FRONT"},
        {150, 250, "BACK"},
        {50, 50, "FRONT"},    // up-left, equal distances: the vertical facing
        {40, 90, "RIGHT"},    // up-left, farther sideways
        {250, 50, "FRONT"},   // up-right tie
        {260, 90, "LEFT"},
        {50, 250, "BACK"},    // down-left tie
        {40, 210, "RIGHT"},
        {250, 250, "BACK"},   // down-right tie
        {260, 210, "LEFT"},
    };
    for (const FacingCase& c : cases)
        EXPECT_EQ(FacingFromPoint({c.x, c.y}, target), c.facing) << "at " << c.x << "," << c.y;
}

// A table whose footprint and drawing give different facings from the same point.
TEST(FacingTowards, ItemUsesItsFootprintElseItsDrawing) {
    scenetest::SceneWorld w;  // the room clip sits at root x 100
    engine::ClipPtr hero = scenetest::AddClip(w.RoomClip, "mcHeroe");
    hero->setX(150);  // root (250, 300)
    hero->setY(300);
    engine::Item* table = w.AddProp("Mesa", 200, 0, 50, 400);  // drawing root x 300..350, y 0..400
    EXPECT_EQ(engine::FacingTowards(hero, table).value(), "RIGHT");
    scenetest::AddBox(table->mc, "mcBase", 0, 100, 50, 20);  // footprint y 100..120
    EXPECT_EQ(engine::FacingTowards(hero, table).value(), "BACK");
    EXPECT_FALSE(engine::FacingTowards(hero, static_cast<const engine::Item*>(nullptr)).has_value());
    hero->setX(std::nan(""));
    EXPECT_FALSE(engine::FacingTowards(hero, table).has_value());  // a position that is not a number
}

// A room with the player character, a chest and the scene menu waiting on a MENUSCENE task whose
// verbs name tasks of its sequence.
struct VerbWorld {
    scenetest::SceneWorld W;
    engine::ClipPtr Hero, Head, Menu;
    engine::Item* HeroItem = nullptr;
    engine::Item* Chest = nullptr;
    engine::Task* MenuTask = nullptr;
    engine::Task* Talk = nullptr;
    engine::Task* Look = nullptr;

    VerbWorld() {
        engine::Engine& e = W.Engine;
        Hero = std::make_shared<platform::Clip>(5);
        Hero->setName("mcHeroe");
        Hero->addLabel("Stand_Front", 1);
        Hero->addLabel("Stand_Back", 2);
        Hero->addLabel("Stand_Lateral", 3);
        Hero->setX(10);
        Hero->setY(10);
        Hero->setScaleX(-1);
        scenetest::AddBox(Hero, "mcGraph", 0, 0, 5, 5);
        Head = std::make_shared<platform::Clip>(2);
        Head->setName("mcCabeza");
        Head->addLabel("Asustado", 1);
        Head->addLabel("Normal", 2);
        Hero->addChild(Head);
        W.RoomClip->addChild(Hero);
        e.curScene = W.Room;
        HeroItem = e.AddItem(Hero, "HEROE", "W");
        W.Room->Personaje = Hero;
        W.Room->CurCharacterItem = HeroItem;
        Chest = W.AddProp("Cofre", 50, 100, 20, 20);  // below the hero: "FRONT"
        engine::Friend* sequence = Chest->AddSequence("mouse_cofre", "", "");
        sequence->TargetItem = Chest;
        MenuTask = sequence->AddAction("MENU", "MENUSCENE", "", engine::Value(""), "");
        MenuTask->EditPanel().MouthTask = "HABLAR";
        MenuTask->EditPanel().EyeTask = "MIRAR";
        MenuTask->EditPanel().HandTask = "NO_SUCH_TASK";
        Talk = sequence->AddAction("HABLAR", "DUMMY", "", engine::Value(""), "");
        Look = sequence->AddAction("MIRAR", "DUMMY", "", engine::Value(""), "");
        e.Handlers().Register(engine::TaskType::Dummy, [](engine::Task& t) { t.Complete(); });
        Menu = scenetest::AddClip(W.Root, "mcMenuScene");
        for (const char* name : {"mcTouchHand", "mcTouchMouth", "mcTouchEye"}) scenetest::AddBox(Menu, name, 0, 0, 5, 5);
        MenuTask->State = engine::TaskState::Running;
        e.MenuSceneTask = MenuTask;
        e.Links(Menu).Task = MenuTask;
    }

    void Pick(const std::string& verb) { engine::UseSceneVerb(W.Engine, engine::ChildNamed(Menu, verb)); }
};

struct VerbCase {
    bool frozen;
    bool turn;
    const char* verb;
    int heroFrame;  // 4: not turned
    bool talked, looked;
};

TEST(UseSceneVerb, TurnsUnlessFrozenThenStartsTheVerbAndClosesTheMenu) {
    const VerbCase cases[] = {
        {false, true, "mcTouchMouth", 1, true, false},
        {true, true, "mcTouchEye", 4, false, true},
        {false, false, "mcTouchMouth", 4, true, false},
        {false, true, "mcTouchHand", 1, false, false},  // names no task: nothing starts
    };
    for (const VerbCase& c : cases) {
        VerbWorld v;
        v.Hero->gotoAndStop(4);
        v.Head->gotoAndStop(1);
        v.HeroItem->Frozen = c.frozen;
        v.MenuTask->TurnToTarget = c.turn;
        v.Pick(c.verb);
        SCOPED_TRACE(c.verb);
        EXPECT_EQ(v.Hero->currentFrame(), c.heroFrame);
        EXPECT_EQ(v.Hero->scaleX(), c.heroFrame == 1 ? 1 : -1);
        EXPECT_EQ(v.Head->currentFrameLabel(), "Normal");
        EXPECT_EQ(v.Talk->State == engine::TaskState::Done, c.talked);
        EXPECT_EQ(v.Look->State == engine::TaskState::Done, c.looked);
        EXPECT_EQ(v.MenuTask->State, engine::TaskState::Done);
        EXPECT_EQ(v.W.Engine.MenuSceneTask, nullptr);
    }
}

TEST(UseSceneVerb, WithoutAPlayerClipTheVerbStillRunsAndTheMenuCloses) {
    VerbWorld v;
    v.W.Room->Personaje = nullptr;
    v.Head->gotoAndStop(1);
    v.Pick("mcTouchEye");
    EXPECT_EQ(v.Head->currentFrameLabel(), "Asustado");
    EXPECT_EQ(v.Look->State, engine::TaskState::Done);
    EXPECT_EQ(v.MenuTask->State, engine::TaskState::Done);
    EXPECT_FALSE(v.Menu->visible());
}

}  // namespace
