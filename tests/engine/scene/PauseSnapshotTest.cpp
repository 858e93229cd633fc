/*
 * Checks that a pause freezes just the clips that really move, and that resuming plays those on
 * from the frame noted for them. One pass over the scenes notes the clips' frames, the stage then
 * advances, and a second pass compares, stops what changed and lists it in FrozenClips and
 * FrozenFrames. Clips are matched between the passes by their visiting number, so both must walk
 * the tree in the same order. Walking characters and timer displays are handled by separate calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/scene/PauseSnapshot.h"
#include "engine/scene/ScenePresenter.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace {

// A new clip is already playing from frame 1, so tests that need a still one must stop it.
engine::ClipPtr Named(const std::string& name, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    return clip;
}

// Two rooms: the first with a still door, a playing fountain and a cupboard whose nested drawer
// plays; the second with a playing bird. The presenter serves the pause's calls.
struct PauseWorld {
    engine::Engine E;
    engine::ClipPtr Door = Named("mcPuerta", 10);
    engine::ClipPtr Fountain = Named("mcFuente", 10);
    engine::ClipPtr Cupboard = Named("mcArmario", 1);
    engine::ClipPtr Drawer = Named("mcCajon", 10);
    engine::ClipPtr Bird = Named("mcPajaro", 10);

    PauseWorld() {
        E.Root = Named("root");
        engine::ScenePresenter::Install(E);
        auto lake = Named("mcCuartoLaguna");
        auto hall = Named("mcPasillo");
        E.Root->addChild(lake);
        E.Root->addChild(hall);
        lake->addChild(Door);
        lake->addChild(Fountain);
        lake->addChild(Cupboard);
        Cupboard->addChild(Drawer);
        hall->addChild(Bird);
        E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", lake));
        E.RegisterScene(std::make_unique<engine::Scene>(E, "PASILLO", hall));
        // Different frames let each stored frame be traced to its clip.
        Door->gotoAndStop(3);
        Fountain->gotoAndPlay(4);
        Drawer->gotoAndPlay(7);
        Bird->gotoAndPlay(9);
    }

    // What the pause machine does: a pass over every scene, a frame of the stage, the second pass.
    void Pause() {
        Pass(1);
        // A playing clip with more than one frame moves here: the fountain goes from 4 to 5, while
        // the stopped door stays at 3.
        for (const auto& clip : {Door, Fountain, Cupboard, Drawer, Bird}) clip->advance();
        // The list starts over before the comparing pass, so that it holds the clips of this pause
        // alone.
        E.nFrozenClips = 0;
        Pass(2);
    }
    void Pass(int pass) {
        // Both passes must count from 0, because the number a clip gets in the first is how the
        // second finds its noted frame.
        E.FreezeCounter = 0;
        for (int s = 1; s <= E.nScenes; ++s) E.Scenery().FreezeClipTree(E.Scenes[s]->Clip, pass);
    }
    // What the resume does with the frozen list.
    void Resume() {
        // Both lists count from 1 and share one index.
        for (int n = 1; n <= E.nFrozenClips; ++n) E.FrozenClips.Get(n)->gotoAndPlay(E.FrozenFrames.Get(n));
    }
    std::vector<std::string> FrozenNames() const {
        std::vector<std::string> names;
        for (int n = 1; n <= E.nFrozenClips; ++n) names.push_back(E.FrozenClips.Get(n)->name());
        return names;
    }
};

TEST(PauseSnapshot, FreezesOnlyTheClipsThatMovedOnTheirFirstNotedFrame) {
    PauseWorld w;
    w.Pause();
    // Children from the last to the first, scene by scene; the cupboard before its drawer.
    EXPECT_EQ(w.FrozenNames(), (std::vector<std::string>{"mcCajon", "mcFuente", "mcPajaro"}));
    struct Case {
        engine::ClipPtr clip;
        int frame;
        bool playing;
    };
    // The cupboard plays but has a single frame, so it cannot leave frame 1 and is taken for a
    // still clip. It goes on playing and stays out of the list.
    for (const Case& c : {Case{w.Door, 3, false}, Case{w.Fountain, 4, false}, Case{w.Drawer, 7, false},
                          Case{w.Bird, 9, false}, Case{w.Cupboard, 1, true}}) {
        EXPECT_EQ(c.clip->currentFrame(), c.frame) << c.clip->name();
        EXPECT_EQ(c.clip->isPlaying(), c.playing) << c.clip->name();
    }
    EXPECT_EQ(w.E.FrozenFrames.Get(1), 7);
    EXPECT_EQ(w.E.FrozenFrames.Get(2), 4);
    EXPECT_EQ(w.E.FrozenFrames.Get(3), 9);
    // Visited clips count whether frozen or not: the cupboard is 1, the drawer 2, the fountain 3,
    // the door 4 and the bird 5, with the rooms themselves left out.
    EXPECT_EQ(w.E.FreezeCounter, 5);
}

TEST(PauseSnapshot, ResumePlaysTheFrozenClipsOnAndLeavesStillOnesAlone) {
    PauseWorld w;
    w.Pause();
    w.Resume();
    EXPECT_TRUE(w.Fountain->isPlaying());
    EXPECT_EQ(w.Fountain->currentFrame(), 4);
    EXPECT_TRUE(w.Drawer->isPlaying());
    EXPECT_EQ(w.Drawer->currentFrame(), 7);
    EXPECT_FALSE(w.Door->isPlaying());
    EXPECT_EQ(w.Door->currentFrame(), 3);
}

TEST(PauseSnapshot, AClipAddedBetweenThePassesIsNotCompared) {
    PauseWorld w;
    w.Pass(1);
    auto late = Named("mcNuevo", 10);
    // Children are visited from last to first, so index 0 comes after the bird and takes number 6.
    // Added on top, the clip would take number 5 and be compared with the bird's frame.
    std::dynamic_pointer_cast<platform::Container>(w.E.Scenes[2]->Clip)->addChildAt(late, 0);
    for (const auto& clip : {w.Fountain, w.Drawer, w.Bird, late}) clip->advance();
    w.E.nFrozenClips = 0;
    w.Pass(2);
    // The late clip is visited last and finds no noted frame.
    EXPECT_EQ(w.FrozenNames(), (std::vector<std::string>{"mcCajon", "mcFuente", "mcPajaro"}));
    EXPECT_TRUE(late->isPlaying());
}

TEST(PauseSnapshot, WalkingCharactersStopAndPlayAgain) {
    PauseWorld w;
    struct Walker {
        const char* name;
        bool walking;
    };
    std::vector<engine::ClipPtr> clips;
    for (const Walker& walker : {Walker{"mcJuan", true}, Walker{"mcAna", false}}) {
        auto record = std::make_unique<engine::MovieCharacter>(w.E, walker.name);
        record->swWalking = walker.walking;
        record->CurMovie = Named(walker.name, 8);
        // The clip is saved here because the record is moved away below. The table counts from 1,
        // so the count goes up before the record is put in.
        clips.push_back(record->CurMovie);
        ++w.E.CharacterCount;
        w.E.MovieCharacters.Put(w.E.CharacterCount, w.E.KeepRecord(std::move(record)));
    }
    w.E.Scenery().StopWalkingClips(true);
    EXPECT_FALSE(clips[0]->isPlaying());
    EXPECT_TRUE(clips[1]->isPlaying());  // not walking: left as it was
    // Stopped by hand so that a call starting characters who are not walking would show.
    clips[1]->stop();
    w.E.Scenery().StopWalkingClips(false);
    EXPECT_TRUE(clips[0]->isPlaying());
    EXPECT_FALSE(clips[1]->isPlaying());
}

std::shared_ptr<platform::Clip> Timer(const std::string& name, const std::string& text, bool visible, double alpha) {
    auto timer = Named(name);
    auto field = std::make_shared<platform::TextField>();
    field->setName("txtTimer");
    field->setText(text);
    timer->addChild(field);
    timer->setVisible(visible);
    timer->setAlpha(alpha);
    return timer;
}

TEST(PauseSnapshot, TimerDisplaysAreCapturedAndButtonsOnlyWhenTheRootHasThem) {
    for (bool withButtons : {true, false}) {
        PauseWorld w;
        // Text and alpha differ for each timer, so a value stored in the wrong field would show.
        w.E.Root->addChild(Timer("mcTimer", "01:30", true, 1));
        w.E.Root->addChild(Timer("mcTimerB", "01:29", false, 0.35));
        w.E.Root->addChild(Timer("mcTimer2", "00:05", true, 0.5));
        if (withButtons)
            for (const char* name : {"btnTimerContinuar", "btnTimerAlcanzar", "btnTimerPausar"}) {
                auto button = Named(name);
                button->setVisible(std::string(name) != "btnTimerAlcanzar");
                w.E.Root->addChild(button);
            }
        // Each field starts as the opposite of its button's visibility, so a capture flips all
        // three and a skipped one leaves them as they are.
        w.E.btnContinuarVisible = false;
        w.E.btnAlcanzarVisible = true;
        w.E.btnPausarVisible = false;
        w.E.Scenery().StoreTimerDisplay();
        EXPECT_TRUE(w.E.mcTimerVisible);
        EXPECT_FALSE(w.E.mcTimerBVisible);
        EXPECT_TRUE(w.E.mcTimerVisible2);
        EXPECT_EQ(w.E.mcTimerBAlpha.ToNumber(), 0.35);
        EXPECT_EQ(w.E.mcTimerAlpha2.ToNumber(), 0.5);
        EXPECT_EQ(w.E.mcTimerText.ToText(), "01:30");
        EXPECT_EQ(w.E.mcTimerBText.ToText(), "01:29");
        EXPECT_EQ(w.E.mcTimerText2.ToText(), "00:05");
        // Without the buttons the three fields keep their previous values.
        EXPECT_EQ(w.E.btnContinuarVisible, withButtons) << withButtons;
        EXPECT_EQ(w.E.btnAlcanzarVisible, !withButtons) << withButtons;
        EXPECT_EQ(w.E.btnPausarVisible, withButtons) << withButtons;
    }
}

}  // namespace
