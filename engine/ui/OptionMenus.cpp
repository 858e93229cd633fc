#include "engine/ui/OptionMenus.h"

#include <algorithm>
#include <string>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/ui/Panels.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace engine {

namespace {

ClipPtr RootMenu(const Engine& e, const char* name) { return e.Root ? ChildClip(e.Root, name) : nullptr; }

void Link(Engine& e, const ClipPtr& menu, Task& task) { e.Links(menu).Task = &task; }

Task* LinkedTask(const Engine& e, const ClipPtr& menu) {
    const ClipLinks* links = e.FindLinks(menu);
    return links ? links->Task : nullptr;
}

}  // namespace

platform::Point PointerPosition(const Engine& e) {
    if (e.Root && e.Root->stage()) {
        const platform::Stage* stage = e.Root->stage();
        return e.Root->globalToLocal({stage->mouseX(), stage->mouseY()});
    }
    return {e.MouseX, e.MouseY};
}

int OptionNumber(const platform::DisplayObject& optionClip) {
    const double* number = std::get_if<double>(&optionClip.props().get("Option"));
    return number ? static_cast<int>(*number) : 0;
}

void SetOptionNumber(platform::DisplayObject& optionClip, int number) {
    optionClip.props().set("Option", static_cast<double>(number));
}

void ClampWindowToStage(platform::DisplayObject& window) {
    DisplayPtr background = window.isContainer() ? window.asContainer()->getChildByName("mcFondo") : nullptr;
    if (!background) return;
    double width = background->width() * window.scaleX();
    double height = background->height() * window.scaleY();
    if (window.x() + width > StageWidth) window.setX(StageWidth - width - 5);
    if (window.x() < 5) window.setX(5);
    if (window.y() + height > StageHeight) window.setY(StageHeight - height - 5);
}

void ShowInventoryOptionMenu(Engine& e, Task& task) {
    ClipPtr menu = RootMenu(e, "mcMenuInv");
    if (!menu) {
        e.TraceLog("inventory menu of task " + task.ID + " not shown: the root has no mcMenuInv");
        return;
    }
    for (int n = 1; n <= 4; ++n)
        if (DisplayPtr option = ChildNamed(menu, "mcOpcion" + std::to_string(n))) {
            option->setVisible(false);
            if (DisplayPtr highlight = ChildNamed(option, "mcFondo")) highlight->setAlpha(0);
        }
    DisplayPtr plain = ChildNamed(menu, "mcFondo");
    DisplayPtr skin = ChildNamed(menu, "mcFondoAshpine");
    DisplayPtr background = e.Ashpine ? skin : plain;
    DisplayPtr unused = e.Ashpine ? plain : skin;
    if (unused) {
        unused->setVisible(false);
        unused->setHeight(1);
    }
    if (background) {
        background->setVisible(true);
        background->setWidth(5);
    }

    DisplayPtr lastShown;
    int shown = std::min(task.Panel().nOptions, 4);
    for (int n = 1; n <= shown; ++n) {
        DisplayPtr option = ChildNamed(menu, "mcOpcion" + std::to_string(n));
        if (!option) continue;
        option->setVisible(true);
        lastShown = option;
        DisplayPtr label = ChildNamed(option, "txtOpcion");
        platform::TextField* field = label ? label->asText() : nullptr;
        const OptionText* entry = task.Panel().Options.Get(n).get();
        if (field) {
            field->setAutoSize(platform::AutoSize::Left);
            field->setText(entry ? entry->Text : "");
        }
        if (!background) continue;
        if (field && field->width() + 15 > background->width()) background->setWidth(field->width() + 15);
        background->setHeight(option->y() + option->height() + 3);
    }
    for (int n = 1; n <= shown; ++n)
        if (DisplayPtr option = ChildNamed(menu, "mcOpcion" + std::to_string(n)))
            if (DisplayPtr highlight = ChildNamed(option, "mcFondo"); highlight && background)
                highlight->setWidth(background->width());

    if (e.LastPopUpSource == "INV") ClaimPopup(e, "", false);
    menu->setVisible(true);

    if (!e.Ashpine) {
        platform::Point pointer = PointerPosition(e);
        DisplayPtr target = ChildNamed(menu, "mcTarget");
        menu->setX(pointer.x - (target ? target->x() : 0));
        menu->setY(pointer.y - (target ? target->y() : 0));
        ClampWindowToStage(*menu);
    } else if (DisplayPtr bar = ChildNamed(e.Root, "mcFondoInventario")) {
        double reach = lastShown ? (lastShown->y() + lastShown->height()) * menu->scaleY() : 0;
        menu->setY(bar->y() - reach);
    }
    Link(e, menu, task);
    task.EditPanel().mcMenuInv = menu;
}

void ShowSceneMenu(Engine& e, Item* /*item*/, Task& task) {
    ClaimPopup(e, "", false);
    ClipPtr menu = RootMenu(e, "mcMenuScene");
    if (!menu) {
        e.TraceLog("scene menu of task " + task.ID + " not shown: the root has no mcMenuScene");
        return;
    }
    menu->setVisible(true);
    platform::Point pointer = PointerPosition(e);
    DisplayPtr target = ChildNamed(menu, "mcTarget");
    menu->setX(pointer.x - (target ? target->x() * menu->scaleX() : 0));
    menu->setY(pointer.y - (target ? target->y() * menu->scaleY() : 0));

    // Held against everything on the stage, which may reach beyond the 800 x 500 stage.
    double contentWidth = StageWidth;
    double contentHeight = StageHeight;
    if (e.Root && e.Root->stage()) {
        contentWidth = e.Root->stage()->width();
        contentHeight = e.Root->stage()->height();
    }
    double width = menu->width();
    double height = menu->height();
    if (menu->x() < 0) menu->setX(-5);
    if (menu->x() + width > contentWidth) menu->setX(contentWidth - width + 5);
    if (menu->y() < 0) menu->setY(10);
    if (menu->y() + height > contentHeight) menu->setY(contentHeight - height - 10);
    Link(e, menu, task);
    task.EditPanel().mcMenuScene = menu;
}

void FinishInventoryMenuTask(Engine& e) {
    ClipPtr menu = RootMenu(e, "mcMenuInv");
    if (!menu || !menu->visible()) return;
    if (Task* task = LinkedTask(e, menu)) task->Complete();
}

void UseInventoryVerb(Engine& e, const DisplayPtr& optionClip) {
    ClipPtr menu = RootMenu(e, "mcMenuInv");
    Task* task = menu ? LinkedTask(e, menu) : nullptr;
    if (!task || !optionClip) return;
    int number = OptionNumber(*optionClip);
    const OptionText* option = task->Panel().Options.Get(number).get();
    if (option && option->TargetTaskId == "DRAG_ACTION") {
        e.Ui().UnselectAllBoxes();
        e.Ui().StartBoxDrag(task->OwnerFriend ? task->OwnerFriend->DragMovie : nullptr, true);
    } else if (option && task->OwnerFriend) {
        if (Task* verb = task->OwnerFriend->FindAction(option->TargetTaskId)) verb->Start();
    } else if (!option) {
        e.TraceLog("inventory verb: option " + std::to_string(number) + " of task " + task->ID + " does not exist");
    }
    task->Complete();
}

void SetUpPopupText(const ClipPtr& popup) {
    if (!popup) return;
    if (DisplayPtr label = ChildNamed(popup, "txtPopUp"); label && label->asText()) {
        platform::TextField* field = label->asText();
        field->setAutoSize(platform::AutoSize::Left);
        field->setWordWrap(true);
        field->setMultiline(true);
    }
    popup->setVisible(false);
}

void SetUpAnswerClips(Engine& e) {
    const ClipPtr& window = e.DialogWindow;
    if (!window || !ChildNamed(window, "mcOption1")) return;
    static constexpr double Raise[] = {5, 20, 35};
    for (int n = 1; n <= 3; ++n) {
        std::string name = "mcOption" + std::to_string(n);
        DisplayPtr answer = ChildNamed(window, name);
        if (!answer) continue;
        DisplayPtr button = ChildNamed(window, name + "Button");
        answer->props().set("mcButton", button);
        if (e.TouchMode) {
            answer->setMouseEnabled(false);
            answer->setVisible(false);
            if (button) {
                button->setVisible(false);
                button->setAlpha(0);
            }
        } else {
            if (button) {
                button->setAlpha(0);
                button->setVisible(false);
            }
            answer->setY(answer->y() - Raise[n - 1]);
        }
    }
    window->setVisible(false);
}

}  // namespace engine
