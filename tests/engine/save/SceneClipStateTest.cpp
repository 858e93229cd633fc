/*
 * Feeds saved scene text to SceneClipState and checks the clips that come out, then captures clip
 * variables and applies them to a second, untouched world. A chunk is the scene number,
 * "|||_@_|||", the body and, when captured, a closing "|||_X_|||". In restore bodies each line
 * starts with a depth: 0 is a child of the room clip, 1 a child of the last line at depth 0, and
 * -1 the room clip itself, so line order carries the tree. Variable bodies name a clip path, then
 * its typed values.
 */
#include <gtest/gtest.h>

#include "../model/RoomWorld.h"
#include "engine/save/SaveCodec.h"
#include "engine/scene/SceneClipState.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;

// The room "CUARTO_LAGUNA" with four top-level clips (mcPuerta of 5 frames holding mcPomo,
// mcAuxChipRobot, mcCartel, mcLuz) beside the world's own clips; a second room
// "CUARTO_TRAMPA"; the codec passes saved ids through.
struct ClipWorld : enginetest::RoomWorld {
    // Members are built in declaration order: Pomo needs Puerta as its parent, Codec is built from
    // Refs, and State from both, so moving a line up breaks the construction.
    engine::ClipPtr Puerta = AddChild(LagunaClip, "mcPuerta", 5);
    engine::ClipPtr Pomo = AddChild(Puerta, "mcPomo", 3);
    engine::ClipPtr Aux = AddChild(LagunaClip, "mcAuxChipRobot", 4);
    engine::ClipPtr Cartel = AddChild(LagunaClip, "mcCartel", 4);
    engine::ClipPtr Luz = AddChild(LagunaClip, "mcLuz", 4);
    engine::Scene* Trampa = AddRoom("CUARTO_TRAMPA");
    engine::EngineReferences Refs{Engine};
    engine::SaveCodec Codec{Refs};
    engine::SceneClipState State{Engine, Codec, Refs};

    int IndexOf(const engine::ClipPtr& clip) const { return LagunaClip->getChildIndex(clip.get()); }
};

TEST(SceneClipStateTest, MissingTopLevelChildShiftsLaterTargetsDown) {
    ClipWorld w;
    // Saved order: mcGone (now missing) at 0, mcLuz at 1, mcCartel at 2.
    w.State.RestoreSceneClips(
        "1|||_@_|||0_%mcGone_%0_%M_%_%1$1$1$10$0$1$1$10$0$0\r\n"
        "0_%mcLuz_%1_%M_%_%2$1$1$10$0$1$1$10$0$0\r\n"
        "0_%mcCartel_%2_%M_%_%3$1$1$10$0$1$1$10$0$0\r\n"
        "-1_%1$1$100$1$1$100$0$0|||_X_|||");
    // The missing mcGone held place 0, so both later targets drop by one: mcLuz goes 1 - 1 = 0 and
    // mcCartel 2 - 1 = 1. The frames 2 and 3 are the first "$" field of each line.
    EXPECT_EQ(w.IndexOf(w.Luz), 0);
    EXPECT_EQ(w.IndexOf(w.Cartel), 1);
    EXPECT_EQ(w.Luz->currentFrame(), 2);
    EXPECT_EQ(w.Cartel->currentFrame(), 3);
}

TEST(SceneClipStateTest, ChildFoundThroughItsItemStillCountsAsMissing) {
    ClipWorld w;
    engine::ClipPtr cesta = MakeClip("mcCesta", 2);
    w.Trampa->Clip->addChild(cesta);
    // AddItem runs with curScene on the second room, where the clip stands, so no child named
    // mcCesta exists under the restored room; only the CESTA field of the saved line can lead to
    // the clip.
    w.Engine.curScene = w.Trampa;
    w.Engine.AddItem(cesta, "CESTA", "W");
    w.State.RestoreSceneClips(
        "1|||_@_|||0_%mcCesta_%0_%M_%CESTA_%2$0$0.5$10$0$1$1$10$7$8\r\n"
        "0_%mcLuz_%2_%M_%_%1$1$1$10$0$1$1$10$0$0\r\n"
        "-1_%1$1$100$1$1$100$0$0");
    // The clip still takes its own state from "2$0$0.5$...$7$8": frame 2, hidden, alpha 0.5, x 7,
    // although it is not a child of the restored room.
    EXPECT_EQ(cesta->currentFrame(), 2);
    EXPECT_FALSE(cesta->visible());
    EXPECT_EQ(cesta->alpha(), 0.5);
    EXPECT_EQ(cesta->x(), 7);
    EXPECT_EQ(w.IndexOf(w.Luz), 1);  // 2 less the one missing
    EXPECT_TRUE(w.Traced("AddFootprintMove"));  // queued through the scenery seam
}

TEST(SceneClipStateTest, AuxClipKeepsItsPlaceUnlessTold) {
    struct Case {
        std::optional<bool> preserve;
        double expectedX;
    };
    // An unset mcPreserveSizePosition acts like true: x stays 5 and the scale 1. Only an explicit
    // false lets the saved x 40 and scale 2 through.
    for (const Case& c : {Case{std::nullopt, 5}, Case{true, 5}, Case{false, 40}}) {
        ClipWorld w;
        w.Aux->setX(5);
        if (c.preserve) w.Aux->props().set("mcPreserveSizePosition", *c.preserve);
        w.State.RestoreSceneClips("1|||_@_|||0_%mcAuxChipRobot_%1_%M_%_%3$0$0.25$10$0$2$2$10$40$50\r\n-1_%1$1$1$1$1$1$0$0");
        EXPECT_EQ(w.Aux->x(), c.expectedX);
        EXPECT_EQ(w.Aux->scaleX(), c.expectedX == 40 ? 2 : 1);
        // Frame, visibility and alpha are taken from the line in all three cases; the property
        // guards only size and position.
        EXPECT_EQ(w.Aux->currentFrame(), 3);
        EXPECT_FALSE(w.Aux->visible());
        EXPECT_EQ(w.Aux->alpha(), 0.25);
    }
}

TEST(SceneClipStateTest, LanguageClipKeepsItsFrame) {
    ClipWorld w;
    // The clip stands on frame 4 and the line says frame 1, so a restore that ignored
    // MovieLanguage would show up as 1.
    w.Cartel->gotoAndStop(4);
    w.Cartel->props().set("MovieLanguage", true);
    w.State.RestoreSceneClips("1|||_@_|||0_%mcCartel_%2_%M_%_%1$1$1$10$0$1$1$10$0$0\r\n-1_%1$1$1$1$1$1$0$0");
    EXPECT_EQ(w.Cartel->currentFrame(), 4);
}

TEST(SceneClipStateTest, LastTopLevelPlaceWaitsForTheSceneLine) {
    ClipWorld w;
    w.State.RestoreSceneClips(
        "1|||_@_|||0_%mcPuerta_%0_%M_%_%2$1$1$10$0$1$1$10$11$12\r\n"
        "1_%mcPomo_%0_%M_%_%3$0$1\r\n"
        "-1_%0$0.5$1$3$4$1$60$70");
    // mcPuerta is the only line at depth 0, so no later sibling line follows it; its place 11, 12
    // must be applied all the same by the time the -1 line has been handled.
    EXPECT_EQ(w.Puerta->x(), 11);
    EXPECT_EQ(w.Puerta->y(), 12);
    // A nested line is shorter: "3$0$1" gives frame 3 and hidden, with no place or scale.
    EXPECT_EQ(w.Pomo->currentFrame(), 3);
    EXPECT_FALSE(w.Pomo->visible());
    // The -1 line has no frame field. "0$0.5$1$3$4$1$60$70" starts with visibility 0 and alpha
    // 0.5, then gives scaleX 3 and, second to last, x 60.
    EXPECT_FALSE(w.LagunaClip->visible());
    EXPECT_EQ(w.LagunaClip->alpha(), 0.5);
    EXPECT_EQ(w.LagunaClip->scaleX(), 3);
    EXPECT_EQ(w.LagunaClip->x(), 60);
}

TEST(SceneClipStateTest, FailedLineSkipsItsSubtree) {
    ClipWorld w;
    // Two clips are now called mcPomo, one under mcPuerta and one under mcLuz, so the test can
    // tell which parent a depth 1 line was resolved against.
    engine::ClipPtr pomoDeLuz = AddChild(w.Luz, "mcPomo", 3);
    w.State.RestoreSceneClips(
        "1|||_@_|||0_%mcNada_%0_%M_%_%2$1$1$10$0$1$1$10$0$0\r\n"
        "1_%mcPomo_%0_%M_%_%3$1$1\r\n"  // under the missing clip: not looked up anywhere
        "0_%mcLuz_%1_%M_%_%2$1$1$10$0$1$1$10$0$0\r\n"
        "1_%mcPomo_%0_%M_%_%2$1$1\r\n"
        "-1_%1$1$1$1$1$1$0$0");
    // Frame 3 belonged to the line under the missing mcNada, so it must reach neither mcPomo. The
    // one under mcLuz gets 2 from its own line, which shows that skipping ends at the next depth 0
    // line.
    EXPECT_EQ(w.Pomo->currentFrame(), 1);
    EXPECT_EQ(pomoDeLuz->currentFrame(), 2);
}

// A damaged file: a size line far deeper than any line before it is skipped, not followed.
TEST(SceneClipStateTest, LineDeeperThanItsParentsIsSkipped) {
    ClipWorld w;
    EXPECT_NO_THROW(w.State.RestoreSceneClips(
        "1|||_@_|||0_%mcLuz_%0_%M_%_%2$1$1$10$0$1$1$10$0$0\r\n"
        "2000000000_%_%0_%Z_%0$0\r\n"
        "7_%mcPomo_%0_%M_%_%3$1$1\r\n"
        "0_%mcCartel_%1_%M_%_%3$1$1$10$0$1$1$10$0$0\r\n"
        "-1_%1$1$1$1$1$1$0$0"));
    // The good lines on both sides of the damaged ones are restored. The depth 7 line names a clip
    // that does exist under mcPuerta, so its frame staying at 1 shows there is no search by name
    // alone.
    EXPECT_EQ(w.Luz->currentFrame(), 2);
    EXPECT_EQ(w.Pomo->currentFrame(), 1);
    EXPECT_EQ(w.Cartel->currentFrame(), 3);
}

TEST(SceneClipStateTest, SkinModeKeepsTheDepthOrder) {
    ClipWorld w;
    // With the flag off, the saved place 0 must not move mcLuz, while its frame is still applied.
    // The index is read before the restore because the room also holds other clips.
    w.Laguna->RestoreChildOrder = false;
    const int before = w.IndexOf(w.Luz);
    w.State.RestoreSceneClips("1|||_@_|||0_%mcLuz_%0_%M_%_%2$1$1$10$0$1$1$10$0$0\r\n-1_%1$1$1$1$1$1$0$0");
    EXPECT_EQ(w.IndexOf(w.Luz), before);
    EXPECT_EQ(w.Luz->currentFrame(), 2);
}

TEST(SceneClipStateTest, UnmappedSceneNumberIsSkipped) {
    ClipWorld w;
    w.State.RestoreSceneClips("9|||_@_|||0_%mcLuz_%0_%M_%_%2$1$1$10$0$1$1$10$0$0\r\n-1_%1$1$1$1$1$1$0$0");
    // No room answers to number 9. The clip named in the line exists in the first room, so frame 1
    // shows there is no fallback to that room.
    EXPECT_EQ(w.Luz->currentFrame(), 1);
}

struct TrailCase {
    const char* trail;
    bool found;
};

TEST(SceneClipStateTest, PausedClipsAreRebuiltFromTheirTrails) {
    ClipWorld w;
    // Each line is a trail of clip names ending in "|", then "_%" and the frame to hold. The
    // NO_NAME line finds no clip and the blank line names none, so neither takes up an entry.
    w.State.RestorePausedClips(
        "mcCuartoLaguna|mcPuerta|_%4\r\n"
        "mcCuartoLaguna|NO_NAME|_%2\r\n"
        "mcCuartoLaguna|mcPuerta|mcPomo|_%2\r\n"
        "mcCuartoLaguna|mcWalkRange|_%1\r\n"  // one frame: nothing to hold
        "\r\n");
    // Entries count from 1 and stay dense: the unresolved second line leaves no gap, so mcPomo
    // lands at 2.
    ASSERT_EQ(w.Engine.nFrozenClips, 2);
    EXPECT_EQ(w.Engine.FrozenClips[1], w.Puerta);
    EXPECT_EQ(w.Engine.FrozenFrames[1], 4);
    EXPECT_EQ(w.Puerta->currentFrame(), 4);
    EXPECT_FALSE(w.Puerta->isPlaying());
    EXPECT_EQ(w.Engine.FrozenClips[2], w.Pomo);
}

TEST(SceneClipStateTest, MaskPairsNeedBothClips) {
    ClipWorld w;
    w.State.RestoreMaskPairs(
        "mcCuartoLaguna|mcLuz|_%mcCuartoLaguna|mcCartel|\r\n"
        "mcCuartoLaguna|NO_NAME|_%mcCuartoLaguna|mcCartel|\r\n"
        "_%\r\n");
    ASSERT_EQ(w.Engine.nClipPairs, 1);
    // The first trail is the clip being masked and the second is its mask. The other two lines
    // lack at least one clip, so they add no pair.
    EXPECT_EQ(w.Luz->mask(), w.Cartel);
    EXPECT_EQ(w.Engine.ClipPairTargets[1], w.Cartel);
}

TEST(SceneClipStateTest, TrailStepsFindByNameSignatureOrFirstChild) {
    ClipWorld w;
    w.Pomo->setX(3);
    w.Pomo->setY(-2);
    // A step such as "3°3°-2" matches a child by its numbers, the last being y: -2 fits mcPomo, 5
    // does not. The literals are split after \xB0 because a following 3 would otherwise be read as
    // part of the hex escape.
    const TrailCase cases[] = {
        {"mcCuartoLaguna|mcPuerta|", true},         {"mcCuartoLaguna|mcPuerta|UNIQUE_CHILD|", true},
        {"mcCuartoLaguna|mcPuerta|3\xC2\xB0" "3\xC2\xB0-2|", true}, {"mcCuartoLaguna|mcPuerta|3\xC2\xB0" "3\xC2\xB0" "5|", false},
        {"mcCuartoLaguna|NO_NAME|", false},
    };
    for (const TrailCase& c : cases)
        EXPECT_EQ(engine::ResolveClipTrail(nullptr, c.trail, true, w.Root) != nullptr, c.found) << c.trail;
    // An empty trail has no steps, so the result is the starting clip itself and not null.
    EXPECT_EQ(engine::ResolveClipTrail(nullptr, "", true, w.Root), w.Root);
}

TEST(SceneClipStateTest, SceneWithoutVariablesGivesABareChunk) {
    ClipWorld w;
    EXPECT_EQ(w.State.CaptureSceneVariablesChunk(*w.Laguna, 1), "1|||_@_||||||_X_|||");
}

TEST(SceneClipStateTest, VariablesAreCapturedPerClipAndApplied) {
    ClipWorld w;
    w.Pomo->props().set("Vueltas", 3.0);
    w.Pomo->props().set("mcIgnorado", 1.0);
    w.LagunaClip->props().set("Abierta", true);
    w.Luz->props().set("Hecho", std::string("si"));
    w.Luz->props().set("Cuando", platform::PropFunction([] {}));
    const std::string chunk = w.State.CaptureSceneVariablesChunk(*w.Laguna, 1);
    // The whole text is compared, so the order of the lines counts too. N, S and B tag number,
    // string and bool, and SCENE stands for the room clip. The function value Cuando and the
    // property mcIgnorado are left out.
    EXPECT_EQ(chunk,
              "1|||_@_|||mcLuz@Hecho_%S_%si|\r\n"
              "mcPuerta.mcPomo@Vueltas_%N_%3|\r\n"
              "SCENE@Abierta_%B_%t|\r\n|||_X_|||");

    ClipWorld fresh;
    // The chunk is passed with its closing "|||_X_|||" still on, so applying has to cope with that
    // mark.
    fresh.State.ApplySceneVariables(chunk);
    EXPECT_EQ(std::get<double>(fresh.Pomo->props().get("Vueltas")), 3);
    EXPECT_EQ(std::get<bool>(fresh.LagunaClip->props().get("Abierta")), true);
    EXPECT_EQ(std::get<std::string>(fresh.Luz->props().get("Hecho")), "si");
}

TEST(SceneClipStateTest, VariableWithEachSeparatorRoundTrips) {
    // Each text holds a mark that the format itself uses: "@" after the path, "|" after a value,
    // "_%" between fields, the line break, the chunk end, or the item mark.
    for (const char* text : {"a@b", "a|b", "a_%b", "a\r\nb", "|||_X_|||", "x|_|RR|_|y", "all@|_%\r\n"}) {
        ClipWorld w;
        w.Luz->props().set("Nota", std::string(text));
        const std::string chunk = w.State.CaptureSceneVariablesChunk(*w.Laguna, 1);
        // Such a value is tagged Q in place of S, which tells the reader to undo the escapes.
        EXPECT_NE(chunk.find("Nota_%Q_%"), std::string::npos) << chunk;

        ClipWorld fresh;
        // Splitting first matters for the text "|||_X_|||": if it were written raw, chunk 0 would
        // end in the middle of the value.
        fresh.State.ApplySceneVariables(engine::SplitSceneChunks(chunk)[0]);
        EXPECT_EQ(std::get<std::string>(fresh.Luz->props().get("Nota")), text);
    }
}

TEST(SceneClipStateTest, SlotWrittenWithoutEscapesReadsAsBefore) {
    ClipWorld w;
    // A value tagged S is taken literally, so "%", "~41" and "$3" survive even though they
    // resemble escapes. It ends at the next "|", where Otra begins.
    w.State.ApplySceneVariables("1|||_@_|||mcLuz@Nota_%S_%50% ~41 $3|Otra_%N_%2|\r\n");
    EXPECT_EQ(std::get<std::string>(w.Luz->props().get("Nota")), "50% ~41 $3");
    EXPECT_EQ(std::get<double>(w.Luz->props().get("Otra")), 2);
}

TEST(SceneClipStateTest, RoleAndUnnamedClipsAreNeitherCapturedNorWalked) {
    ClipWorld w;
    engine::ClipPtr drag = AddChild(w.LagunaClip, "mcDrag", 2);
    drag->props().set("Oculto", 1.0);
    AddChild(drag, "mcHijo")->props().set("Oculto", 1.0);
    engine::ClipPtr block = AddChild(w.LagunaClip, "mcBlock", 2);
    block->props().set("Visto", 1.0);
    engine::ClipPtr unnamed = AddChild(w.LagunaClip, "instance12", 2);
    unnamed->props().set("Oculto", 1.0);
    engine::ClipPtr fixed = AddChild(w.Luz, "mcTapa", 2);
    fixed->props().set("FixedRoleClip", true);
    fixed->props().set("Oculto", 1.0);
    const std::string text = w.State.CaptureSceneVariables(w.LagunaClip, "");
    // One search covers four clips: mcDrag, its ordinarily named child mcHijo, instance12 and the
    // FixedRoleClip one. mcHijo shows that the whole subtree is skipped.
    EXPECT_EQ(text.find("Oculto"), std::string::npos) << text;
    EXPECT_NE(text.find("mcBlock@Visto_%N_%1|"), std::string::npos) << text;
}

TEST(SceneClipStateTest, ItemClipPathNamesItsItem) {
    ClipWorld w;
    // An item of CUARTO_TRAMPA whose clip stands in CUARTO_LAGUNA when the save is written.
    engine::ClipPtr cesta = AddChild(w.LagunaClip, "mcCesta", 2);
    w.Engine.curScene = w.Trampa;
    w.Engine.AddItem(cesta, "CESTA", "W");
    cesta->props().set("Lleno", true);
    const std::string text = w.State.CaptureSceneVariables(w.LagunaClip, "");
    EXPECT_NE(text.find("CESTA|_|RR|_|mcCesta@"), std::string::npos) << text;
    EXPECT_NE(text.find("Lleno_%B_%t|"), std::string::npos) << text;

    // Back in its own room at load time: the line finds it through its item.
    w.Trampa->Clip->addChild(cesta);
    // The value is removed so that the final check can pass only through the applied line.
    cesta->props().erase("Lleno");
    w.IndexItems();
    // CaptureSceneVariables returns the bare lines, so the scene header is added here. Number 1 is
    // the room the clip stood in when captured, not the item's own room where it is now.
    w.State.ApplySceneVariables("1|||_@_|||" + text);
    EXPECT_EQ(std::get<bool>(cesta->props().get("Lleno")), true);
}

}  // namespace
