/*
 * Plays the monk's room headless to a loss and checks that one model task, looked up beforehand,
 * is Waiting under the lose screen and Done after it closes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Task.h"
#include "frontends/headless/HeadlessDriver.h"
#include "platform/display/DisplayObject.h"
#include "ShippedGame.h"

namespace {

using roomtests::EngineOf;
using roomtests::StartIn;

// A path that finds nothing counts as not shown, so the wait below can poll before the clip
// exists.
bool Shown(frontends::HeadlessDriver& d, const std::string& path) {
    auto found = d.find(path);
    return found && found.value()->visible();
}

// The room's music is not there while the lose screen is up: it plays again only once the screen
// is closed, whichever of the five monk frames it showed.
TEST(MonkRoom, TheMusicComesBackOnlyWhenTheLoseScreenIsClosed) {
    auto d = StartIn("CUARTO_MONJE", "mcVukoRobot");
    ASSERT_TRUE(d && d->game());
    engine::Item* delay = EngineOf(*d).FindItem("DELAY_CUARTO_MONJE");
    ASSERT_NE(delay, nullptr);
    const engine::Task* music = nullptr;
    for (const engine::Friend* sequence : delay->Friends)
        if (sequence->Name == "DELAY_CUARTO_MONJE_PIERDE") music = sequence->FindAction("REANUDA_MUSICA");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->SubType, "RESUME_MUSIC");
    EXPECT_EQ(music->Branch().OrPreviousIds.size(), 5u);

    ASSERT_TRUE(d->tapObject("PANAL_INV").ok());
    // The cap of 2000 frames turns a loss that never comes into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 2000 && !Shown(*d, "mcPerdiste"); ++frame) d->runFrames(1);
    ASSERT_TRUE(Shown(*d, "mcPerdiste"));
    // Ten further frames with the screen up give a task that resumes too early time to leave
    // Waiting.
    d->runFrames(10);
    EXPECT_EQ(music->State, engine::TaskState::Waiting);
    ASSERT_TRUE(d->tapObject("mcPerdiste.mcCerrar").ok());
    d->runFrames(5);
    EXPECT_FALSE(Shown(*d, "mcPerdiste"));
    EXPECT_EQ(music->State, engine::TaskState::Done);
}

}  // namespace
