#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Graphics.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

// The fields most objects never set live in records made on their first use: each reads as a
// plain field would, from a fresh object, after a first set, after another rare field came, and
// after going back to its default.
namespace platform {
namespace {

// Whether reading the look epoch twice around `change` sees it move.
bool LookMoves(const std::function<void()>& change) {
    const std::uint64_t before = DisplayObject::lookEpoch();
    change();
    return DisplayObject::lookEpoch() != before;
}

struct RareField {
    const char* name;
    std::function<std::string(const Clip&)> read;
    std::function<void(Clip&)> set;    // to a value other than the default
    std::function<void(Clip&)> reset;  // back to the default
    std::string fresh;                 // as read from a fresh clip and after the reset
    std::string set_;                  // as read after the set
};

std::string Num(double v) { return std::to_string(v); }

const std::vector<RareField>& RareFields() {
    static const std::vector<RareField> fields = {
        {"scaleX", [](const Clip& c) { return Num(c.scaleX()); }, [](Clip& c) { c.setScaleX(-2); },
         [](Clip& c) { c.setScaleX(1); }, Num(1), Num(-2)},
        {"scaleY", [](const Clip& c) { return Num(c.scaleY()); }, [](Clip& c) { c.setScaleY(0.5); },
         [](Clip& c) { c.setScaleY(1); }, Num(1), Num(0.5)},
        {"rotation", [](const Clip& c) { return Num(c.rotation()); }, [](Clip& c) { c.setRotation(270); },
         [](Clip& c) { c.setRotation(360); }, Num(0), Num(-90)},
        {"alpha", [](const Clip& c) { return Num(c.alpha()); }, [](Clip& c) { c.setAlpha(0.25); },
         [](Clip& c) { c.setAlpha(1); }, Num(1), Num(0.25)},
        {"property", [](const Clip& c) { return std::to_string(c.props().size()); },
         [](Clip& c) { c.props().set("Row", 3.0); }, [](Clip& c) { c.props().erase("Row"); }, "0", "1"},
        {"host data", [](const Clip& c) { return c.hostData() ? *static_cast<const std::string*>(c.hostData().get()) : ""; },
         [](Clip& c) { c.setHostData(std::make_shared<std::string>("links")); }, [](Clip& c) { c.setHostData(nullptr); },
         "", "links"},
        {"glow", [](const Clip& c) { return std::to_string(c.filters().size()); },
         [](Clip& c) { c.filters().push_back(GlowFilter{}); }, [](Clip& c) { c.filters().clear(); }, "0", "1"},
        {"click listener", [](const Clip& c) { return std::to_string(c.hasEventListener(EventType::Click)); },
         [](Clip& c) { c.addEventListener(EventType::Click, [](Event&) {}); },
         [](Clip& c) { c.removeEventListeners(EventType::Click); }, "0", "1"},
        {"labels", [](const Clip& c) { return std::to_string(c.frameOfLabel("Abre")); },
         [](Clip& c) { c.addLabel("Abre", 3); },
         [](Clip& c) { c.shareLabels(nullptr); }, "0", "3"},
        {"scenes", [](const Clip& c) { return std::to_string(c.scenes().size()); },
         [](Clip& c) { c.setScenes({{"Uno", 1, 2}, {"Dos", 3, 2}}); }, [](Clip& c) { c.setScenes({}); }, "0", "2"},
        {"frame script", [](const Clip& c) { return std::to_string(c.hasFrameScript(4)); },
         [](Clip& c) { c.addFrameScript(4, [] {}); }, [](Clip& c) { c.addFrameScript(4, nullptr); }, "0", "1"},
        {"sound volume", [](const Clip& c) { return Num(c.soundVolume()); }, [](Clip& c) { c.setSoundVolume(0.3); },
         [](Clip& c) { c.setSoundVolume(1); }, Num(1), Num(0.3)},
    };
    return fields;
}

TEST(RareFieldsTest, EachReadsBackThroughItsFirstSetAnotherFieldAndItsReset) {
    for (const RareField& f : RareFields()) {
        Clip clip(5);
        EXPECT_EQ(f.read(clip), f.fresh) << f.name << " fresh";
        f.set(clip);
        EXPECT_EQ(f.read(clip), f.set_) << f.name << " set";
        // Every other rare field set and reset around it leaves it as it was.
        for (const RareField& other : RareFields()) {
            if (&other == &f) continue;
            other.set(clip);
            EXPECT_EQ(f.read(clip), f.set_) << f.name << " beside " << other.name;
            other.reset(clip);
            EXPECT_EQ(other.read(clip), other.fresh) << other.name << " reset beside " << f.name;
        }
        f.reset(clip);
        EXPECT_EQ(f.read(clip), f.fresh) << f.name << " reset";
        // Set again after its record was made and emptied.
        f.set(clip);
        EXPECT_EQ(f.read(clip), f.set_) << f.name << " set again";
    }
}

// Unscaled, unturned and opaque objects keep no pose, yet stand, move the look epoch and map
// points as ones whose pose was set and set back.
TEST(RareFieldsTest, AnObjectWithoutAPoseStandsAsOneWhosePoseWasReset) {
    Stage stage;
    auto plain = std::make_shared<Shape>();
    auto reset = std::make_shared<Shape>();
    for (const auto& s : {plain, reset}) {
        s->graphics().beginFill(0x00FF00);
        s->graphics().drawRect(0, 0, 10, 20);
        s->setX(30);
        s->setY(40);
        stage.rootClip()->addChild(s);
    }
    reset->setScaleX(3);
    reset->setRotation(45);
    reset->setAlpha(0.5);
    reset->setScaleX(1);
    reset->setRotation(0);
    reset->setAlpha(1);
    const Matrix a = plain->transform(), b = reset->transform();
    for (const auto& [x, y] : std::vector<std::pair<double, double>>{{a.a, b.a}, {a.b, b.b}, {a.c, b.c}, {a.d, b.d}}) {
        EXPECT_EQ(x, y);
        EXPECT_EQ(std::signbit(x), std::signbit(y));
    }
    EXPECT_EQ(plain->getBounds(nullptr).width, reset->getBounds(nullptr).width);
    EXPECT_TRUE(plain->hitTestPoint(35, 45, true));

    struct Case {
        const char* name;
        std::function<void(DisplayObject&)> change;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"scale to 1", [](DisplayObject& o) { o.setScaleX(1); }, false},
        {"turn to 0", [](DisplayObject& o) { o.setRotation(-360); }, false},
        {"turn to -0", [](DisplayObject& o) { o.setRotation(-0.0); }, false},
        {"alpha to 1", [](DisplayObject& o) { o.setAlpha(1); }, false},
        {"scale to 2", [](DisplayObject& o) { o.setScaleY(2); }, true},
        {"alpha to nothing", [](DisplayObject& o) { o.setAlpha(std::nan("")); }, true},
    };
    for (const Case& c : cases) {
        auto fresh = std::make_shared<Shape>();
        fresh->graphics().drawRect(0, 0, 1, 1);
        stage.rootClip()->addChild(fresh);
        EXPECT_EQ(LookMoves([&] { c.change(*fresh); }), c.moves) << c.name;
    }
}

// Drawings and texts keep no counts of their own: one listening for frame events counts in its
// parents as it did when every object kept them, wherever it moves.
TEST(RareFieldsTest, ALeafListeningForFramesCountsInItsParents) {
    using A = DisplayObject::Activity;
    Stage stage;
    auto room = std::make_shared<Clip>(1);
    auto other = std::make_shared<Clip>(1);
    room->stop();
    other->stop();
    stage.rootClip()->addChild(room);
    stage.rootClip()->addChild(other);
    auto shape = std::make_shared<Shape>();
    auto text = std::make_shared<TextField>();
    room->addChild(shape);
    room->addChild(text);

    int heard = 0;
    const ListenerId id = shape->addEventListener(EventType::FrameStart, [&](Event&) { ++heard; });
    shape->addEventListener(EventType::FrameStart, [&](Event&) { ++heard; });
    text->addEventListener(EventType::FrameEnd, [&](Event&) { ++heard; });
    EXPECT_EQ(shape->activeInSubtree(A::FrameStart), 1);
    EXPECT_EQ(shape->activeInSubtree(A::Playing), 0);
    EXPECT_EQ(room->activeInSubtree(A::FrameStart), 1);
    EXPECT_EQ(room->activeInSubtree(A::FrameEnd), 1);
    stage.tick();
    EXPECT_EQ(heard, 3);

    other->addChild(shape);
    EXPECT_EQ(room->activeInSubtree(A::FrameStart), 0);
    EXPECT_EQ(other->activeInSubtree(A::FrameStart), 1);
    shape->removeEventListener(EventType::FrameStart, id);
    EXPECT_EQ(other->activeInSubtree(A::FrameStart), 1);  // one listener left
    shape->removeEventListeners(EventType::FrameStart);
    EXPECT_EQ(other->activeInSubtree(A::FrameStart), 0);
    EXPECT_EQ(stage.activeInSubtree(A::FrameStart), 0);
    room->removeChild(text.get());
    EXPECT_EQ(stage.activeInSubtree(A::FrameEnd), 0);
    heard = 0;
    stage.tick();
    EXPECT_EQ(heard, 0);
}

// A clip's scripts are kept in frame order whatever order they come in; replacing or clearing one
// leaves the others.
TEST(RareFieldsTest, FrameScriptsRunByFrameInAnyOrderTheyCame) {
    Stage stage;
    auto clip = std::make_shared<Clip>(9);
    clip->stop();
    stage.rootClip()->addChild(clip);
    std::vector<int> ran;
    for (int frame : {7, 2, 9, 4, 2})
        clip->addFrameScript(frame, [&ran, frame] { ran.push_back(frame * 10); });
    clip->addFrameScript(4, [&ran] { ran.push_back(44); });
    clip->addFrameScript(9, nullptr);
    clip->addFrameScript(3, nullptr);  // none there: nothing changes
    for (int frame = 1; frame <= 9; ++frame) {
        clip->gotoAndStop(frame);
        stage.flushFrameActions();
    }
    EXPECT_EQ(ran, (std::vector<int>{20, 44, 70}));
    for (int frame : {1, 2, 3, 4, 7, 9}) EXPECT_EQ(clip->hasFrameScript(frame), frame == 2 || frame == 4 || frame == 7) << frame;
}

// A field's lines are made when measured and let go when its text changes; measuring again lays
// the new text out.
TEST(RareFieldsTest, ATextsLinesFollowItsChangesAfterBeingLetGo) {
    TextField field;
    field.setWordWrap(true);
    field.setBoxSize(60, 20);
    field.setAutoSize(AutoSize::Left);
    field.setText("uno dos tres cuatro cinco");
    const int wrapped = field.numLines();
    EXPECT_GT(wrapped, 1);
    field.setText("uno");
    EXPECT_EQ(field.numLines(), 1);
    EXPECT_EQ(field.lines().front().text, "uno");
    field.appendText("\ndos");
    ASSERT_EQ(field.numLines(), 2);
    EXPECT_EQ(field.lines().back().text, "dos");
    EXPECT_TRUE(field.wordWrap());
    EXPECT_EQ(field.autoSize(), AutoSize::Left);
    field.setMultiline(true);
    field.setInput(true);
    EXPECT_TRUE(field.multiline());
    EXPECT_TRUE(field.isInput());
    EXPECT_TRUE(field.wordWrap());
    field.setWordWrap(false);
    EXPECT_FALSE(field.wordWrap());
    EXPECT_TRUE(field.multiline());
    EXPECT_TRUE(field.isInput());
}

// The records the shipped game holds by the ten thousand stay within the sizes they were brought
// down to (on 64-bit builds; narrower ones are smaller).
TEST(RareFieldsTest, TheManyRecordsStayWithinTheirSizes) {
    struct Case {
        const char* name;
        std::size_t size;
        std::size_t most;
    };
    const std::vector<Case> cases = {
        {"DisplayObject", sizeof(DisplayObject), 104},
        {"Shape", sizeof(Shape), 120},
        {"Container", sizeof(Container), 168},
        {"Clip", sizeof(Clip), 224},
        {"TextField", sizeof(TextField), 280},
    };
    for (const Case& c : cases) EXPECT_LE(c.size, c.most) << c.name;
}

}  // namespace
}  // namespace platform
