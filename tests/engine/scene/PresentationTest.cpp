/*
 * Builds small rooms in memory and checks what engine::ScenePresenter does to the clips in them:
 * perspective scaling through ProcessProximity and draw order through ProcessDepthSort, with a
 * last test for the engine's lists of conditional items and characters. ProximityWorld, RuleWorld
 * and AroundWorld each install the presenter on an engine of their own, so no state passes from
 * one case to the next. The scaling and sorting tests place the clips, set any engine, item or
 * character switch, make one presenter call and read back scales, sort types or child order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "StampWorld.h"
#include "engine/model/ClipPath.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/SortRule.h"

namespace {

using scenetest::AddBox;
using scenetest::AddClip;

// ---- Perspective scaling

// A room with guide lines: the front line at y 400, the bottom line at y 200, amount 40 %.
struct ProximityWorld {
    engine::Engine Engine;
    engine::ClipPtr Root = std::make_shared<platform::Clip>();
    engine::ClipPtr RoomClip = std::make_shared<platform::Clip>();
    engine::Scene* Room = nullptr;
    engine::ScenePresenter* Presenter = nullptr;

    // Passing false leaves out both guide lines, so that an item's own guide clips are the only
    // source of a scale.
    explicit ProximityWorld(bool lines = true) {
        Engine.Root = Root;
        Root->addChild(RoomClip);
        RoomClip->setName("mcCuartoLaguna");
        if (lines) {
            AddClip(RoomClip, "mcProximityLineFront")->setY(400);
            AddClip(RoomClip, "mcProximityLineBottom")->setY(200);
        }
        Room = Engine.CreateScene("CUARTO_LAGUNA", RoomClip);
        // An amount of 40 lets the factor change by 0.4 between the lines: 1 down to 0.6 for a
        // character that starts in front, 1 up to 1.4 for one that starts at the back.
        Room->ProximityAmount = 40;
        Presenter = &engine::ScenePresenter::Install(Engine);
    }

    engine::Item* AddCharacter(double y) {
        auto clip = std::make_shared<platform::Clip>();
        clip->setName("mcNino");
        // The height has to be set before AddItem: the tests move the clip afterwards, yet the
        // results still depend on where it stood when it was registered.
        clip->setY(y);
        AddBox(clip, "mcBlock", -5, -10, 10, 10);
        RoomClip->addChild(clip);
        return Engine.AddItem(clip, "NINO", "W");
    }
};

struct LineCase {
    const char* name;
    // Height at registration; it selects the line at which the factor is 1, the front one for 450
    // and the bottom one for 150.
    double startY;
    double y;
    // Matters only past the line where the factor is not 1: true takes that line's factor, false
    // leaves the clip's scale alone.
    bool clamp;
    double expected;  // the scale factor; 0.5 marks "left as it was"
};

class ProximityLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ProximityLines, ScaleFollowsTheHeightBetweenTheLines) {
    const LineCase& c = GetParam();
    // A mirrored clip has a negative x scale; scaling must change its size and keep the sign, or
    // the character would turn round.
    for (double mirror : {1.0, -1.0}) {
        ProximityWorld w;
        engine::Item* nino = w.AddCharacter(c.startY);
        // Starting at 0.5, a value no line can give here, makes an untouched scale distinguishable
        // from a computed one.
        nino->mc->setScaleX(0.5 * mirror);
        nino->mc->setScaleY(0.5);
        nino->mc->setY(c.y);
        w.Presenter->ProcessProximity(nino->mc, c.clamp);
        EXPECT_NEAR(nino->mc->scaleX(), c.expected * mirror, 1e-9) << c.name << " mirror " << mirror;
        EXPECT_NEAR(nino->mc->scaleY(), c.expected, 1e-9) << c.name;
    }
}

// At y 300 a character is 100 of 200 px from either line, so half the amount applies: 1 - 0.4 *
// 0.5 = 0.8 when placed in front, 1 + 0.4 * 0.5 = 1.2 when placed at the back. The names become
// part of the test names, so they must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProximityLines,
    ::testing::Values(LineCase{"FrontPlacedOnTheFrontLine", 450, 400, false, 1},
                      LineCase{"FrontPlacedHalfway", 450, 300, false, 0.8},
                      LineCase{"FrontPlacedBeforeTheLine", 450, 480, false, 1},
                      LineCase{"FrontPlacedBeyondKeepsItsScale", 450, 100, false, 0.5},
                      LineCase{"FrontPlacedBeyondClamped", 450, 100, true, 0.6},
                      LineCase{"BackPlacedOnTheFrontLine", 150, 400, false, 1.4},
                      LineCase{"BackPlacedHalfway", 150, 300, false, 1.2},
                      LineCase{"BackPlacedBehindTheBottomLine", 150, 150, false, 1},
                      LineCase{"BackPlacedInFrontKeepsItsScale", 150, 480, false, 0.5},
                      LineCase{"BackPlacedInFrontClamped", 150, 480, true, 1.4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Proximity, GuideClipsOfTheItemInterpolate) {
    struct Case {
        double y;
        double expected;
    };
    // The scale runs from 0.5 at y 200 to 1 at y 400, so y 350 gives 0.5 + 0.5 * 150 / 200 =
    // 0.875. Heights outside that span (450 and 100) take the scale of the nearer clip, even with
    // clamping off.
    for (const Case& c : {Case{300, 0.75}, Case{450, 1.0}, Case{100, 0.5}, Case{350, 0.875}}) {
        ProximityWorld w(false);
        engine::ClipPtr near = AddClip(w.RoomClip, "mcProximityCerca");
        near->setY(400);
        engine::ClipPtr far = AddClip(w.RoomClip, "mcProximityLejos");
        far->setY(200);
        far->setScaleX(0.5);
        far->setScaleY(0.5);
        engine::Item* nino = w.AddCharacter(300);
        nino->SetProximityClips("mcProximityCerca;mcProximityLejos");
        ASSERT_TRUE(nino->HasProximity);
        nino->mc->setScaleX(-1);  // mirrored
        nino->mc->setY(c.y);
        w.Presenter->ProcessProximity(nino->mc, false);
        EXPECT_NEAR(nino->mc->scaleX(), -c.expected, 1e-9) << c.y;
        EXPECT_NEAR(nino->mc->scaleY(), c.expected, 1e-9) << c.y;
    }
}

TEST(Proximity, SwitchesOffLeaveTheScale) {
    // Pass 0 turns scaling off for the whole engine, pass 1 for this one character; either is
    // enough. At y 300 the factor would otherwise be 0.8.
    for (int which = 0; which < 2; ++which) {
        ProximityWorld w;
        engine::Item* nino = w.AddCharacter(450);
        nino->mc->setY(300);
        if (which == 0) w.Engine.CheckProximity = false;
        if (which == 1) {
            ASSERT_NE(nino->MovieCharacter, nullptr);
            nino->MovieCharacter->ProcessProximity = false;
        }
        w.Presenter->ProcessProximity(nino->mc, true);
        EXPECT_DOUBLE_EQ(nino->mc->scaleX(), 1) << which;
    }
}

TEST(Proximity, WithoutAClipTheCurrentCharacterIsScaled) {
    ProximityWorld w;
    engine::Item* nino = w.AddCharacter(450);
    // A null clip makes ProcessProximity fall back on the room's Personaje, so this has to be set
    // before the call.
    w.Room->Personaje = nino->mc;
    nino->mc->setY(300);
    w.Presenter->ProcessProximity(nullptr, false);
    EXPECT_NEAR(nino->mc->scaleX(), 0.8, 1e-9);
}

// ---- Depth sorting

using scenetest::SceneWorld;

// A prop whose drawing covers the whole room and whose one front part starts at `frontTop`: a
// character whose block bottom is at or below that line stands in front of it.
engine::Item* AddRuleProp(SceneWorld& w, const std::string& id, double frontTop) {
    engine::Item* prop = w.AddProp(id, 0, 0, 100, 400);
    engine::ClipPtr front = AddClip(prop->mc, "mcFront");
    AddBox(front, "mcPart", 0, frontTop, 100, 5);
    // The front part hangs below the prop's clip after AddProp has registered the item, hence the
    // new scan and the refreshed rectangle that follow.
    prop->ScanFronts();
    prop->UpdateGraphRect();
    return prop;
}

struct RuleWorld : SceneWorld {
    engine::ScenePresenter* Presenter = &engine::ScenePresenter::Install(Engine);
    // Member initialisers run before the constructor body, so the character is added first and
    // starts at the very back, behind all three props.
    engine::Item* Nino = AddCharacter("NINO", 50, 300);  // block bottom at 300
    RuleWorld() {
        AddRuleProp(*this, "UNO", 350);
        AddRuleProp(*this, "DOS", 250);
        AddRuleProp(*this, "TRES", 150);
        engine::SortRule* rule = Room->AddSortRule("REGLA");
        // Items are listed from the frontmost to the rearmost. With front lines at 350, 250 and
        // 150, a block bottom at 300 is in front of DOS and TRES but behind UNO.
        rule->AddItem("UNO");
        rule->AddItem("DOS");
        rule->AddItem("TRES");
        Room->CharacterSwitchEnabled = true;
        Room->AutoSort = false;
        Room->CollectSortedItems();
    }
};

TEST(DepthSortRules, ACharacterInFrontOfTheLaterItemsLandsInTheirGroup) {
    RuleWorld w;
    w.Presenter->ProcessDepthSort();
    EXPECT_EQ(w.DrawOrder(), (std::vector<std::string>{"mcTRES", "mcDOS", "mcNINO", "mcUNO"}));
    engine::SortRule* rule = w.Room->FindSortRule("REGLA");
    EXPECT_EQ(rule->SortGroups[1]->nGroupItems, 1);
}

TEST(DepthSortRules, ACharacterBehindEveryItemEndsBelowTheLast) {
    RuleWorld w;
    w.Nino->mc->setY(100);
    w.Presenter->ProcessDepthSort();
    // The props are reordered as well: they were added as UNO, DOS, TRES and end up in the reverse
    // of the rule's order.
    EXPECT_EQ(w.DrawOrder(), (std::vector<std::string>{"mcNINO", "mcTRES", "mcDOS", "mcUNO"}));
}

TEST(DepthSortRules, VisibilityDisabledChangesNothing) {
    RuleWorld w;
    const std::vector<std::string> before = w.DrawOrder();
    w.Engine.VisibilityDisabled = true;
    w.Presenter->ProcessDepthSort();
    EXPECT_EQ(w.DrawOrder(), before);
}

struct AroundWorld : SceneWorld {
    engine::ScenePresenter* Presenter = &engine::ScenePresenter::Install(Engine);
    // Covers x 40 to 70 and y 280 to 310, while the character's block covers x 45 to 55 and y 290
    // to 300. The declaration order of these three members is also their starting draw order.
    engine::Item* Mesa = AddProp("MESA", 40, 280, 30, 30);  // touches the block
    engine::Item* Lejos = AddProp("LEJOS", 0, 0, 5, 5);     // far away
    engine::Item* Nino = AddCharacter("NINO", 50, 300);     // drawn over both
    AroundWorld() {
        Room->CollectGraphItems();
        Room->UpdateGraphRects();
        Room->Personaje = Nino->mc;
    }
};

TEST(DepthSortAround, TypesDecideWhereTouchedItemsGo) {
    struct Case {
        const char* name;
        void (*set)(AroundWorld&);
        // The type tells where the character stands relative to the item: with BACK the table ends
        // up drawn over the character, with FRONT under it. NONE goes with the prop that is not
        // touched, except when the character is always forward.
        const char* mesaType;
        const char* lejosType;
        std::vector<std::string> order;
    };
    const Case cases[] = {
        {"Plain", [](AroundWorld&) {}, "BACK", "NONE", {"mcLEJOS", "mcNINO", "mcMESA"}},
        {"CharacterAlwaysForward", [](AroundWorld& w) { w.Engine.CharacterAlwaysForward = true; }, "FRONT", "FRONT",
         {"mcMESA", "mcLEJOS", "mcNINO"}},
        {"ItemAlwaysForward", [](AroundWorld& w) { w.Mesa->AlwaysForward = true; }, "BACK", "NONE",
         {"mcLEJOS", "mcNINO", "mcMESA"}},
        {"ItemAlwaysBackward", [](AroundWorld& w) { w.Mesa->AlwaysBackward = true; }, "FRONT", "NONE",
         {"mcMESA", "mcLEJOS", "mcNINO"}},
    };
    for (const Case& c : cases) {
        AroundWorld w;
        c.set(w);
        w.Presenter->ProcessDepthSort();
        EXPECT_EQ(w.Mesa->SortType, c.mesaType) << c.name;
        EXPECT_EQ(w.Lejos->SortType, c.lejosType) << c.name;
        EXPECT_EQ(w.DrawOrder(), c.order) << c.name;
    }
}

TEST(DepthSortAround, CharacterBelowATouchedItemComesForward) {
    AroundWorld w;
    // Index 0 is the walk range, which DrawOrder leaves out, so index 1 is the lowest place above
    // it.
    w.RoomClip->setChildIndex(w.Nino->mc.get(), 1);  // now below the table
    w.Engine.CharacterAlwaysForward = true;
    w.Presenter->ProcessDepthSort();
    EXPECT_EQ(w.DrawOrder().back(), "mcNINO");
}

// ---- Conditional-part watch lists

TEST(WatchLists, AnObjectIsListedOnceAtItsFirstPart) {
    SceneWorld w;
    engine::ScenePresenter::Install(w.Engine);
    engine::Item* first = w.AddProp("PATO", 0, 0, 10, 10);
    engine::Item* second = w.AddProp("ARBOL", 0, 0, 10, 10);
    w.AddProp("SIN_PARTES", 0, 0, 10, 10);
    first->AddConditionalPart("mcGraph.mcA", "HAVE@X");
    second->AddConditionalPart("mcGraph.mcA", "HAVE@X");
    first->AddConditionalPart("mcGraph.mcB", "HAVE@Y");
    first->AddConditionalPart("mcGraph.mcC", "DONTHAVE@Y");
    ASSERT_EQ(w.Engine.nConditionalItems, 2);
    // The lists count from 1. PATO gets three parts but one entry, and SIN_PARTES, having none,
    // gets no entry.
    EXPECT_EQ(w.Engine.ConditionalItems[1], first);
    EXPECT_EQ(w.Engine.ConditionalItems[2], second);

    engine::MovieCharacter one(w.Engine, "mcNino");
    // A separate object with the same movie name; the list keeps the first one and does not grow.
    engine::MovieCharacter twin(w.Engine, "mcNino");
    w.Engine.Scenery().AddUniqueCharacter(&one);
    w.Engine.Scenery().AddUniqueCharacter(&twin);
    ASSERT_EQ(w.Engine.nConditionalCharacters, 1);
    EXPECT_EQ(w.Engine.ConditionalCharacters[1], &one);
}

}  // namespace
