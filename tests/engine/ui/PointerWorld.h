/*
 * Builds the play screen that the pointer tests act on and records what the engine asks of its
 * surroundings. PointerWorld lays out the clips first, then registers the scene and its items on
 * them, and last gives the items their tap sequences. PointerUi replaces the inventory and
 * dialogue calls with entries in Calls and answers from its public fields, while routed taps are
 * noted and passed on to the real router. The shell and play recorders write into an ActionLog
 * owned by the test, so both can share one log and keep a common order.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Sequences.h"
#include "engine/model/Task.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "PanelWorld.h"
#include "tests/InstallService.h"

namespace pointertest {

using paneltest::Box;

// The interaction service with the inventory and dialogue seams recorded, and every routed tap
// written down before the real router runs.
class PointerUi : public engine::UiService {
public:
    void InventoryProcessPress() override { Calls.push_back("ProcessPress"); }
    void InventoryProcessBoxRelease() override { Calls.push_back("ProcessBoxRelease"); }
    void InventoryProcessClick() override { Calls.push_back("ProcessClick"); }
    // The answer is a plain field and does not depend on where the pointer is, so a test sets
    // OnHeldBox itself.
    bool PointerOnHeldItemBox() override { return OnHeldBox; }
    bool CancelTerrainWalk() override { return WalkCancels; }
    bool EndDialogLineForTap(bool force) override {
        // The force flag becomes part of the text, which lets a test tell a forced request from an
        // ordinary one. The return value says whether the line really ended.
        Calls.push_back(force ? "EndLine force" : "EndLine");
        return LineEnds;
    }
    void RouteClick(engine::Item* drag, engine::Item* target, engine::Friend* sequence, bool plainTap) override {
        // Noted before the call below, because the real router may start the sequence and change
        // state. A null argument is written as "-", and plainTap is passed on but not recorded.
        Routed.push_back((drag ? drag->Name : "-") + " " + (target ? target->Name : "-") + " " +
                         (sequence ? sequence->Name : "-"));
        UiService::RouteClick(drag, target, sequence, plainTap);
    }
    void UseSceneVerb(const engine::ClipPtr& button) override { Calls.push_back("UseSceneVerb " + button->name()); }
    void ChooseDialogAnswer(const engine::ClipPtr& button) override { Calls.push_back("Answer " + button->name()); }
    void CloseHintOffer() override { Calls.push_back("CloseHintOffer"); }
    void AskForHint() override { Calls.push_back("AskForHint"); }
    void TypeCodeDigit(int digit) override { Calls.push_back("Digit " + std::to_string(digit)); }
    void WriteSettings() override { Calls.push_back("WriteSettings"); }

    // Compares whole entries, so "EndLine" does not match "EndLine force". It says nothing about
    // order or number of calls; use Calls itself for that.
    bool Called(const std::string& call) const {
        for (const std::string& c : Calls)
            if (c == call) return true;
        return false;
    }

    // Both lists only grow, so after several presses they hold the entries of all of them.
    std::vector<std::string> Calls;
    std::vector<std::string> Routed;
    bool OnHeldBox = false;
    bool WalkCancels = false;
    bool LineEnds = true;
};

// The shell's and the engine core's screen actions, written down.
struct ActionLog {
    std::vector<std::string> Lines;
    void Add(const std::string& line) { Lines.push_back(line); }
    bool Has(const std::string& line) const {
        for (const std::string& l : Lines)
            if (l == line) return true;
        return false;
    }
};

class RecordingShell : public engine::Shell {
public:
    // Keeps a reference, so the log must outlive the recorder.
    explicit RecordingShell(ActionLog& log) : log_(log) {}
    void SetTestFrameRate(int rate) override { log_.Add("SetTestFrameRate " + std::to_string(rate)); }
    void ToggleLogWindow() override { log_.Add("ToggleLogWindow"); }
    void ScrollLog(int pages) override { log_.Add("ScrollLog " + std::to_string(pages)); }
    // The cast cuts off the fraction: a rate of 29.5 is written as "SetFrameRate 29".
    void SetFrameRate(double rate) override { log_.Add("SetFrameRate " + std::to_string(static_cast<int>(rate))); }
    void SaveAndExit() override { log_.Add("SaveAndExit"); }
    // The exit code is dropped, so a test can see that an exit was asked for but not with which
    // code.
    void ExitApplication(int) override { log_.Add("ExitApplication"); }
    void PressOptionsLink(const std::string& service, bool atOnce) override {
        log_.Add("PressOptionsLink " + service + (atOnce ? " at once" : " after a save"));
    }
    void ChooseTitleAction(const std::string& choice) override { log_.Add("ChooseTitleAction " + choice); }
    void ChooseLanguageButton(const std::string& language) override { log_.Add("ChooseLanguageButton " + language); }
    void OpenStorePage() override { log_.Add("OpenStorePage"); }
    void OpenShortVideoPage() override { log_.Add("OpenShortVideoPage"); }
    void ConfirmNewGame() override { log_.Add("ConfirmNewGame"); }
    void RequestAbortFlow() override { log_.Add("RequestAbortFlow"); }

private:
    ActionLog& log_;
};

class RecordingPlay : public engine::PlayControl {
public:
    explicit RecordingPlay(ActionLog& log) : log_(log) {}
    void PressSetupButton() override { log_.Add("PressSetupButton"); }
    void PressHintButton() override { log_.Add("PressHintButton"); }
    void RequestMenuToggle() override { log_.Add("RequestMenuToggle"); }
    void EndTestAdvert() override { log_.Add("EndTestAdvert"); }
    // The entry reads "ToggleAudio", unlike the method's name, and a test has to look for that
    // text.
    void ToggleAllSound() override { log_.Add("ToggleAudio"); }

private:
    ActionLog& log_;
};

// A play screen (root on frame 7) with the three popups, the inventory's first box at the bottom
// and a room of 800 x 400 over a walk range: a door (mcGraph, 100..160 x 100..200), a chest whose
// touch area is only its lid (mcGraphTouch 300..360 x 100..120 of a 300..360 x 100..200 clip), a
// character above both (a clip of 320..380 x 150..250 whose mcGraph is its upper half) and the terrain.
struct PointerWorld {
    // Must stay above Builder: members are built in declaration order, and Builder takes a
    // reference to the engine.
    engine::Engine Engine;
    engine::Builder Builder{Engine};
    PointerUi* Ui = nullptr;
    engine::ClipPtr Root = std::make_shared<platform::Clip>(10);
    engine::ClipPtr SceneClip, WalkRange, PopUp, PopUp2, Box1, DoorClip, ChestClip, HeroClip;
    engine::Scene* Room = nullptr;
    engine::Item *Menu = nullptr, *Terrain = nullptr, *Door = nullptr, *Chest = nullptr, *Hero = nullptr;
    engine::Friend *DoorTap = nullptr, *ChestTap = nullptr, *HeroTap = nullptr, *WalkTap = nullptr;

    PointerWorld() {
        Root->setName("root");
        // Releases count as gameplay on this frame; on frame 6 they are ignored.
        Root->gotoAndStop(7);
        Engine.Root = Root;
        SceneClip = Box(Root, "mcCuartoLaguna", 0, 0, 800, 400);
        // Positions are relative to the parent. The room sits at 0,0, so its children's numbers
        // are also root coordinates, while mcGraph and the other parts start from their own item's
        // corner.
        WalkRange = Box(SceneClip, "mcWalkRange", 0, 250, 800, 150);
        // The order of these boxes is the stacking order the hit search relies on: door, then
        // chest, then character on top.
        DoorClip = Box(SceneClip, "mcPuerta", 100, 100, 60, 100);
        Box(DoorClip, "mcGraph", 0, 0, 60, 100);
        ChestClip = Box(SceneClip, "mcCofre", 300, 100, 60, 100);
        Box(ChestClip, "mcGraph", 0, 0, 60, 100);
        Box(ChestClip, "mcGraphTouch", 0, 0, 60, 20);
        HeroClip = Box(SceneClip, "mcHeroe", 320, 150, 60, 100);
        Box(HeroClip, "mcGraph", 0, 0, 60, 50);
        // The lower half lies outside mcGraph on purpose, so a test can tell a hit on the whole
        // clip from one on the drawing.
        Box(HeroClip, "mcCuerpo", 0, 50, 60, 50);
        PopUp = Box(Root, "mcPopUp", 0, 0, 10, 10);
        PopUp2 = Box(Root, "mcPopUp2", 0, 0, 10, 10);
        // Both popups start hidden because presses act on their visibility; a test shows the one
        // it needs.
        PopUp->setVisible(false);
        PopUp2->setVisible(false);
        Box1 = Box(Root, "mcBox1", 0, 450, 50, 50);
        Box(Box1, "mcFondo", 0, 0, 50, 50);

        Ui = testsupport::Install<PointerUi>(Engine, &engine::Engine::UseUi);
        // The handler does nothing, so a started sequence stays in its first task until a press or
        // tap ends it.
        Engine.Handlers().Register(engine::TaskType::Dummy, [](engine::Task&) {});
        Room = Engine.RegisterScene(std::make_unique<engine::Scene>(Engine, "CUARTO_LAGUNA", SceneClip));
        Builder.UseScene("CUARTO_LAGUNA");
        // This item has no clip and so cannot be hit. It is the drag side of a plain tap, and the
        // tap sequences carry its name.
        Menu = Engine.AddItem(engine::ClipPtr(), "MOUSE", "M");
        Terrain = Engine.AddItem(WalkRange, "TERRENO_LAGUNA", "T");
        Door = Engine.AddItem(DoorClip, "PUERTA", "W");
        Chest = Engine.AddItem(ChestClip, "COFRE", "W");
        Hero = Engine.AddItem(HeroClip, "HEROE", "W");
        Hero->IsCharacter = true;
        DoorTap = Tappable(*Door);
        ChestTap = Tappable(*Chest);
        HeroTap = Tappable(*Hero);
        WalkTap = Tappable(*Terrain);
        Engine.GameState = engine::GameStatePlaying;
        // Any value above 0 would do for the frame rules, which compare with this number and the
        // one before it.
        Engine.NewVersion = 10;
    }

    // The item's tap sequence (named after the menu item), waiting in its first task.
    engine::Friend* Tappable(engine::Item& item) {
        engine::Friend* sequence = Builder.AddSequence(item, "MOUSE");
        // The step is named after the item, for example PUERTA_PASO, which keeps the names apart
        // across the four sequences.
        sequence->AddAction(item.Name + "_PASO", "DUMMY", "", "", "START");
        item.MenuFriend = sequence;
        // Without this flag the hit search passes the item over.
        item.HasMouseEvents = true;
        return sequence;
    }

    void PointAt(double x, double y) {
        // Only stores the position; nothing reacts until a test calls an entry point.
        Engine.MouseX = x;
        Engine.MouseY = y;
    }

    // A foreground sequence that has run `frames` frames, waiting in its first task.
    engine::Friend* Running(engine::Friend* sequence, int frames) {
        engine::StartFriend(Engine, sequence);
        // Set after the start, so whatever count the start leaves is replaced.
        sequence->PassedFrames = frames;
        return sequence;
    }

    // Needs a sequence with at least one task, since front() on an empty list is undefined. The
    // world's tap sequences have one each.
    engine::Task* FirstTask(engine::Friend* sequence) { return sequence->Tasks.front(); }
};

}  // namespace pointertest
