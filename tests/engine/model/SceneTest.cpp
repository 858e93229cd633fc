/*
 * Checks how a scene record is built from its clip, how it poses, selects and releases characters,
 * how it saves and restores its view, and how scene and title music start and stop. The tests
 * share a RoomWorld with a Laguna scene and its clip; CharacterWorld adds one character item, and
 * MusicWorld adds a shell that records what is played. Calls on the scene write to the scene, to
 * the clip and its props, and to the Engine, so results are read back from all three. Selecting a
 * character by name needs the item index, so IndexItems has to run after the last AddItem and
 * before SelectCharacter.
 */
#include <gtest/gtest.h>

#include "RoomWorld.h"
#include "engine/model/ClipPath.h"
#include "platform/services/SoundSystem.h"
#include "tests/InstallService.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeCharacter;
using enginetest::MakeClip;
using enginetest::RoomWorld;

// A property that holds no string reads as "", just like a stored empty string, so an expected ""
// in the pose table does not tell the two apart.
std::string PropText(const engine::ClipPtr& clip, const std::string& name) {
    const platform::PropValue& v = clip->props().get(name);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "";
}

// The members are initialised in the order they are declared, after the RoomWorld base: Zarodod
// has to come first because Character and Clip are read from it. The item index is not built here,
// so a test that selects by name calls IndexItems itself.
struct CharacterWorld : RoomWorld {
    engine::Item* Zarodod = Builder.AddItem("mcZarodod", "ZARODOD", "W");
    engine::MovieCharacter* Character = Zarodod->MovieCharacter;
    engine::ClipPtr Clip = Zarodod->mc;
};

// Placement, walk range and proximity lines are read when the Scene is constructed, so the clip
// has to be complete before that line. The drawn rectangle becomes the range: x 10 and width 700
// come straight from drawRect(10, 20, 700, 300).
TEST(SceneRecord, ConstructionTakesTheClipsPlacementAndWalkRange) {
    engine::Engine e;
    engine::ClipPtr clip = MakeClip("mcCuartoMapa");
    clip->setX(12);
    clip->setScaleY(0.5);
    engine::ClipPtr range = AddChild(clip, "mcWalkRange");
    range->graphics().drawRect(10, 20, 700, 300);
    // With both line clips present the scene reports HasProximityLines and hides the two clips.
    AddChild(clip, "mcProximityLineBottom");
    AddChild(clip, "mcProximityLineFront");
    engine::Scene scene(e, "CUARTO_MAPA", clip, "sndMapa", 0.4);
    EXPECT_EQ(scene.InitialX, 12);
    EXPECT_EQ(scene.CurrentX, 12);
    EXPECT_EQ(scene.InitialScaleY, 0.5);
    ASSERT_TRUE(scene.WalkRange.has_value());
    EXPECT_EQ(scene.WalkRange->x, 10);
    EXPECT_EQ(scene.WalkRange->width, 700);
    EXPECT_TRUE(scene.HasProximityLines);
    EXPECT_FALSE(scene.ProximityLineBottom->visible());
    EXPECT_FALSE(scene.ProximityLineFront->visible());
    EXPECT_EQ(scene.AmbientVolume, 0.4);
}

// The constructor switches off mouse input on child clips, apart from those whose PreserveEvents
// property is set. The property therefore has to be set before the scene is built.
TEST(SceneRecord, ChildClipsTakeNoInputUntilPreservedOnesAreEnabled) {
    engine::Engine e;
    engine::ClipPtr clip = MakeClip("mcCuartoMapa");
    engine::ClipPtr plain = AddChild(clip, "mcPuerta");
    engine::ClipPtr kept = AddChild(clip, "mcBoton");
    kept->props().set("PreserveEvents", true);
    engine::Scene scene(e, "CUARTO_MAPA", clip);
    EXPECT_FALSE(plain->mouseEnabled());
    EXPECT_TRUE(kept->mouseEnabled());
    // Switched off by hand, so that the check after EnablePreservedClips proves that this call
    // turns the clip on again; the plain child must stay off.
    kept->setMouseEnabled(false);
    scene.EnablePreservedClips();
    EXPECT_TRUE(kept->mouseEnabled());
    EXPECT_FALSE(plain->mouseEnabled());
}

// Pins the layout of the saved table at both ends and at index 10. Adding or removing a field
// changes the count, and inserting one ahead of CurCharacterItem shifts its index.
TEST(SceneRecord, SavesEighteenFieldsInOrder) {
    const auto& table = engine::Scene::SavedFields();
    EXPECT_EQ(table.Count(), 18);
    EXPECT_EQ(table.Names().front(), "Mapped");
    EXPECT_EQ(table.IndexOf("CurCharacterItem"), 10);
    EXPECT_EQ(table.Names().back(), "TunedSorted");
}

// Two items are declared but the group count stays 1: Zarodod, which has a character record, joins
// GroupItems, and PATO does not. GroupItems counts from 1, so the first entry is at index 1.
TEST(SceneItems, CharactersAlsoJoinTheGroupItems) {
    CharacterWorld world;
    world.Builder.AddItem("mcPato", "PATO", "W");
    EXPECT_EQ(world.Laguna->nGroupItems, 1);
    EXPECT_EQ(world.Laguna->GroupItems[1], world.Zarodod);
    // A declared name is enough when there is no clip. With a clip, a match on the clip is enough
    // even under the name "OTRO", unless the third argument is true; then the same clip with the
    // wrong name is refused.
    EXPECT_TRUE(world.Laguna->IsItemDeclared(nullptr, "PATO"));
    EXPECT_TRUE(world.Laguna->IsItemDeclared(engine::ChildClip(world.LagunaClip, "mcPato"), "OTRO"));
    EXPECT_FALSE(world.Laguna->IsItemDeclared(engine::ChildClip(world.LagunaClip, "mcPato"), "OTRO", true));
    // The lookup by clip name works here without a call to IndexItems.
    EXPECT_EQ(world.Laguna->FindItemByClipName("mcZarodod"), world.Zarodod);
    EXPECT_EQ(world.Laguna->FindItem("zarodod"), nullptr);
}

// One row of the pose table: the first five fields set up the character and its clip, the other
// four are what StandCharacter must leave behind.
struct Pose {
    const char* direction;
    // The side the artwork faces unmirrored. For LEFT and RIGHT the clip ends mirrored when the
    // direction differs from this side: RIGHT on LEFT art is mirrored, RIGHT on RIGHT art is not.
    const char* drawnFacing;
    // When true, both sides share the pose on frame 3; otherwise LEFT uses frame 4 and RIGHT frame
    // 5.
    bool singleLateral;
    // Lets a mirrored clip stay mirrored in a BACK pose; without it the FRONT row that starts
    // mirrored ends unmirrored.
    bool keepFlip;
    // Gives scaleX its starting sign. LATERAL depends on it, since the side is worked out from the
    // current mirroring and drawnFacing.
    bool startMirrored;
    int frame;
    bool mirrored;
    const char* orientation;  // LastOrientation on the clip afterwards ("" = untouched)
    const char* walkMode;     // LastWalkMode on the clip afterwards
};

class StandPose : public ::testing::TestWithParam<Pose> {};

// The clip starts playing at frame 8, which no row expects, so both the jump and the stop are
// visible. The scale is 0.8 rather than 1 to show that mirroring changes the sign and keeps the
// size.
TEST_P(StandPose, PicksLabelMirroringAndFacing) {
    const Pose& p = GetParam();
    CharacterWorld world;
    world.Character->DrawnFacing = p.drawnFacing;
    world.Character->SingleLateral = p.singleLateral;
    world.Character->KeepFlip = p.keepFlip;
    world.Clip->setScaleX(p.startMirrored ? -0.8 : 0.8);
    world.Clip->gotoAndPlay(8);
    world.Laguna->StandCharacter(p.direction, world.Zarodod);
    EXPECT_EQ(world.Clip->currentFrame(), p.frame) << p.direction;
    EXPECT_FALSE(world.Clip->isPlaying());
    EXPECT_EQ(world.Clip->scaleX() < 0, p.mirrored) << p.direction;
    EXPECT_EQ(std::abs(world.Clip->scaleX()), 0.8);
    EXPECT_EQ(PropText(world.Clip, "LastOrientation"), p.orientation) << p.direction;
    EXPECT_EQ(PropText(world.Clip, "LastWalkMode"), p.walkMode) << p.direction;
}

// For LATERAL with LEFT art and a clip that starts mirrored, the character is facing right: the
// row expects frame 5, still mirrored, and "RIGHT" as orientation. The same call on an unmirrored
// clip gives frame 4 and "LEFT". "front" works like "FRONT", but other labels depend on case:
// "Saluda" reaches frame 7, while "saluda" ends on frame 1. Those two rows and the empty direction
// leave the orientation and walk mode on the clip untouched, and the mirrored ones among them stay
// mirrored.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandPose,
    ::testing::Values(Pose{"LEFT", "LEFT", false, false, false, 4, false, "LEFT", "LATERAL"},
                      Pose{"RIGHT", "LEFT", false, false, false, 5, true, "RIGHT", "LATERAL"},
                      Pose{"LEFT", "RIGHT", false, false, false, 4, true, "LEFT", "LATERAL"},
                      Pose{"RIGHT", "RIGHT", true, false, true, 3, false, "RIGHT", "LATERAL"},
                      Pose{"LATERAL", "LEFT", false, false, true, 5, true, "RIGHT", "LATERAL"},
                      Pose{"LATERAL", "LEFT", false, false, false, 4, false, "LEFT", "LATERAL"},
                      Pose{"LATERAL", "LEFT", true, false, true, 3, true, "RIGHT", "LATERAL"},
                      Pose{"FRONT", "LEFT", true, false, true, 1, false, "FRONT", "FRONT"},
                      Pose{"front", "LEFT", true, false, false, 1, false, "FRONT", "FRONT"},
                      Pose{"BACK", "LEFT", true, true, true, 2, true, "BACK", "BACK"},
                      Pose{"Saluda", "LEFT", true, false, true, 7, true, "", ""},
                      Pose{"saluda", "LEFT", true, false, false, 1, false, "", ""},
                      Pose{"", "LEFT", true, false, true, 3, true, "", ""}));

// The last row of the pose table shows that an empty direction writes nothing to the clip's props;
// the character record still gets LATERAL as its last walk mode.
TEST(StandCharacter, EmptyDirectionRecordsALateralWalkModeOnTheCharacter) {
    CharacterWorld world;
    world.Laguna->StandCharacter("", world.Zarodod);
    EXPECT_EQ(world.Character->LastWalkMode, engine::Value("LATERAL"));
}

// The label is built from the direction, then "@" and the alias: FRONT with SinUniforme gives
// Stand_Front@SinUniforme.
TEST(StandCharacter, WalkAliasIsAppendedToTheLabel) {
    CharacterWorld world;
    world.Character->WalkAlias = "SinUniforme";
    world.Laguna->StandCharacter("FRONT", world.Zarodod);
    EXPECT_EQ(world.Clip->currentFrameLabel(), "Stand_Front@SinUniforme");
}

// The panel is shown and curWalkMode is filled beforehand, so that hiding the one and clearing the
// other can be seen. The first selection runs before the index is built and leaves no current
// character, which is why it is repeated.
TEST(StandCharacter, HidesThePanelAndShowsTheLockedExpression) {
    CharacterWorld world;
    world.Zarodod->LockedExpresion = "Triste";
    engine::ChildNamed(world.Clip, "mcPanel")->setVisible(true);
    world.Engine.curWalkMode = "FRONT";
    world.Laguna->SelectCharacter("ZARODOD", true, false);
    EXPECT_EQ(world.Laguna->CurCharacterItem, nullptr);  // not found before the item index exists
    world.IndexItems();
    world.Laguna->SelectCharacter("ZARODOD", true, false);
    // Without an item argument the scene poses its current character, so this call depends on the
    // selection just made. The head on frame 2 shows the locked expression "Triste".
    world.Laguna->StandCharacter("FRONT");
    EXPECT_FALSE(engine::ChildNamed(world.Clip, "mcPanel")->visible());
    EXPECT_EQ(engine::ChildClip(world.Clip, "mcCabeza")->currentFrame(), 2);
    EXPECT_EQ(world.Engine.curWalkMode, "");
    EXPECT_TRUE(world.Engine.CheckVisibilityEnterFrame);
}

// Frame 7 differs from the FRONT pose on frame 1, so staying and moving can be told apart. The
// third argument overrides Frozen for that call.
TEST(StandCharacter, FrozenCharacterStaysUnlessForced) {
    CharacterWorld world;
    world.Zarodod->Frozen = true;
    world.Clip->gotoAndStop(7);
    world.Laguna->StandCharacter("FRONT", world.Zarodod);
    EXPECT_EQ(world.Clip->currentFrame(), 7);
    world.Laguna->StandCharacter("FRONT", world.Zarodod, true);
    EXPECT_EQ(world.Clip->currentFrame(), 1);
}

// No character has been selected and no item is passed, so there is nothing to pose. The engine
// halts once, and the reason names the room so that the fault in the game data can be found.
TEST(StandCharacter, WithoutAClipTheEngineHalts) {
    RoomWorld world;
    world.Laguna->StandCharacter("FRONT");
    ASSERT_EQ(world.Engine.HaltReasons().size(), 1u);
    EXPECT_NE(world.Engine.HaltReasons()[0].find("CUARTO_LAGUNA"), std::string::npos);
}

// Follows a character through selection, replacement and release. Being selected sets
// ActiveCharacter and removes its taps; replacing it with Zarodod undoes both, and its clip is
// hidden because Laguna is not the scene on show by then.
TEST(SelectCharacter, SwitchingGivesThePreviousCharacterItsTapsBack) {
    CharacterWorld world;
    AddChild(world.LagunaClip, "mcAmigo")->addChild(MakeClip("mcBlock"));
    engine::Item* amigo = world.Builder.AddItem("mcAmigo", "AMIGO", "W");
    amigo->MenuFriend = amigo->AddSequence("HABLA");
    // Indexed after AMIGO is added, so that both characters can be found by name.
    world.IndexItems();
    world.Laguna->SelectCharacter("AMIGO", true, false);
    EXPECT_TRUE(amigo->ActiveCharacter);
    EXPECT_TRUE(amigo->MouseEventsRemoved);
    world.AddRoom("CUARTO_BOSQUE");  // Laguna is no longer the scene on show
    world.Laguna->SelectCharacter("ZARODOD", true, false);
    EXPECT_EQ(world.Laguna->CurCharacterItem, world.Zarodod);
    EXPECT_EQ(world.Laguna->Personaje, world.Clip);
    EXPECT_EQ(world.Laguna->CurCharacter, engine::Value("ZARODOD"));
    EXPECT_FALSE(amigo->ActiveCharacter);
    EXPECT_TRUE(amigo->HasMouseEvents);
    EXPECT_FALSE(amigo->mc->visible());  // its character stands in no scene yet
    // Release leaves CurCharacter unset rather than set to an empty text, and takes
    // ActiveCharacter off the item that was selected.
    world.Laguna->ReleaseCharacter();
    EXPECT_EQ(world.Laguna->CurCharacterItem, nullptr);
    EXPECT_FALSE(world.Zarodod->ActiveCharacter);
    EXPECT_TRUE(world.Laguna->CurCharacter.IsUnset());
}

// Differs from the test above in that no other room is added, so Laguna is still on show and the
// replaced character keeps its clip visible.
TEST(SelectCharacter, OnTheSceneOnShowThePreviousCharacterStaysVisible) {
    CharacterWorld world;
    AddChild(world.LagunaClip, "mcAmigo")->addChild(MakeClip("mcBlock"));
    engine::Item* amigo = world.Builder.AddItem("mcAmigo", "AMIGO", "W");
    world.IndexItems();
    world.Laguna->SelectCharacter("AMIGO", true, false);
    world.Laguna->SelectCharacter("ZARODOD", true, false);
    EXPECT_TRUE(amigo->mc->visible());
}

// The mode flag has to be on before the selection, because selecting is what copies the
// character's WalkBlocked and EnabledInventoryItems to the engine's WalkBlocked and
// DraggableItems.
TEST(SelectCharacter, RestrictionsComeFromTheCharacterInCharacterMode) {
    CharacterWorld world;
    world.IndexItems();
    world.Engine.MouseStateCharacterMode = true;
    world.Character->WalkBlocked = true;
    world.Character->EnabledInventoryItems = "LLAVE";
    world.Laguna->SelectCharacter("ZARODOD", true, false);
    EXPECT_TRUE(world.Engine.WalkBlocked);
    EXPECT_EQ(world.Engine.DraggableItems, "LLAVE");
}

// Saving stores the placement and turns mouse input off; restoring puts both back. The clip is
// moved to x 0 and scale 1 in between, so the values -100 and 2 must come from the saved view.
// Both calls stamp NewVersionSube with the current NewVersion: 40 at the save, 41 at the restore.
TEST(ViewState, SaveAndRestoreThePlacement) {
    RoomWorld world;
    world.Engine.NewVersion = 40;
    world.LagunaClip->setX(-100);
    world.LagunaClip->setScaleX(2);
    world.Laguna->SaveViewState();
    EXPECT_FALSE(world.LagunaClip->mouseEnabled());
    EXPECT_EQ(world.Laguna->CurrentX, -100);
    EXPECT_EQ(world.Laguna->NewVersionSube, 40);
    world.LagunaClip->setX(0);
    world.LagunaClip->setScaleX(1);
    world.Engine.NewVersion = 41;
    world.Laguna->RestoreViewState();
    EXPECT_EQ(world.LagunaClip->x(), -100);
    EXPECT_EQ(world.LagunaClip->scaleX(), 2);
    EXPECT_TRUE(world.LagunaClip->mouseEnabled());
    EXPECT_EQ(world.Laguna->NewVersionSube, 41);
}

// A parked scene's saved view stays the one it is shown with, so that it comes back in place.
TEST(ViewState, SavingTheViewOfAParkedSceneKeepsWhereItIsShown) {
    RoomWorld world;
    world.LagunaClip->setY(-133);
    world.Laguna->SaveViewState();
    // The second save finds the clip at the parking height and must not take that as CurrentY. If
    // it did, -133 would be lost and RestoreViewState would put the scene back at the parking
    // height.
    world.LagunaClip->setY(world.Engine.ParkedSceneY);
    world.Laguna->SaveViewState();
    EXPECT_EQ(world.Laguna->CurrentY, -133);
    world.Laguna->RestoreViewState();
    EXPECT_EQ(world.LagunaClip->y(), -133);
}

// ---- Music

struct RecordingShell : engine::Shell {
    // Declared before sounds, which is constructed from it; swapping the two would hand over a
    // clock that does not exist yet.
    platform::VirtualClock clock;
    platform::VirtualSoundSystem sounds{clock, [] {
                                            platform::SoundTable t;
                                            t.add({"sndLaguna", 5000, 1});
                                            t.add({"sndBosque", 5000, 1});
                                            return t;
                                        }()};
    std::vector<std::string> played;
    int stopAll = 0;
    // Notes name and loop count as one text, such as "sndLagunax9999", and returns a real channel
    // so that tests can check its volume and whether it plays.
    engine::ChannelPtr PlaySound(const std::string& name, int loops, engine::Task*, const engine::Value&, bool,
                                 engine::Task*) override {
        played.push_back(name + "x" + std::to_string(loops));
        return sounds.play(name, 0, loops);
    }
    // Counts the call and stops nothing. A channel that a test finds stopped was therefore stopped
    // by other means.
    void StopAllSounds() override { ++stopAll; }
};

// The RoomWorld base is complete when the constructor body runs, so Engine can take the shell and
// Laguna its volume. Shell stays valid while the engine keeps the installed object.
struct MusicWorld : RoomWorld {
    RecordingShell* Shell = nullptr;
    MusicWorld() {
        Shell = testsupport::Install<RecordingShell>(Engine, &engine::Engine::UseShell);
        Laguna->AmbientVolume = 0.5;
    }
};

// Called without a name, the scene plays its own AmbientalSound. The first music silences all
// other sounds once, and the channel takes the scene's AmbientVolume of 0.5.
TEST(SceneMusic, FirstMusicStopsAllSoundsAndLoops) {
    MusicWorld world;
    world.Laguna->PlaySceneMusic();
    EXPECT_EQ(world.Shell->stopAll, 1);
    EXPECT_EQ(world.Shell->played, std::vector<std::string>{"sndLagunax9999"});
    EXPECT_EQ(world.Engine.PrevAmbSound, "sndLaguna");
    EXPECT_TRUE(world.Engine.PlayingSceneMusic);
    ASSERT_NE(world.Engine.AmbSoundChannel, nullptr);
    EXPECT_EQ(world.Engine.AmbSoundChannel->volume(), 0.5);
}

// The third argument forces a restart of music that is already on. A restart stops the old channel
// and opens a new one, but leaves other sounds alone: stopAll stays at 1 from the first start.
TEST(SceneMusic, SameMusicWithoutForceChangesNothingAndWithForceRestarts) {
    MusicWorld world;
    world.Laguna->PlaySceneMusic();
    engine::ChannelPtr first = world.Engine.AmbSoundChannel;
    world.Laguna->PlaySceneMusic("sndLaguna");
    EXPECT_EQ(world.Shell->played.size(), 1u);
    EXPECT_EQ(world.Engine.AmbSoundChannel, first);
    world.Laguna->PlaySceneMusic("sndLaguna", false, true);
    EXPECT_EQ(world.Shell->played.size(), 2u);
    EXPECT_FALSE(first->playing());
    EXPECT_NE(world.Engine.AmbSoundChannel, first);
    EXPECT_EQ(world.Shell->stopAll, 1);
}

// The second argument keeps the name as the scene's AmbientalSound; without it, sndBosque plays
// while sndLaguna stays the scene's own. Each of the four calls changes the music, so four sounds
// are played.
TEST(SceneMusic, OtherMusicSwitchesAndKeepMakesItTheScenesOwn) {
    MusicWorld world;
    world.Laguna->PlaySceneMusic();
    world.Laguna->PlaySceneMusic("sndBosque");
    EXPECT_EQ(world.Engine.PrevAmbSound, "sndBosque");
    EXPECT_EQ(world.Laguna->AmbientalSound, "sndLaguna");
    world.Laguna->PlaySceneMusic("sndLaguna", true);
    EXPECT_EQ(world.Laguna->AmbientalSound, "sndLaguna");
    world.Laguna->PlaySceneMusic("sndBosque", true);
    EXPECT_EQ(world.Laguna->AmbientalSound, "sndBosque");
    EXPECT_EQ(world.Shell->played.size(), 4u);
}

// PlayingSceneMusic is true here although no channel was opened, so code that uses AmbSoundChannel
// must check it for null and not rely on the flag.
TEST(SceneMusic, MusicOffStillRecordsTheNameButPlaysNothing) {
    MusicWorld world;
    world.Engine.MusicOn = false;
    world.Laguna->PlaySceneMusic();
    EXPECT_EQ(world.Engine.PrevAmbSound, "sndLaguna");
    EXPECT_TRUE(world.Engine.PlayingSceneMusic);
    EXPECT_TRUE(world.Shell->played.empty());
    EXPECT_EQ(world.Engine.AmbSoundChannel, nullptr);
}

// During a start-scene switch the call records the chosen name in PrevAmbSound and stops there;
// unlike with MusicOn off, PlayingSceneMusic stays false too.
TEST(SceneMusic, StartSceneSwitchChoosesWithoutStarting) {
    MusicWorld world;
    world.Engine.StartSceneSwitch = true;
    world.Laguna->PlaySceneMusic();
    EXPECT_EQ(world.Engine.PrevAmbSound, "sndLaguna");
    EXPECT_TRUE(world.Shell->played.empty());
    EXPECT_FALSE(world.Engine.PlayingSceneMusic);
}

// With nothing to play, the music state stays as it was, yet PendingItemName is still cleared.
TEST(SceneMusic, NoNameAndNoAmbientDoesNothing) {
    MusicWorld world;
    world.Laguna->AmbientalSound = "";
    world.Engine.PendingItemName = "PATO";
    world.Laguna->PlaySceneMusic();
    EXPECT_EQ(world.Engine.PendingItemName, "");
    EXPECT_EQ(world.Engine.PrevAmbSound, "");
    EXPECT_EQ(world.Shell->stopAll, 0);
}

// While Bosque is current, stopping Laguna's music must leave the channel playing. Once curScene
// points back to Laguna, the same call stops the channel, clears the flag and drops the engine's
// reference.
TEST(SceneMusic, StopOnlyForTheCurrentScene) {
    MusicWorld world;
    world.Laguna->PlaySceneMusic();
    engine::ChannelPtr channel = world.Engine.AmbSoundChannel;
    engine::Scene* other = world.AddRoom("CUARTO_BOSQUE");  // now current
    world.Laguna->StopSceneMusic();
    EXPECT_TRUE(channel->playing());
    world.Engine.curScene = world.Laguna;
    world.Laguna->StopSceneMusic();
    EXPECT_FALSE(channel->playing());
    EXPECT_FALSE(world.Engine.PlayingSceneMusic);
    EXPECT_EQ(world.Engine.AmbSoundChannel, nullptr);
    (void)other;
}

// With MaxDepth set, the clip is moved to the last child index of Root, which draws it above its
// siblings. The argument alone decides about music: nothing is played for false, one sound for
// true.
TEST(StartScene, ShowsTheClipRaisesItAndStartsMusicOnRequest) {
    MusicWorld world;
    world.AddRoom("CUARTO_BOSQUE");
    world.Laguna->MaxDepth = true;
    world.Laguna->StartScene(false);
    EXPECT_TRUE(world.LagunaClip->visible());
    EXPECT_EQ(world.Root->getChildIndex(world.LagunaClip.get()), world.Root->numChildren() - 1);
    EXPECT_TRUE(world.Shell->played.empty());
    world.Laguna->StartScene(true);
    EXPECT_EQ(world.Shell->played.size(), 1u);
}

TEST(TitleMusic, StartsOncePerRunAndStops) {
    MusicWorld world;
    world.Engine.TitleMusicName = "sndBosque";
    world.Engine.StartTitleMusic();
    world.Engine.StartTitleMusic();
    EXPECT_EQ(world.Shell->played, std::vector<std::string>{"sndBosquex9999999"});
    EXPECT_TRUE(world.Engine.TitleMusicPlaying);
    // The channel is held here so that its state can still be read after StopTitleMusic, whatever
    // the engine does with its own reference.
    engine::ChannelPtr title = world.Engine.TitleSound;
    world.Engine.StopTitleMusic();
    EXPECT_FALSE(title->playing());
    EXPECT_FALSE(world.Engine.TitleMusicPlaying);
}

}  // namespace
