/*
 * Checks the stepwise capture of clip state for a save: scene clips, scene variables, the playing
 * list and the mask list. For the sliced captures a Begin call starts one, and its step is called
 * again while it returns Pending, until it is done or given up. Text is gathered across the steps
 * and reaches the writer after the last one, so a capture that gives up leaves no file. A last
 * test covers the name check made when a room is built.
 */
#include <gtest/gtest.h>

#include <map>

#include "../model/RoomWorld.h"
#include "engine/save/SaveCodec.h"
#include "engine/scene/ClipStateCapture.h"
#include "engine/scene/SceneClipState.h"
#include "platform/display/Graphics.h"
#include "platform/services/Services.h"

namespace {

using enginetest::AddChild;

// The world's room CUARTO_LAGUNA and an empty CUARTO_TRAMPA; files land in a map.
struct CaptureStepsWorld : enginetest::RoomWorld {
    engine::Scene* Trampa = AddRoom("CUARTO_TRAMPA");
    // Refs, Codec, State and Capture are each built from members above them, so their order must
    // stay.
    engine::EngineReferences Refs{Engine};
    engine::SaveCodec Codec{Refs};
    engine::SceneClipState State{Engine, Codec, Refs};
    engine::ClipStateCapture Capture{Engine, State, Codec};
    std::map<std::string, std::string> Files;
    // Captures this, so a copied world would write into the files of the one it was copied from.
    engine::ClipStateCapture::FileWriter Write = [this](const std::string& f, const std::string& t) { Files[f] = t; };

    // Time spent is never below zero, so a budget of -1 is used up at the first check and slices
    // do not depend on the machine's speed.
    void SpendBudgetEverySlice() { Engine.LoaderBudgetMs = -1; }
};

TEST(ClipStateCaptureTest, SceneMoviesHoldsEveryRoomInOrderWrittenAfterTheLast) {
    CaptureStepsWorld w;
    w.Capture.BeginSceneClips();
    EXPECT_EQ(w.Capture.CaptureSceneClipsStep(w.Write), engine::CaptureStepDone);
    const std::string& text = w.Files.at("scene_movies.txt");
    // The chunks are simply joined, numbered from 1 in the order the rooms were added.
    EXPECT_EQ(text, *w.State.CaptureSceneClipState(*w.Laguna, 1) + *w.State.CaptureSceneClipState(*w.Trampa, 2));
    EXPECT_EQ(engine::SplitSceneChunks(text).size(), 2u);
}

TEST(ClipStateCaptureTest, OneRoomPerBudgetCheckWhenTheBudgetIsSpent) {
    CaptureStepsWorld w;
    w.SpendBudgetEverySlice();
    w.Capture.BeginSceneClips();
    EXPECT_EQ(w.Capture.CaptureSceneClipsStep(w.Write), engine::CaptureStepPending);
    // Room 1 is captured and 2 is the next to do. Nothing is written yet, as the file needs both.
    EXPECT_EQ(w.Capture.StepIndex(), 2);
    EXPECT_TRUE(w.Files.empty());
    EXPECT_EQ(w.Capture.CaptureSceneClipsStep(w.Write), engine::CaptureStepDone);
    EXPECT_EQ(engine::SplitSceneChunks(w.Files.at("scene_movies.txt")).size(), 2u);
}

TEST(ClipStateCaptureTest, UnknownObjectInATestBuildGivesUpWithoutWriting) {
    CaptureStepsWorld w;
    w.Engine.TestVersion = true;
    // A Stage object inside a room is a kind the capture does not know. It sits in the second
    // room, so the first has already been gathered when the capture gives up.
    auto odd = std::make_shared<platform::Clip>(1, platform::DisplayKind::Stage);
    odd->setName("raro");
    w.Trampa->Clip->addChild(odd);
    w.Capture.BeginSceneClips();
    EXPECT_EQ(w.Capture.CaptureSceneClipsStep(w.Write), engine::CaptureStepGiveUp);
    EXPECT_TRUE(w.Files.empty());
    EXPECT_EQ(w.Engine.HaltReasons().size(), 1u);
}

TEST(ClipStateCaptureTest, VariablesAreCapturedInDesignModeWhichIsThenOff) {
    CaptureStepsWorld w;
    w.Trampa->Clip->props().set("abierta", true);
    w.Capture.BeginSceneVariables();
    EXPECT_EQ(w.Capture.CaptureSceneVariablesStep(w.Write), engine::CaptureStepDone);
    // State uses the same codec, so a mode left on would carry over into later captures.
    EXPECT_FALSE(w.Codec.DesignMode);
    const std::string& text = w.Files.at("scene_dynvar.txt");
    // Searching backwards from position 0 can match only at the start, which makes this a "starts
    // with" test.
    EXPECT_EQ(text.rfind("1|||_@_|||", 0), 0u);
    EXPECT_NE(text.find("2|||_@_|||SCENE@"), std::string::npos) << text;
}

TEST(ClipStateCaptureTest, EmptyPlayingListWritesAnEmptyFile) {
    CaptureStepsWorld w;
    w.Capture.BeginPlayingList();
    EXPECT_EQ(w.Capture.WritePlayingList(w.Write), engine::CaptureStepDone);
    // The file must exist even with nothing playing: at() throws if it was not written.
    EXPECT_EQ(w.Files.at("playing.txt"), "");
}

TEST(ClipStateCaptureTest, PlayingListIsSlicedPerEntry) {
    CaptureStepsWorld w;
    engine::ClipPtr door = AddChild(w.Trampa->Clip, "mcPuerta", 4);
    engine::ClipPtr lamp = AddChild(w.Trampa->Clip, "mcLampara", 4);
    // Clips and frames sit in two tables under the same number, from 1 to nFrozenClips, so both
    // need an entry for each place.
    w.Engine.FrozenClips.Put(1, door);
    w.Engine.FrozenFrames.Put(1, 3);
    w.Engine.FrozenClips.Put(2, lamp);
    w.Engine.FrozenFrames.Put(2, 1);
    w.Engine.nFrozenClips = 2;
    w.SpendBudgetEverySlice();
    w.Capture.BeginPlayingList();
    EXPECT_EQ(w.Capture.WritePlayingList(w.Write), engine::CaptureStepPending);
    EXPECT_EQ(w.Capture.WritePlayingList(w.Write), engine::CaptureStepDone);
    // Each line holds the clip names from the room down, each followed by "|", then "_%", the
    // frozen frame and a line end: mcPuerta at frame 3 ends in "mcPuerta|_%3".
    EXPECT_EQ(w.Files.at("playing.txt"), "mcCuartoTrampa|mcPuerta|_%3\r\nmcCuartoTrampa|mcLampara|_%1\r\n");
    EXPECT_EQ(w.Files.at("playing.txt"), w.State.PlayingListText());
}

TEST(ClipStateCaptureTest, AmbiguousPlayingPathHaltsOnlyATestBuildOnWindows) {
    CaptureStepsWorld w;
    engine::ClipPtr shelf = AddChild(w.Trampa->Clip, "mcEstante", 2);
    engine::ClipPtr first = AddChild(shelf, "mcLibro", 3);
    // A sibling with the same name, so the written path no longer tells which of the two clips is
    // meant.
    AddChild(shelf, "mcLibro", 3);
    w.Engine.FrozenClips.Put(1, first);
    w.Engine.FrozenFrames.Put(1, 2);
    w.Engine.nFrozenClips = 1;
    std::unique_ptr<platform::Services> platform = platform::makeTestServices();
    platform->system.osName = "Windows";
    w.Engine.Platform = platform.get();

    w.Capture.BeginPlayingList();
    EXPECT_EQ(w.Capture.WritePlayingList(w.Write), engine::CaptureStepDone);
    EXPECT_EQ(w.Files.at("playing.txt"), "mcCuartoTrampa|mcEstante|mcLibro|_%2\r\n");

    // Emptied so that the check below shows the second run wrote nothing.
    w.Files.clear();
    w.Engine.TestVersion = true;
    w.Capture.BeginPlayingList();
    EXPECT_EQ(w.Capture.WritePlayingList(w.Write), engine::CaptureStepGiveUp);
    EXPECT_TRUE(w.Files.empty());
    EXPECT_EQ(w.Engine.HaltReasons().size(), 1u);
    // The services are declared after the world and destroyed before it, so the engine must let go
    // of the pointer first.
    w.Engine.Platform = nullptr;
}

TEST(ClipStateCaptureTest, MaskListWritesBothPathsOfEveryPair) {
    CaptureStepsWorld w;
    engine::ClipPtr masked = AddChild(w.Trampa->Clip, "mcVentana", 2);
    engine::ClipPtr mask = AddChild(w.Trampa->Clip, "mcMarco", 2);
    w.Engine.ClipPairSources.Put(1, masked);
    w.Engine.ClipPairTargets.Put(1, mask);
    w.Engine.nClipPairs = 2;  // place 2 left empty by a load
    w.Capture.WriteMaskList(w.Write);
    // Place 2 still gets a line, "_%" with nothing on either side, so line numbers keep matching
    // pair numbers.
    EXPECT_EQ(w.Files.at("mask.txt"), "mcCuartoTrampa|mcVentana|_%mcCuartoTrampa|mcMarco|\r\n_%\r\n");
    EXPECT_EQ(w.State.FindMaskByName(mask), -1);
    // The mask is the target of pair 1, so the target search finds it while FindMaskByName gives
    // -1.
    EXPECT_EQ(w.State.FindMaskTarget(mask), 1);
}

}  // namespace

namespace {

TEST(RoomClipNamesTest, RoomBuildReportsAMisnamedTopLevelClipOnly) {
    enginetest::RoomWorld w;
    engine::ClipPtr room = enginetest::MakeClip("mcCuartoRaro");
    w.Root->addChild(room);
    AddChild(room, "instance1", 2);
    AddChild(room, "movAgua", 2);
    auto button = std::make_shared<platform::Clip>(3, platform::DisplayKind::Button);
    button->setName("btnSalir");
    room->addChild(button);
    auto shape = std::make_shared<platform::Shape>();
    // Named like an unnamed clip, yet not reported, because a shape is not a clip.
    shape->setName("instance2");
    room->addChild(shape);
    engine::ClipPtr deep = AddChild(room, "mcMesa", 2);
    AddChild(deep, "instance3", 2);  // below the top level a clip may be unnamed
    // The bad name does not stop the build: a scene is returned and the fault goes into the
    // declaration errors.
    ASSERT_NE(w.Engine.CreateScene("CUARTO_RARO", room), nullptr);
    EXPECT_EQ(engine::MisnamedRoomClips(room), (std::vector<std::string>{"instance1"}));
    ASSERT_EQ(w.Engine.DeclarationErrors().size(), 1u);
    EXPECT_NE(w.Engine.DeclarationErrors()[0].find("\"instance1\" directly in mcCuartoRaro"), std::string::npos);
}

}  // namespace
