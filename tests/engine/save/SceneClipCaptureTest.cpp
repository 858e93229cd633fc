/*
 * Checks the text that SceneClipState makes from a room's clip tree, and that restoring it brings
 * a second room to the same state. Tests build clips under an empty room, capture it and look for
 * whole lines or for names that must be missing. Children come before the room's own line; buttons
 * and clips with a fixed role end the walk. The playing and mask lists and the rules that tell
 * design and role clips apart are checked too.
 */
#include <gtest/gtest.h>

#include "../model/RoomWorld.h"
#include "engine/save/SaveCodec.h"
#include "engine/scene/SceneClipState.h"
#include "platform/display/Graphics.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;

// An empty room CUARTO_TRAMPA beside the world's CUARTO_LAGUNA; the codec passes ids through.
struct CaptureWorld : enginetest::RoomWorld {
    engine::Scene* Trampa = AddRoom("CUARTO_TRAMPA");
    engine::ClipPtr TrampaClip = Trampa->Clip;
    engine::EngineReferences Refs{Engine};
    engine::SaveCodec Codec{Refs};
    engine::SceneClipState State{Engine, Codec, Refs};

    // A capture can give up and return no value; the marker text then shows in the failed
    // comparison. The 2 passed here heads the captured text.
    std::string Capture() { return State.CaptureSceneClipState(*Trampa, 2).value_or("<given up>"); }
    // Draws a filled rectangle so that the shape has a size for the capture to write.
    std::shared_ptr<platform::Shape> AddBox(const engine::ClipPtr& parent, const std::string& name, double w, double h) {
        auto shape = std::make_shared<platform::Shape>();
        shape->setName(name);
        shape->graphics().beginFill(0);
        shape->graphics().drawRect(0, 0, w, h);
        shape->graphics().endFill();
        parent->addChild(shape);
        return shape;
    }
};

// -1 stands where clips have their depth: 0 directly under the room, 1 for their children.
constexpr const char* kRoomLine = "-1_%0$1$0$1$1$0$0$0";  // the room clip is hidden once registered

TEST(SceneClipCaptureTest, RoomWithoutChildrenHoldsOnlyItsOwnLine) {
    CaptureWorld w;
    EXPECT_EQ(w.Capture(), std::string("2|||_@_|||") + kRoomLine + "|||_X_|||");
}

TEST(SceneClipCaptureTest, TopLevelClipsWriteTheLongFormAndChildrenTheShort) {
    CaptureWorld w;
    engine::ClipPtr door = AddChild(w.TrampaClip, "mcPuerta", 4);
    door->gotoAndStop(3);
    door->setX(12.5);
    door->setAlpha(0.5);
    AddChild(door, "mcPomo", 2)->setVisible(false);
    // A line holds depth, name, child index, kind and item id, parted by _%, then values parted by
    // $. The door's begin with frame 3, visible 1 and alpha 0.5, and x 12.5 comes near the end;
    // the child at depth 1 stops after the first three.
    EXPECT_EQ(w.Capture(), std::string("2|||_@_|||") +
                               "0_%mcPuerta_%0_%M_%_%3$1$0.5$0$0$1$1$0$12.5$0\r\n"
                               "1_%mcPomo_%0_%M_%_%1$0$1\r\n" +
                               kRoomLine + "|||_X_|||");
}

TEST(SceneClipCaptureTest, ButtonsWriteFrameMinusTwoAndAreNotWalked) {
    CaptureWorld w;
    auto top = std::make_shared<platform::Clip>(3, platform::DisplayKind::Button);
    top->setName("btnSalir");
    w.TrampaClip->addChild(top);
    engine::ClipPtr panel = AddChild(w.TrampaClip, "mcPanel2", 2);
    auto inner = std::make_shared<platform::Clip>(3, platform::DisplayKind::Button);
    inner->setName("btnOk");
    panel->addChild(inner);
    AddChild(inner, "mcDentro");
    const std::string text = w.Capture();
    EXPECT_NE(text.find("0_%btnSalir_%0_%B_%_%-2$1$1$0$0$1$1$0$0$0\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1_%btnOk_%0_%B_%_%-2$1$1\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("mcDentro"), std::string::npos) << text;
}

TEST(SceneClipCaptureTest, DrawingsAtTheTopAreKnownBySizeAndContainersAreWalked) {
    CaptureWorld w;
    // Sides are rounded up and the height comes first, so 10.2 by 4 is written as 4$11. A drawing
    // is kept under its automatic name, while a clip with such a name is left out.
    w.AddBox(w.TrampaClip, "instance3", 10.2, 4);
    auto group = std::make_shared<platform::Container>();
    group->setName("grupo");
    w.TrampaClip->addChild(group);
    auto inside = MakeClip("mcHoja", 2);
    group->addChild(inside);
    const std::string text = w.Capture();
    EXPECT_NE(text.find("0_%instance3_%0_%Z_%4$11\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("0_%grupo_%1_%Z_%0$0\r\n1_%mcHoja_%0_%M_%_%1$1$1\r\n"), std::string::npos) << text;
}

TEST(SceneClipCaptureTest, RoleClipsDeeperDownAreLeftOut) {
    CaptureWorld w;
    engine::ClipPtr outer = AddChild(w.TrampaClip, "mcMueble", 2);
    engine::ClipPtr middle = AddChild(outer, "mcCajon", 2);
    engine::ClipPtr skipped = AddChild(middle, "mcTapa", 2);
    // The mark takes out mcTapa and what lies below it, so mcBajo is missing too, though unmarked.
    skipped->props().set("FixedRoleClip", true);
    AddChild(skipped, "mcBajo");
    AddChild(middle, "instance9");  // unnamed below the top: left out with its children
    const std::string text = w.Capture();
    EXPECT_NE(text.find("1_%mcCajon"), std::string::npos) << text;
    EXPECT_EQ(text.find("mcTapa"), std::string::npos) << text;
    EXPECT_EQ(text.find("mcBajo"), std::string::npos) << text;
    EXPECT_EQ(text.find("instance9"), std::string::npos) << text;
}

TEST(SceneClipCaptureTest, ItemClipCarriesItsItemId) {
    CaptureWorld w;
    engine::ClipPtr cesta = AddChild(w.TrampaClip, "mcCesta", 2);
    AddChild(w.TrampaClip, "mcNube", 2);
    // AddItem is given a clip but no scene, so the room is made current first.
    w.Engine.curScene = w.Trampa;
    w.Engine.AddItem(cesta, "CESTA", "W");
    const std::string text = w.Capture();
    EXPECT_NE(text.find("0_%mcCesta_%0_%M_%CESTA_%"), std::string::npos) << text;
    EXPECT_NE(text.find("0_%mcNube_%1_%M_%_%"), std::string::npos) << text;
}

TEST(SceneClipCaptureTest, MisnamedTopLevelClipIsSkippedAndTraced) {
    CaptureWorld w;
    engine::ClipPtr odd = AddChild(w.TrampaClip, "instance4", 2);
    AddChild(odd, "mcDentro");
    AddChild(w.TrampaClip, "mcNube", 2);
    const std::string text = w.Capture();
    EXPECT_EQ(text.find("instance4"), std::string::npos) << text;
    EXPECT_EQ(text.find("mcDentro"), std::string::npos) << text;
    // The index is the clip's real place among the children: the skipped clip at 0 still counts,
    // so mcNube keeps 1.
    EXPECT_NE(text.find("0_%mcNube_%1_%M_%"), std::string::npos) << text;
    EXPECT_TRUE(w.Engine.HaltReasons().empty());
    EXPECT_TRUE(w.Traced("is not named mc, btn or mov (\"instance4\")"));
}

TEST(SceneClipCaptureTest, CapturedRoomRestoresIntoAFreshGame) {
    CaptureWorld saved;
    engine::ClipPtr door = AddChild(saved.TrampaClip, "mcPuerta", 4);
    engine::ClipPtr lamp = AddChild(saved.TrampaClip, "mcLampara", 4);
    // Puts the lamp at 0 and the door at 1. The loaded room adds them the other way round, so the
    // restore has to reorder them too.
    saved.TrampaClip->swapChildren(door.get(), lamp.get());
    door->gotoAndStop(2);
    door->setX(30);
    lamp->setVisible(false);
    lamp->setScaleY(2);
    const std::string chunk = *saved.State.CaptureSceneClipState(*saved.Trampa, 2);

    CaptureWorld loaded;
    engine::ClipPtr door2 = AddChild(loaded.TrampaClip, "mcPuerta", 4);
    engine::ClipPtr lamp2 = AddChild(loaded.TrampaClip, "mcLampara", 4);
    loaded.State.RestoreSceneClips(chunk);
    EXPECT_EQ(loaded.TrampaClip->getChildIndex(door2.get()), 1);
    EXPECT_EQ(door2->currentFrame(), 2);
    EXPECT_EQ(door2->x(), 30);
    EXPECT_FALSE(lamp2->visible());
    EXPECT_EQ(lamp2->scaleY(), 2);
    EXPECT_EQ(*loaded.State.CaptureSceneClipState(*loaded.Trampa, 2), chunk);
}

TEST(SceneClipCaptureTest, PlayingAndMaskListsWriteSavedPaths) {
    CaptureWorld w;
    EXPECT_EQ(w.State.PlayingListText(), "");
    engine::ClipPtr door = AddChild(w.TrampaClip, "mcPuerta", 4);
    engine::ClipPtr unnamed = AddChild(door, "instance2", 3);
    // Clip and frame at the same place, counted from 1, belong together. In the written path an
    // automatic name becomes NO_NAME.
    w.Engine.nFrozenClips = 2;
    w.Engine.FrozenClips.Put(1, door);
    w.Engine.FrozenFrames.Put(1, 3);
    w.Engine.FrozenClips.Put(2, unnamed);
    w.Engine.FrozenFrames.Put(2, 2);
    EXPECT_EQ(w.State.PlayingListText(), "mcCuartoTrampa|mcPuerta|_%3\r\nmcCuartoTrampa|mcPuerta|NO_NAME|_%2\r\n");

    // The count says 2 but only pair 1 is filled. The empty pair still writes a bare _% line, so
    // later pairs would keep their places.
    w.Engine.nClipPairs = 2;
    w.Engine.ClipPairSources.Put(1, door);
    w.Engine.ClipPairTargets.Put(1, w.TrampaClip);
    EXPECT_EQ(w.State.MaskListText(), "mcCuartoTrampa|mcPuerta|_%mcCuartoTrampa|\r\n_%\r\n");
    EXPECT_EQ(w.State.FindMaskByName(door), 1);
    EXPECT_EQ(w.State.FindMaskTarget(w.TrampaClip), 1);
    // The room clip is only a target, so the search among the sources gives -1.
    EXPECT_EQ(w.State.FindMaskByName(w.TrampaClip), -1);
    EXPECT_EQ(engine::SavedClipPath(w.TrampaClip.get(), w.Root.get()), "mcCuartoTrampa|");
}

// The design-time names a save leaves out: the list's names whole, but for its first, which the
// search answers no for; a name holding a ';' is searched in the list as it stands.
TEST(SceneClipCaptureTest, DesignClipsAreTheListsNamesButItsFirst) {
    // Whole names in the right case count, so mcDra, mcDragX and McDrag fail. mcDrag;mcFront
    // passes because the two are neighbours in the list.
    const std::pair<const char*, bool> cases[] = {
        {"mcDrag", true},   {"mcSincro", true},        {"mcGraphTouch", true}, {"mcBlock", false},
        {"", false},        {"mcDra", false},          {"mcDragX", false},     {"McDrag", false},
        {"mcDrag;mcFront", true}, {";mcDrag", false},  {"mcBlock;mcDrag", false}, {"mcSincro;", false},
    };
    for (const auto& [name, design] : cases) EXPECT_EQ(engine::IsDesignClip(name), design) << name;
}

// A child of an item's clip that bears no mark is a role clip by its name alone (a panel) or by its
// name and a single frame; nothing else is, and nothing outside an item.
TEST(SceneClipCaptureTest, UnmarkedRoleClipsAreJudgedByNameFrameAndItem) {
    CaptureWorld w;
    engine::ClipPtr cesta = AddChild(w.TrampaClip, "mcCesta", 2);
    engine::ClipPtr nube = AddChild(w.TrampaClip, "mcNube", 2);
    w.Engine.curScene = w.Trampa;
    w.Engine.AddItem(cesta, "CESTA", "W");
    // mcFront is a role clip with one frame but not with two, while mcPanel passes with three.
    // Under mcNube, which has no item, both names fail.
    const struct {
        engine::ClipPtr parent;
        const char* name;
        int frames;
        bool role;
    } cases[] = {
        {cesta, "mcPanel", 3, true},  {cesta, "mcSincro", 1, true}, {cesta, "mcFront", 1, true},
        {cesta, "mcTarget", 1, true}, {cesta, "mcFront", 2, false}, {cesta, "mcOtro", 1, false},
        {nube, "mcPanel", 1, false},  {nube, "mcFront", 1, false},
    };
    for (const auto& c : cases) {
        engine::ClipPtr child = AddChild(c.parent, c.name, c.frames);
        EXPECT_EQ(engine::IsFixedRoleClip(w.Engine, *child), c.role) << c.parent->name() << "." << c.name << " of " << c.frames;
        // Taken out so that the next case starts from the same children; the second mcFront would
        // otherwise have a sibling of its own name.
        c.parent->removeChild(child.get());
    }
}

}  // namespace
