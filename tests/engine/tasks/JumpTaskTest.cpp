/*
 * Runs tasks that change message texts, expressions, clip masks and the running sequence, and
 * checks the engine state they leave. A test adds a task to a sequence of the guard, fills in its
 * fields and starts it, then reads the task's state, the clips, the engine's records or its trace.
 * Tests that go through a table build a new world for each row, so no row sees the changes of
 * another.
 */
#include <gtest/gtest.h>

#include "EventWorld.h"

using namespace eventtest;

namespace {

class JumpTasks : public ::testing::Test {
protected:
    // Must stay ahead of E and Own: both are initialised from it, and members are initialised in
    // declaration order.
    EventWorld W;
    engine::Engine& E = W.E;
    engine::Friend* Own = W.Guard->AddSequence("MOUSE_GUARDIA", "", "");

    engine::Task* Add(const std::string& type, const std::string& subtype, const engine::Value& value = engine::Value("")) {
        return Own->AddAction("T" + std::to_string(++count_), type, subtype, value, "");
    }
    // Starts the task directly, without starting Own. The index is rebuilt first because a SetUp
    // may have added items since the world was made.
    void Run(engine::Task* task) {
        E.Storage().BuildItemIndexText();
        task->Start();
    }
    // Gives an empty text when the property holds no string, so a comparison with an expression
    // name fails instead of std::get throwing.
    std::string Face(const engine::ClipPtr& clip) const {
        const platform::PropValue& face = clip->props().get("Expresion");
        return std::holds_alternative<std::string>(face) ? std::get<std::string>(face) : "";
    }
    int count_ = 0;
};

TEST_F(JumpTasks, RollMessageReplacesTheTextOfTheCurrentLanguage) {
    struct Case {
        int texts;  // entries the sequence has
        int language;
        int changed;  // the entry that takes the new text
    };
    // The language number picks the entry if there is one: with 7 texts, language 2 changes entry
    // 2. A language beyond the last entry falls back to entry 1, as with 3 texts and language 5.
    const Case cases[] = {{1, 2, 1}, {1, 5, 1}, {7, 2, 2}, {7, 7, 7}, {3, 5, 1}};
    for (const Case& c : cases) {
        EventWorld w;
        engine::Friend* own = w.Guard->AddSequence("MOUSE_GUARDIA", "", "");
        engine::Friend* caption = w.Guard->AddSequence("LLAVE", "", "");
        caption->nMessages = c.texts;
        for (int n = 1; n <= c.texts; ++n) caption->Messages.Put(n, engine::Value("old" + std::to_string(n)));
        w.E.LanguageIndex = c.language;
        // The name is in lower case although the sequence is LLAVE, so the lookup must not depend
        // on case.
        engine::Task* task = own->AddAction("CAMBIA", "MODIFY_SELF_FRIEND", "ROLLMSG", engine::Value("llave"), "");
        task->EditOther().TextValue = "Usar la llave";
        w.E.Storage().BuildItemIndexText();
        task->Start();
        EXPECT_EQ(task->State, engine::TaskState::Done);
        for (int n = 1; n <= c.texts; ++n)
            EXPECT_EQ(caption->Messages.Get(n).ToText(), n == c.changed ? "Usar la llave" : "old" + std::to_string(n))
                << c.texts << " texts, language " << c.language << ", entry " << n;
        EXPECT_EQ(caption->CurrentMessage().ToText(), "Usar la llave");
    }
}

// A wrong sequence name is only traced: the task still ends as Done and the engine keeps running.
TEST_F(JumpTasks, AnUnknownSequenceNameCompletesWithoutEffect) {
    engine::Task* task = Add("MODIFY_SELF_FRIEND", "ROLLMSG", engine::Value("NINGUNA"));
    task->EditOther().TextValue = "texto";
    Run(task);
    EXPECT_EQ(task->State, engine::TaskState::Done);
    EXPECT_FALSE(E.GameOver);
    EXPECT_TRUE(W.Traced("no sequence \"NINGUNA\""));
}

// A character with a head clip in two rooms: the lake (current) and the house.
class Expressions : public JumpTasks {
protected:
    engine::ClipPtr LakeClip, HouseClip;
    engine::Item *LakeItem = nullptr, *HouseItem = nullptr;

    // Both items use the clip name mcAbuela, so curScene is switched to the house to tie the
    // second one to the house's clip. It is set back because the tests take the lake as the
    // current room.
    void SetUp() override {
        LakeClip = HeadClip();
        W.RoomClip->addChild(LakeClip);
        LakeItem = E.AddItem("mcAbuela", "ABUELA", "W");
        auto houseRoom = std::make_shared<platform::Clip>(1);
        houseRoom->setName("mcCasaAbuela");
        E.Root->addChild(houseRoom);
        engine::Scene* house = E.RegisterScene(std::make_unique<engine::Scene>(E, "CASA_ABUELA", houseRoom));
        E.curScene = house;
        HouseClip = HeadClip();
        houseRoom->addChild(HouseClip);
        HouseItem = E.AddItem("mcAbuela", "ABUELA_CASA", "W");
        E.curScene = W.Room;
    }

    // Each head frame has its own label, so the frame number tells the expression: 1 Normal, 2
    // Asustado, 3 Alegre. The head is stopped so that it does not play on by itself.
    static engine::ClipPtr HeadClip() {
        auto clip = Box("mcAbuela", 0, 0, 20, 40);
        auto head = std::make_shared<platform::Clip>(3);
        head->setName("mcCabeza");
        head->addLabel("Normal", 1);
        head->addLabel("Asustado", 2);
        head->addLabel("Alegre", 3);
        head->stop();
        clip->addChild(head);
        return clip;
    }
    int HeadFrame(const engine::ClipPtr& clip) const { return engine::ChildClip(clip, "mcCabeza")->currentFrame(); }

    // Names ABUELA only, so a change to ABUELA_CASA shows that the task reached the other room's
    // item too.
    engine::Task* ExpressionOf(const std::string& subtype, const std::string& value) {
        engine::Task* task = Add("EXPRESION", subtype, engine::Value(value));
        task->CharacterName = "ABUELA";
        return task;
    }
};

TEST_F(Expressions, ALockHoldsInEveryRoomUntilUnlocked) {
    Run(ExpressionOf("LOCK", "Asustado"));
    for (engine::Item* item : {LakeItem, HouseItem}) {
        EXPECT_EQ(item->LockedExpresion, "Asustado") << item->Name;
        EXPECT_EQ(Face(item->mc), "Asustado") << item->Name;
    }
    EXPECT_EQ(HeadFrame(LakeClip), 2);

    engine::Task* plain = ExpressionOf("", "Alegre");
    Run(plain);
    EXPECT_EQ(HeadFrame(LakeClip), 2);  // the lock wins
    EXPECT_EQ(plain->State, engine::TaskState::Done);

    // The head returns to Normal, frame 1, and not to Alegre, which was asked for while the lock
    // held.
    Run(ExpressionOf("UNLOCK", ""));
    for (engine::Item* item : {LakeItem, HouseItem}) {
        EXPECT_EQ(item->LockedExpresion, "") << item->Name;
        EXPECT_EQ(item->NormalExpresion, "Normal") << item->Name;
    }
    EXPECT_EQ(HeadFrame(LakeClip), 1);
}

// LOCK with Normal leaves LockedExpresion empty instead of storing Normal, the same state that
// UNLOCK leaves.
TEST_F(Expressions, LockingNormalActsAsAnUnlock) {
    Run(ExpressionOf("LOCK", "Asustado"));
    engine::Task* normal = ExpressionOf("LOCK", "Normal");
    Run(normal);
    EXPECT_EQ(LakeItem->LockedExpresion, "");
    EXPECT_EQ(HouseItem->LockedExpresion, "");
    EXPECT_EQ(normal->Expresion.ToText(), "Normal");
    EXPECT_EQ(HeadFrame(LakeClip), 1);
}

TEST_F(Expressions, TheClipNameIsRememberedFromTheFirstRun) {
    engine::Task* task = ExpressionOf("UNLOCK", "");
    Run(task);
    EXPECT_EQ(task->CharacterMovieName.ToText(), "mcAbuela");
}

// Unlike a wrong sequence name in ROLLMSG, a wrong item name is fatal here: GameOver is set and
// the task must not pass as Done.
TEST_F(Expressions, AMissingNamedItemStopsTheEngineAndLeavesTheTask) {
    engine::Task* task = Add("EXPRESION", "", engine::Value("Alegre"));
    task->ItemName = "NADIE";
    Run(task);
    EXPECT_TRUE(E.GameOver);
    EXPECT_NE(task->State, engine::TaskState::Done);
}

// The engine keeps masked clips in ClipPairSources and their masks in ClipPairTargets under the
// same number, counted from 1. The tests compare these lists with each clip's mask(), since the
// two must agree.
class Masks : public JumpTasks {
protected:
    engine::ClipPtr Harlequin = Box("mcArlequin", 0, 0, 20, 40);
    engine::ClipPtr Rabbit = Box("mcConejo", 50, 0, 20, 40);
    engine::ClipPtr MaskClip = Box("mcMaskArlequin", 0, 0, 100, 100);

    void SetUp() override {
        for (const engine::ClipPtr& clip : {Harlequin, Rabbit, MaskClip}) W.RoomClip->addChild(clip);
    }
    // The task's value names the clip to be masked, MovieName the mask. Done is expected even when
    // a clip is missing.
    engine::Task* Mask(const std::string& subtype, const std::string& clip, const std::string& mask = "") {
        engine::Task* task = Add("MASK", subtype, engine::Value(clip));
        task->MovieName = mask;
        Run(task);
        EXPECT_EQ(task->State, engine::TaskState::Done) << subtype << " " << clip;
        return task;
    }
};

TEST_F(Masks, StartingTheSamePairTwiceKeepsOneEntry) {
    Mask("START", "mcArlequin", "mcMaskArlequin");
    Mask("START", "mcArlequin", "mcMaskArlequin");
    EXPECT_EQ(E.nClipPairs, 1);
    EXPECT_EQ(Harlequin->mask(), MaskClip);
    EXPECT_EQ(E.ClipPairSources.Get(1), Harlequin);
    EXPECT_EQ(E.ClipPairTargets.Get(1), MaskClip);
}

// A mask serves one clip at a time: when the rabbit takes it, the harlequin's pair must go, so the
// count stays 1 and slot 1 holds the rabbit.
TEST_F(Masks, AMaskTakenOverByAnotherClipLeavesOnlyTheNewPair) {
    Mask("START", "mcArlequin", "mcMaskArlequin");
    Mask("START", "mcConejo", "mcMaskArlequin");
    EXPECT_EQ(Harlequin->mask(), nullptr);
    EXPECT_EQ(Rabbit->mask(), MaskClip);
    ASSERT_EQ(E.nClipPairs, 1);
    EXPECT_EQ(E.ClipPairSources.Get(1), Rabbit);
    EXPECT_EQ(E.ClipPairTargets.Get(1), MaskClip);
}

TEST_F(Masks, EndRemovesTheMaskAndItsEntry) {
    Mask("START", "mcArlequin", "mcMaskArlequin");
    Mask("END", "mcConejo");  // no mask: nothing changes
    EXPECT_EQ(E.nClipPairs, 1);
    Mask("END", "mcArlequin");
    EXPECT_EQ(Harlequin->mask(), nullptr);
    EXPECT_EQ(E.nClipPairs, 0);
}

TEST_F(Masks, AMissingClipOrMaskCompletesWithoutEffect) {
    Mask("START", "mcNadie", "mcMaskArlequin");
    Mask("START", "mcArlequin", "mcNada");
    EXPECT_EQ(Harlequin->mask(), nullptr);
    EXPECT_EQ(E.nClipPairs, 0);
    EXPECT_TRUE(W.Traced("no mask clip \"mcNada\""));
}

TEST_F(JumpTasks, AJumpEndsTheOwnSequenceAndEntersTheTargetAtTheNamedTask) {
    struct Case {
        const char* taskName;
        const char* entered;  // the target's task that started
    };
    // Without a task name the target is entered at ENTRA; with one, the named task is started
    // instead.
    const Case cases[] = {{"", "ENTRA"}, {"SEGUNDA", "SEGUNDA"}};
    for (const Case& c : cases) {
        EventWorld w;
        engine::Friend* own = w.Guard->AddSequence("MOUSE_GUARDIA", "", "");
        engine::Item* target = w.Guard;
        engine::Friend* other = w.Handler("DESPUES");
        other->AddAction("SEGUNDA", "DUMMY", "", engine::Value(""), "");
        engine::Task* jump = own->AddAction("SALTA", "JUMP_FRIEND", "", engine::Value(""), "START");
        jump->EditMotion().SecondItemName = "guardia";
        jump->EditMotion().JumpFriendName = "despues";
        jump->EditMotion().JumpTaskName = c.taskName;
        w.E.Storage().BuildItemIndexText();
        // The whole jump happens within this call, with no stepper pass: own ends with State 0,
        // and the other sequence becomes curFlowFriend and takes over the target item.
        engine::StartFriend(w.E, own, "", target);
        EXPECT_EQ(jump->State, engine::TaskState::Done) << c.taskName;
        EXPECT_EQ(own->State, 0) << c.taskName;
        EXPECT_EQ(w.E.curFlowFriend, other) << c.taskName;
        EXPECT_EQ(other->TargetItem, target) << c.taskName;
        EXPECT_EQ(other->FindAction(c.entered)->State, engine::TaskState::Done) << c.taskName;
        EXPECT_EQ(jump->Motion().SecondItemName.ToText(), "GUARDIA");
        EXPECT_EQ(jump->Motion().JumpFriendName, "DESPUES");
    }
}

// With no sequence to enter, curFlowFriend must become null and not go on pointing at the one that
// has ended.
TEST_F(JumpTasks, AJumpToAMissingSequenceOnlyEndsTheOwnOne) {
    engine::Task* jump = Own->AddAction("SALTA", "JUMP_FRIEND", "", engine::Value(""), "START");
    jump->EditMotion().SecondItemName = "GUARDIA";
    jump->EditMotion().JumpFriendName = "NINGUNA";
    E.Storage().BuildItemIndexText();
    engine::StartFriend(E, Own);
    EXPECT_EQ(Own->State, 0);
    EXPECT_EQ(E.curFlowFriend, nullptr);
    EXPECT_TRUE(W.Traced("no sequence \"NINGUNA\""));
}

}  // namespace
