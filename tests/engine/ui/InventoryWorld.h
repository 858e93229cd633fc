#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/ui/Inventory.h"
#include "engine/ui/OptionMenus.h"
#include "engine/ui/Panels.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "tests/InstallService.h"

namespace invtest {

inline engine::ClipPtr Rect(const engine::ClipPtr& parent, const std::string& name, double x, double y, double w,
                            double h, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    clip->graphics().beginFill(0x808080);
    clip->graphics().drawRect(0, 0, w, h);
    clip->graphics().endFill();
    clip->setX(x);
    clip->setY(y);
    if (parent) parent->addChild(clip);
    return clip;
}

// A picture of an item's class: frames 1 ("Normal") and 2 ("Inventory"), a two-frame drawing, a
// drag area and a background.
inline engine::ClipPtr Picture(const std::string& symbol) {
    engine::ClipPtr clip = Rect(nullptr, symbol, 0, 0, 40, 40, 2);
    clip->addLabel("Normal", 1);
    clip->addLabel("Inventory", 2);
    engine::ClipPtr graph = Rect(clip, "mcGraph", 0, 0, 40, 40, 2);
    graph->addLabel("Normal", 1);
    graph->addLabel("Usada", 2);
    Rect(clip, "mcDrag", 0, 0, 40, 40);
    Rect(clip, "mcFondo", 0, 0, 40, 40);
    return clip;
}

// The main screen with the panel of 28 boxes (two rows of 14, 50 px apart, from y 390), the three
// popups and a room with a current character; the UiService serves the inventory.
struct InventoryWorld {
    engine::Engine E;
    engine::UiService* Ui = nullptr;
    engine::ClipPtr Root = std::make_shared<platform::Clip>();
    engine::ClipPtr Panel, RoomClip, Hero, PopUp;
    engine::Scene* Room = nullptr;
    std::vector<engine::ClipPtr> BoxClips;
    std::vector<std::string> Made;  // symbols of the pictures made

    InventoryWorld() {
        Root->setName("root");
        E.Root = Root;
        RoomClip = Rect(Root, "mcCuarto", 0, 0, 800, 380);
        Hero = Rect(RoomClip, "mcHeroe", 300, 100, 60, 150);
        Rect(Hero, "mcGraph", 0, 0, 60, 150);
        Panel = Rect(Root, "mcFondoInventario", 0, 385, 800, 115);
        Rect(Root, "mcGlobalDrag", 0, 0, 4, 4)->setVisible(false);
        for (int n = 1; n <= 28; ++n) {
            const int col = (n - 1) % 14;
            const int row = (n - 1) / 14;
            engine::ClipPtr box = Rect(Root, "mcBox" + std::to_string(n), 10 + 55.0 * col, 390 + 55.0 * row, 1, 1);
            Rect(box, "mcFondo", 0, 0, 50, 50);
            Rect(box, "mcShowBox", 5, 5, 40, 40);
            engine::ClipPtr drag = Rect(box, "mcDragBox", 0, 0, 10, 10);
            Rect(drag, "mcBorder", 0, 0, 10, 10);
            Rect(box, "mcBorde", 0, 0, 50, 50);
            auto counter = std::make_shared<platform::TextField>();
            counter->setName("txtCounter");
            box->addChild(counter);
            BoxClips.push_back(box);
        }
        for (const char* name : {"mcPopUp", "mcPopUp2", "mcPopUp3"}) {
            engine::ClipPtr popup = Rect(Root, name, 0, 0, 1, 1);
            auto text = std::make_shared<platform::TextField>();
            text->setName("txtPopUp");
            text->setBoxSize(100, 20);
            popup->addChild(text);
            Rect(popup, "mcBarFondo", -10, -10, 10, 10);
            Rect(popup, "mcBarFondo2", -10, -10, 10, 10);
            engine::SetUpPopupText(popup);
            popup->setVisible(false);
        }
        PopUp = engine::ChildClip(Root, "mcPopUp");
        Ui = testsupport::Install<engine::UiService>(E, &engine::Engine::UseUi);
        Inv().MakeClip = [this](const std::string& symbol) {
            Made.push_back(symbol);
            return Picture(symbol);
        };
        Room = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO", RoomClip));
        Room->Personaje = Hero;
        E.curScene = Room;
        E.GameState = engine::GameStatePlaying;
        for (int n = 1; n <= 28; ++n) Ui->AddBox(BoxClips[n - 1], n <= 14 ? "UP" : "DOWN");
    }

    engine::Inventory& Inv() { return Ui->Inv(); }

    // A room item that can go into the inventory (its clip has an "Inventory" frame).
    engine::Item* Thing(const std::string& id, bool stacks = false) {
        engine::ClipPtr clip = Picture("mc" + id);
        clip->setSymbol("Cls" + id);
        clip->setX(100);
        clip->setY(100);
        RoomClip->addChild(clip);
        engine::Item* item = E.AddItem(clip, id, "W", id);
        item->Scene = Room;
        item->InvMultiple = stacks;
        Room->AddItem(item);
        return item;
    }

    // A sequence of `owner` named `name` whose one entry task is declared after `entry` ("START"
    // or "START_INV"); the task has no handler here, so it completes as soon as it starts.
    engine::Friend* Sequence(engine::Item* owner, const std::string& name, const std::string& entry) {
        engine::Friend* f = owner->AddSequence(name, "", "");
        f->AddAction(name + "_" + entry, "UNHANDLED", "", engine::Value(""), entry);
        return f;
    }
    static bool Ran(const engine::Friend* f, const std::string& entry) {
        const engine::Task* task = entry == "START" ? f->StartAction : f->StartInventoryAction;
        return task && task->State == engine::TaskState::Done;
    }

    engine::Item* Get(const std::string& id) {
        for (int n = 1; n <= E.nItems; ++n)
            if (E.Items[n]->Name == id) return E.Items[n];
        return nullptr;
    }

    // The ids shown in the boxes, in slot order, up to the first empty one.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        for (int slot = 0; slot < Inv().nBoxes && Inv().BoxItem[slot]; ++slot) ids.push_back(Inv().BoxItem[slot]->Name);
        return ids;
    }

    // The pointer over a stage point (no stage: the engine's pointer).
    void PointAt(double x, double y) {
        E.MouseX = x;
        E.MouseY = y;
    }
    void PointAtBox(int slot) { PointAt(10 + 55.0 * (slot % 14) + 25, 390 + 55.0 * (slot / 14) + 25); }
};

}  // namespace invtest
