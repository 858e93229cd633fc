/*
 * Fills the engine's saved popup fields by hand, calls RestorePopups and checks the clips, text
 * fields and bars it leaves under the root. Each test works on a fresh PopupWorld, whose painter
 * notes its calls as strings instead of drawing, so a test can compare which popups were painted
 * and with which flags.
 */
#include <gtest/gtest.h>

#include "../model/RoomWorld.h"
#include "engine/ui/PopupRecords.h"
#include "platform/display/TextField.h"

namespace {

using enginetest::AddChild;

// The root's three popups, each with its text field and size bars, and the countdown mcTimerB.
struct PopupWorld : enginetest::RoomWorld {
    engine::ClipPtr Popups[3];
    engine::ClipPtr Timer = AddChild(Root, "mcTimerB");
    std::vector<std::string> Painted;

    PopupWorld() {
        const char* names[] = {"mcPopUp", "mcPopUp2", "mcPopUp3"};
        for (int n = 0; n < 3; ++n) {
            Popups[n] = AddChild(Root, names[n]);
            auto field = std::make_shared<platform::TextField>();
            field->setName("txtPopUp");
            Popups[n]->addChild(field);
            // The bars start at 10 by 10, so the 200 by 64 checked in the first test has to come
            // from RestorePopups.
            for (const char* bar : {"mcBarFondo", "mcBarFondo2"}) {
                engine::ClipPtr clip = AddChild(Popups[n], bar);
                clip->graphics().beginFill(0);
                clip->graphics().drawRect(0, 0, 10, 10);
                clip->graphics().endFill();
            }
        }
    }
    // Here n counts from 1, as the popups are numbered in the engine's fields, while the array
    // counts from 0: Field(2) is the text of mcPopUp2, held in Popups[1].
    platform::TextField& Field(int n) { return *engine::ChildNamed(Popups[n - 1], "txtPopUp")->asText(); }
    // The returned painter keeps a pointer to this world, so it must not outlive it. A flag adds
    // its letter only when set: background A, rounded, without shadow or free flow, is noted as
    // "mcPopUp:A:r".
    engine::PopupPainter Painter() {
        return [this](const engine::ClipPtr& popup, const std::string& background, bool rounded, bool shadow,
                      bool freeFlow) {
            Painted.push_back(popup->name() + ":" + background + (rounded ? ":r" : "") + (shadow ? ":s" : "") +
                              (freeFlow ? ":f" : ""));
        };
    }
};

TEST(PopupRecordsTest, VisiblePopupComesBackWithItsSavedGeometry) {
    PopupWorld w;
    engine::Engine& e = w.Engine;
    e.mcPopUp_visible = true;
    e.mcPopUp_texto = "Hola, abuela";
    e.mcPopUp_fondo = "A";
    e.mcPopUp_rounded = true;
    e.mcPopUp_shadow = false;
    e.mcPopUp_width = 180;
    e.mcPopUp_height = 44;
    e.mcPopUp_x = 310;
    e.mcPopUp_y = 120;
    e.mcPopUp_font_size = 17;
    // Hidden beforehand, so that the visible check below proves the restore showed it.
    w.Popups[0]->setVisible(false);
    engine::RestorePopups(e, w.Painter());

    EXPECT_TRUE(w.Popups[0]->visible());
    EXPECT_EQ(w.Popups[0]->x(), 310);
    EXPECT_EQ(w.Popups[0]->y(), 120);
    EXPECT_EQ(w.Field(1).text(), "Hola, abuela");
    EXPECT_EQ(w.Field(1).width(), 180);
    EXPECT_EQ(w.Field(1).height(), 44);
    EXPECT_EQ(w.Field(1).format().font.size, 17);
    EXPECT_TRUE(w.Field(1).wordWrap());
    const engine::DisplayPtr bar = engine::ChildNamed(w.Popups[0], "mcBarFondo2");
    EXPECT_FALSE(bar->visible());
    // The bar is 20 larger than the saved text size in both directions: 180 + 20 = 200 and 44 + 20
    // = 64.
    EXPECT_EQ(bar->width(), 200);
    EXPECT_EQ(bar->height(), 64);
    // The whole list is compared, so a second paint call, for this popup or another, would fail
    // here too.
    EXPECT_EQ(w.Painted, std::vector<std::string>{"mcPopUp:A:r"});
    EXPECT_FALSE(w.Popups[1]->visible());
    EXPECT_FALSE(w.Timer->visible());
}

TEST(PopupRecordsTest, FreeFlowPopupShowsTheTimerInTestBuilds) {
    PopupWorld w;
    w.Engine.TestVersion = true;
    w.Engine.mcPopUp2_visible = true;
    w.Engine.mcPopUp2_shadow = true;
    w.Engine.mcPopUp2_texto = "...";
    w.Timer->setVisible(false);
    engine::RestorePopups(w.Engine, w.Painter());
    EXPECT_TRUE(w.Popups[1]->visible());
    EXPECT_TRUE(w.Timer->visible());
    // Free flow shows up twice: the field neither wraps nor takes several lines, and the painter
    // receives the flag noted as ":f".
    EXPECT_FALSE(w.Field(2).wordWrap());
    EXPECT_FALSE(w.Field(2).multiline());
    EXPECT_FALSE(w.Popups[0]->visible());
    EXPECT_EQ(w.Painted, std::vector<std::string>{"mcPopUp2::s:f"});
}

TEST(PopupRecordsTest, ThirdPopupIsRebuiltOnlyInTheSkinMode) {
    for (bool skin : {false, true}) {
        // Built anew for each mode, so nothing restored in one pass can be seen in the other.
        PopupWorld w;
        w.Engine.Ashpine = skin;
        w.Engine.mcPopUp3_visible = true;
        w.Engine.mcPopUp3_texto = "Llave";
        w.Popups[2]->setVisible(false);
        engine::RestorePopups(w.Engine, w.Painter());
        // With Ashpine off the record is passed over although it is marked visible: the popup
        // stays hidden and its field keeps no text.
        EXPECT_EQ(w.Popups[2]->visible(), skin);
        EXPECT_EQ(w.Field(3).text(), skin ? "Llave" : "");
    }
}

}  // namespace
