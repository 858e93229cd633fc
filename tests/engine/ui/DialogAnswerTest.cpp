/*
 * Checks what choosing a dialogue answer does, along with nearby steps of the interaction service:
 * the dialogue help, inventory drags, head expressions and translated texts. DialogWorld builds a
 * small engine with one room, a running DIALOG task and a shown answer window. DialogUi stands in
 * for a few service calls and hands out a FakeNode, which notes what a choice asks of it. A test
 * adds answers first, then chooses by number or by tapped clip, and reads the node's calls, the
 * captions and the task's state. Answer numbers start at 1 throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/Builder.h"
#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogAnswers.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace {

// A null parent leaves the clip detached, which is how the root is made. The head tests ask for
// more frames so that each expression label has its own.
engine::ClipPtr Child(const engine::ClipPtr& parent, const std::string& name, int frames = 1) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    if (parent) parent->addChild(clip);
    return clip;
}

// The node shown: its answers and what the choice asked of it.
class FakeNode : public engine::DialogNodeView {
public:
    // Numbers run from 1, so 2 returns Answers[1]. Zero, negative and too large numbers give null.
    // The node keeps ownership of what it returns.
    engine::DialogOption* Answer(int index) override {
        return index >= 1 && index <= static_cast<int>(Answers.size()) ? Answers[index - 1].get() : nullptr;
    }
    bool EndsDialog() const override { return Ends; }
    // The chosen text has its own field and does not enter Calls, so tests can compare the window
    // and jump calls as an exact sequence.
    void SetMessageSelected(const std::string& text) override { MessageSelected = text; }
    void CloseWindow() override { Calls.push_back("CloseWindow"); }
    void LeaveDialog() override { Calls.push_back("LeaveDialog"); }
    void GoToBlock(const std::string& name) override { Calls.push_back("GoToBlock " + name); }

    std::vector<std::unique_ptr<engine::DialogOption>> Answers;
    bool Ends = false;
    std::string MessageSelected;
    std::vector<std::string> Calls;
};

// Replaces just the four calls below. ChooseDialogAnswer, StepInventoryDrag and
// SyncHeadExpressions stay those of the base class, so tests that go through E.Ui() run the real
// code.
class DialogUi : public engine::UiService {
public:
    engine::DialogNodeView* ShownDialogNode() override { return Node; }
    // Records the source and text as "PANEL:Primero" and shows nothing. The speech panel therefore
    // stays hidden until a test shows it itself.
    void ShowCaption(const std::string& text, const engine::ClipPtr&, const std::string& source) override {
        Captions.push_back(source + ":" + text);
    }
    engine::Item* InventoryItemDragged() override { return Dragged; }
    void FindDropTarget() override { ++DropSearches; }

    // Borrowed from DialogWorld, which sets it in its constructor.
    engine::DialogNodeView* Node = nullptr;
    std::vector<std::string> Captions;
    engine::Item* Dragged = nullptr;
    int DropSearches = 0;
};

// A root with the dialogue clip (three answers, their buttons, the help clip) and the speech panel,
// one room with the player, and a running DIALOG task.
struct DialogWorld {
    engine::Engine E;
    // Builder is initialised from E, so E has to stay declared before it.
    engine::Builder Builder{E};
    DialogUi* Ui = nullptr;
    FakeNode Node;
    engine::ClipPtr Root = Child(nullptr, "root");
    engine::ClipPtr Window, Help, Panel, SceneClip, Hero;
    engine::Scene* Laguna = nullptr;
    engine::Item* Heroe = nullptr;
    engine::Task* Dialog = nullptr;

    DialogWorld() {
        E.Root = Root;
        Window = Child(Root, "mcDialogWindow");
        for (int n = 1; n <= 3; ++n) {
            // Each answer clip holds the text field, while its button is a sibling named after it:
            // mcOption2 goes with mcOption2Button. The tap tests depend on this pairing by name.
            engine::ClipPtr answer = Child(Window, "mcOption" + std::to_string(n));
            auto field = std::make_shared<platform::TextField>();
            field->setName("txtOpcion");
            answer->addChild(field);
            Child(Window, "mcOption" + std::to_string(n) + "Button");
        }
        Help = Child(Window, "mcDialogHelp");
        E.DialogWindow = Window;
        Panel = Child(Root, "mcPanel");
        Panel->setVisible(false);
        SceneClip = Child(Root, "mcCuartoLaguna");
        Hero = Child(SceneClip, "mcHeroe");
        Child(Hero, "mcGraph");

        auto ui = std::make_unique<DialogUi>();
        // The raw pointer is taken before the move, as the engine owns the service from UseUi on.
        // Through it tests reach the fake's own fields.
        Ui = ui.get();
        Ui->Node = &Node;
        E.UseUi(std::move(ui));
        Laguna = E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_LAGUNA", SceneClip));
        Builder.UseScene("CUARTO_LAGUNA");
        auto item = std::make_unique<engine::Item>(E, Hero, "HEROE", "W");
        // The item takes its room from E.curScene, so the scene must have been registered and put
        // in use before this line.
        item->Scene = E.curScene;
        Heroe = E.RegisterItem(std::move(item));
        Laguna->CurCharacterItem = Heroe;
        Laguna->Personaje = Hero;
        engine::Friend* sequence = Builder.AddSequence(*Heroe, "mouse_heroe");
        Dialog = sequence->AddAction("HABLA", "DIALOG", "", engine::Value("SALUDA_1"), "");
        // A running task, E.DialogTask and a visible window together make up an open dialogue.
        // DialogEnded looks at the same three things.
        Dialog->State = engine::TaskState::Running;
        E.DialogTask = Dialog;
        Window->setVisible(true);
    }

    // The returned pointer stays valid when more answers are added: the vector may move its
    // unique_ptrs, but not the options they own. The first answer added is number 1.
    engine::DialogOption* AddAnswer(const std::string& text, const std::string& next = "") {
        Node.Answers.push_back(std::make_unique<engine::DialogOption>(E, text, next));
        return Node.Answers.back().get();
    }
    // All three signs must agree, so a half-finished ending, such as a done task with its window
    // still up, does not count.
    bool DialogEnded() const { return Dialog->State == engine::TaskState::Done && !E.DialogTask && !Window->visible(); }
};

}  // namespace

// The second answer is the once-only one, so it is chosen with 2. The window closes before the
// jump, and the other answer stays unused. Choosing it again leaves it used and does not end the
// dialogue.
TEST(DialogAnswer, AOnceAnswerIsUsedAfterItsFirstChoiceAndRaisesItsFlag) {
    DialogWorld world;
    world.AddAnswer("Hola");
    engine::DialogOption* once = world.AddAnswer("Adios", "DESPEDIDA");
    once->Once = true;
    once->SetsFlag = "SE_DESPIDIO";

    engine::ChooseDialogOption(world.E, 2);
    EXPECT_TRUE(once->Used);
    EXPECT_EQ(world.Node.MessageSelected, "Adios");
    EXPECT_TRUE(world.E.HasFlag("SE_DESPIDIO"));
    EXPECT_EQ(world.Node.Calls, (std::vector<std::string>{"CloseWindow", "GoToBlock DESPEDIDA"}));
    EXPECT_FALSE(world.Node.Answers[0]->Used);

    engine::ChooseDialogOption(world.E, 2);
    EXPECT_TRUE(once->Used);
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Running);
}

TEST(DialogAnswer, AnEndingAnswerOrNodeEndsTheDialogueEvenWithANextNode) {
    struct Case {
        bool answerEnds;
        bool nodeEnds;
        bool ended;
    };
    // Covers the four combinations of the two flags. Either one is enough to end the dialogue, and
    // then GoToBlock must not appear although the answer names OTRO_NODO; with neither set the
    // jump is taken.
    const std::vector<Case> cases = {{true, false, true}, {false, true, true}, {true, true, true}, {false, false, false}};
    for (const Case& c : cases) {
        DialogWorld world;
        engine::DialogOption* answer = world.AddAnswer("Basta", "OTRO_NODO");
        answer->EndsDialog = c.answerEnds;
        world.Node.Ends = c.nodeEnds;
        engine::ChooseDialogOption(world.E, 1);
        EXPECT_EQ(world.DialogEnded(), c.ended) << c.answerEnds << c.nodeEnds;
        std::vector<std::string> expected = c.ended ? std::vector<std::string>{"CloseWindow", "LeaveDialog"}
                                                    : std::vector<std::string>{"CloseWindow", "GoToBlock OTRO_NODO"};
        EXPECT_EQ(world.Node.Calls, expected);
    }
}

TEST(DialogAnswer, TheJumpRuleWinsOverTheNextNode) {
    DialogWorld world;
    engine::DialogOption* answer = world.AddAnswer("Pregunta", "NORMAL");
    // The part before the @ is a flag and the part after it the node to go to. As the flag is set,
    // CON_LLAVE replaces the answer's own NORMAL.
    answer->JumpCondition = "TIENE_LLAVE@CON_LLAVE";
    world.E.SetFlag("TIENE_LLAVE");
    engine::ChooseDialogOption(world.E, 1);
    EXPECT_EQ(world.Node.Calls.back(), "GoToBlock CON_LLAVE");
}

TEST(DialogAnswer, ChooseNextByConditionFollowsBothForms) {
    struct Case {
        const char* condition;
        const char* target;
        const char* next;
    };
    // Just LLAVE is set. With an empty target, "FLAG@NODE" gives NODE if the flag is set, and a
    // form without a node gives nothing. With a target, the clauses split by semicolons must all
    // hold: HAVE@LLAVE passes and HAVE@PALA fails the whole rule. An empty condition gives no jump
    // even with a target, while a clause with another word, such as OTRA@COSA, does not hold the
    // target back.
    const std::vector<Case> cases = {
        {"", "DESTINO", ""},
        {"LLAVE@NODO_A", "", "NODO_A"},
        {"PALA@NODO_A", "", ""},
        {"LLAVE", "", ""},
        {"HAVE@LLAVE;DONTHAVE@PALA", "DESTINO", "DESTINO"},
        {"HAVE@LLAVE;HAVE@PALA", "DESTINO", ""},
        {"LLAVE", "DESTINO", "DESTINO"},
        {"DONTHAVE@LLAVE", "DESTINO", ""},
        {"OTRA@COSA", "DESTINO", "DESTINO"},
    };
    DialogWorld world;
    world.E.SetFlag("LLAVE");
    for (const Case& c : cases)
        EXPECT_EQ(engine::ChooseNextByCondition(world.E, c.condition, c.target), c.next) << c.condition << " " << c.target;
}

TEST(DialogAnswer, WithoutANextNodeTheAnswerShowsItsPanelTextsInTurnUnlessThePanelIsUp) {
    DialogWorld world;
    engine::DialogOption* answer = world.AddAnswer("Mira");
    answer->AddPanelText("Primero");
    answer->AddPanelText("Segundo");
    // Three choices over two texts show that the turn wraps round to the first. The fake service
    // never shows mcPanel, so the panel does not block the second and third choice.
    for (int n = 0; n < 3; ++n) engine::ChooseDialogOption(world.E, 1);
    EXPECT_EQ(world.Ui->Captions, (std::vector<std::string>{"PANEL:Primero", "PANEL:Segundo", "PANEL:Primero"}));
    world.Panel->setVisible(true);
    engine::ChooseDialogOption(world.E, 1);
    // With the panel up the choice adds no caption, and the dialogue is neither ended nor moved
    // on.
    EXPECT_EQ(world.Ui->Captions.size(), 3u);
    EXPECT_EQ(world.Dialog->State, engine::TaskState::Running);
}

TEST(DialogAnswer, AButtonTapChoosesTheAnswerOfItsAnswerClip) {
    DialogWorld world;
    world.AddAnswer("Uno", "NODO_UNO");
    world.AddAnswer("Dos", "NODO_DOS");
    auto second = engine::ChildClip(world.Window, "mcOption2");
    // The number is kept on the answer clip and not on its button, so a tap on mcOption2Button has
    // to find mcOption2 to learn that it means answer 2. It is stored as a double.
    second->props().set(engine::AnswerIndexProperty, 2.0);
    engine::PressAnswerButton(world.E, engine::ChildClip(world.Window, "mcOption2Button"));
    EXPECT_EQ(world.Node.MessageSelected, "Dos");
    // Cleared so that the next check cannot pass on the text left by the first tap.
    world.Node.MessageSelected.clear();
    engine::PressAnswerButton(world.E, second);
    EXPECT_EQ(world.Node.MessageSelected, "Dos");

    // An answer clip without an index (a used once-only answer) takes no choice.
    world.Node.MessageSelected.clear();
    engine::PressAnswerButton(world.E, engine::ChildClip(world.Window, "mcOption1Button"));
    EXPECT_EQ(world.Node.MessageSelected, "");
}

// Takes the same path as the test above but enters through the service, which shows that
// ChooseDialogAnswer passes the tapped clip on.
TEST(DialogAnswer, TheInteractionServiceChoosesTheAnswerOfATappedButton) {
    DialogWorld world;
    world.AddAnswer("Uno", "NODO_UNO");
    world.AddAnswer("Dos", "NODO_DOS");
    engine::ChildClip(world.Window, "mcOption2")->props().set(engine::AnswerIndexProperty, 2.0);
    world.E.Ui().ChooseDialogAnswer(engine::ChildClip(world.Window, "mcOption2Button"));
    EXPECT_EQ(world.Node.MessageSelected, "Dos");
}

TEST(DialogAnswer, SetDialogHelpHidesTheHelpWhileLocked) {
    DialogWorld world;
    engine::SetDialogHelp(world.E, true);
    EXPECT_TRUE(world.E.DialogsLocked);
    EXPECT_FALSE(world.Help->visible());
    engine::SetDialogHelp(world.E, false);
    EXPECT_FALSE(world.E.DialogsLocked);
    EXPECT_TRUE(world.Help->visible());
}

// The search needs an item being dragged, no running sequence and no touch mode. The first case
// meets all three, and each of the others breaks exactly one.
TEST(DialogAnswer, TheDragTargetIsSoughtOnlyForAPointerDragOutsideSequences) {
    struct Case {
        bool dragging;
        bool sequenceRuns;
        bool touch;
        bool sought;
    };
    const std::vector<Case> cases = {
        {true, false, false, true}, {false, false, false, false}, {true, true, false, false}, {true, false, true, false}};
    for (const Case& c : cases) {
        DialogWorld world;
        world.Ui->Dragged = c.dragging ? world.Heroe : nullptr;
        world.E.curFlowFriend = c.sequenceRuns ? world.Dialog->OwnerFriend : nullptr;
        world.E.TouchMode = c.touch;
        world.E.Ui().StepInventoryDrag();
        EXPECT_EQ(world.Ui->DropSearches, c.sought ? 1 : 0) << c.dragging << c.sequenceRuns << c.touch;
    }
}

TEST(HeadSync, HeadsFollowTheLockedThenTheClipExpressionOutsideDialogues) {
    DialogWorld world;
    engine::ClipPtr head = Child(world.Hero, "mcCabeza", 3);
    head->addLabel("Normal", 1);
    // Each label has its own frame, so currentFrame tells which expression the head shows: 1
    // Normal, 2 Asustado, 3 Feliz.
    head->addLabel("Asustado", 2);
    head->addLabel("Feliz", 3);
    world.Hero->props().set("Expresion", std::string("Asustado"));
    world.E.AttachCharacter(*world.Heroe);
    engine::MovieCharacter* character = world.E.FindMovieCharacter("mcHeroe");
    ASSERT_TRUE(character);
    character->CurrentScene = world.Laguna;

    // During the dialogue the current room's heads are the dialogue's.
    world.E.Ui().SyncHeadExpressions();
    EXPECT_EQ(head->currentFrame(), 1);

    // With the dialogue gone the sync takes the expression from the clip's property, so the head
    // goes to frame 2.
    world.E.DialogTask = nullptr;
    world.E.Ui().SyncHeadExpressions();
    EXPECT_EQ(head->currentFrame(), 2);
    // The item's locked expression wins over the clip's, which is still Asustado.
    world.Heroe->LockedExpresion = "Feliz";
    world.E.Ui().SyncHeadExpressions();
    EXPECT_EQ(head->currentFrame(), 3);
    // A label the head does not have leaves it on the frame it was on; it does not fall back to
    // Normal.
    world.Heroe->LockedExpresion = "NoExiste";
    world.E.Ui().SyncHeadExpressions();
    EXPECT_EQ(head->currentFrame(), 3);
}

TEST(HeadSync, TheRoomBeingLeftIsSyncedDuringADialogueWhileItShows) {
    DialogWorld world;
    engine::ClipPtr head = Child(world.Hero, "mcCabeza", 2);
    head->addLabel("Normal", 1);
    head->addLabel("Asustado", 2);
    world.Hero->props().set("Expresion", std::string("Asustado"));
    world.E.AttachCharacter(*world.Heroe);
    engine::ClipPtr otherClip = Child(world.Root, "mcCasaAbuela");
    // The current room changes while the dialogue task stays set, and the hero's room becomes the
    // previous one. That room's heads are not the dialogue's, so they may be synced, provided the
    // room still shows.
    world.E.curScene = world.E.RegisterScene(std::make_unique<engine::Scene>(world.E, "CASA_ABUELA", otherClip));
    world.E.PrevScene = world.Laguna;

    // At alpha 0 the room counts as not shown and the head stays put; at 0.5, midway through a
    // fade, it is synced.
    world.SceneClip->setAlpha(0);
    world.E.Ui().SyncHeadExpressions();
    EXPECT_EQ(head->currentFrame(), 1);
    world.SceneClip->setAlpha(0.5);
    world.E.Ui().SyncHeadExpressions();
    EXPECT_EQ(head->currentFrame(), 2);
}

TEST(Languages, TextsShowTheTranslationOfTheChosenLanguage) {
    struct Case {
        const char* language;
        const char* extra;
        int index;
        const char* shown;
    };
    // The index counts from 1 with Spanish first, so Frances is 4. Portugues without an extra list
    // and the lower-case "spanish" are not accepted: the index is -1 and the first text is shown.
    const std::vector<Case> cases = {
        {"Spanish", "Portugues;Frances", 1, "Hola"},
        {"English", "Portugues;Frances", 2, "Hello"},
        {"Frances", "Portugues;Frances", 4, "Bonjour"},
        {"Portugues", "", -1, "Hola"},
        {"spanish", "", -1, "Hola"},
    };
    for (const Case& c : cases) {
        DialogWorld world;
        world.E.RegisterLanguages();
        world.E.SelectLanguage(c.language, c.extra);
        EXPECT_EQ(world.E.LanguageIndex, c.index) << c.language;
        engine::DialogOption* answer = world.AddAnswer("Hola");
        // The constructor's text is number 1 and these follow in order: Hola, Hello, Ola, Bonjour.
        // Index 4 is thus Bonjour. The choice then has to pass on the translated text, not the
        // first one.
        for (const char* text : {"Hello", "Ola", "Bonjour", "Hallo", "Ciao", "Privet"}) answer->AddMessages(text);
        EXPECT_EQ(answer->Text, c.shown) << c.language;
        engine::ChooseDialogOption(world.E, 1);
        EXPECT_EQ(world.Node.MessageSelected, c.shown) << c.language;
    }
}
