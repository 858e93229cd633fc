// The shipped shared clips: every character of the character table with its facings, head and
// touch area, and the root screens of play on the game frame of the main timeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/library/ClipLibrary.h"
#include "platform/library/SyncCheck.h"

namespace platform {
namespace {

// Frame of the Main symbol on which the play screens are looked up. It must move along with that
// timeline, since children that exist on certain frames only would otherwise not be found.
constexpr int GameFrame = 7;

// One library for all tests here, loaded on first use because reading the data is repeated work.
// The flag is set before loading, so a load that throws does so for the first caller and is not
// tried again; a second try would meet symbols already held and report them as duplicates. Tests
// change the clips they instantiate, never the library.
ClipLibrary& SharedLibrary() {
    static ClipLibrary lib;
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        lib.loadFolder(ClipLibrary::dataDir() / "main");
        lib.loadFolder(ClipLibrary::dataDir() / "characters");
    }
    return lib;
}

// Accepts a null parent, and one that is no container, and answers null for both. Calls can
// therefore be nested, and a missing link in the middle shows up as a failed check rather than a
// crash.
DisplayPtr Child(const DisplayPtr& parent, const std::string& name) {
    const Container* container = parent ? parent->asContainer() : nullptr;
    return container ? container->getChildByName(name) : nullptr;
}

// Null also when the child exists but is not a Clip, such as a text field, so a non-null result
// proves both presence and kind.
std::shared_ptr<Clip> ChildClip(const DisplayPtr& parent, const std::string& name) {
    return std::dynamic_pointer_cast<Clip>(Child(parent, name));
}

// The list is kept by hand and drives the two tests over all characters below. A new character is
// covered by them once its symbol is added here.
const std::vector<std::string> Characters = {
    "mcVukoFennic",   "mcVuko",       "mcZarodod",  "mcVukoRobot",   "mcAbuela",       "mcRepartidor",
    "mcRepartidor2",  "mcMonje",      "mcRobotPerrito", "mcBrea",    "mcAngryRosado",  "mcAngryAzul",
    "mcAngryVerde",   "mcAngryNaranja", "mcAngryPaloRosa", "mcOso",  "mcVodeveChar",   "mcYoutuber",
    "mcDrumlin",      "mcSurimel",    "mcTobrec",   "mcParvex",      "mcGato",         "mcGanadora"};

TEST(SharedCharacters, EveryCharacterHasItsFacingsHeadFootprintAndTouchArea) {
    ASSERT_NO_THROW(SharedLibrary());
    for (const std::string& name : Characters) {
        SCOPED_TRACE(name);
        // An ASSERT leaves the whole test, not just this round of the loop, so the characters
        // after a missing one are not looked at in that run. The EXPECT checks below go on and
        // gather further failures.
        ASSERT_TRUE(SharedLibrary().has(name));
        auto clip = SharedLibrary().instantiateClip(name);
        for (const char* label : {"Stand_Front", "Stand_Back", "Stand_Lateral", "Walk_Front", "Walk_Back", "Walk_Lateral"})
            EXPECT_GT(clip->frameOfLabel(label), 0) << label;
        for (const char* part : {"mcCabeza", "mcBase", "mcBlock", "mcPanel", "mcGraph"})
            EXPECT_NE(Child(clip, part), nullptr) << part;
        // The game graphic lies two levels down, inside mcGraph, and both levels must be clips. If
        // mcGraph is missing, the inner call gives null and so does the outer one.
        EXPECT_NE(ChildClip(ChildClip(clip, "mcGraph"), "mcGraphJuego"), nullptr);
        auto head = ChildClip(clip, "mcCabeza");
        ASSERT_NE(head, nullptr);
        for (const char* expression : {"Normal", "Asustado", "Alegre", "Triste", "Furioso"})
            EXPECT_GT(head->frameOfLabel(expression), 0) << expression;
    }
}

// The faces the rooms set on characters' heads.
const char* const RoomExpressions[] = {"Normal", "Asustado", "Alegre", "Feliz", "Furioso",
                                       "Asombrado", "Amargo", "Triste", "Asustado2"};

// Goes to each expression on the head and counts the children present there. Timeline children
// come and go with the frame, so the count must be taken after the jump, not on the frame the head
// starts with.
TEST(SharedCharacters, EveryHeadHasEachExpressionTheRoomsSetWithAFaceOfItsOwn) {
    for (const std::string& name : Characters) {
        SCOPED_TRACE(name);
        auto head = ChildClip(SharedLibrary().instantiateClip(name), "mcCabeza");
        ASSERT_NE(head, nullptr);
        for (const char* expression : RoomExpressions) {
            // Checked before the jump, because gotoAndStop needs a label that exists. An unknown
            // label gives 0, and real frames start at 1.
            ASSERT_GT(head->frameOfLabel(expression), 0) << expression;
            // Each frame draws its features on top of the head itself.
            head->gotoAndStop(expression);
            EXPECT_GT(head->children().size(), 0u) << expression;
        }
    }
}

// The poses and animations the rooms put the playable characters and the girl in; those played and
// waited for report their end.
TEST(SharedCharacters, PlayableCharactersHaveThePosesTheRoomsPlay) {
    // Splits labels by what is asked of them: those in poses need only exist, while those in
    // synced are also handed to CheckSyncPlays.
    struct Case {
        const char* character;
        std::vector<const char*> poses;
        std::vector<const char*> synced;
    };
    const Case cases[] = {
        {"mcVukoFennic",
         {"AgachaPerfil", "EstiraManoEspalda", "EstiraManoPerfil", "MiraObjetoRobotPayaso", "AgarraObjetoRobotPayaso",
          "PoneChipRobot2"},
         {"PoneChipRobot", "ApretaControlManoRobot"}},
        {"mcVukoRobot",
         {"AgachaPerfil", "AgachaPerfil_I", "AgachaPerfil_D", "AgachaEspalda", "EstiraManoEspalda", "EstiraManoPerfil_I",
          "EstiraManoPerfil_D", "ArribaBanca", "PoneDisfrazArbol", "SerruchaArbol2"},
         {"TiraMasaArbol", "SerruchaArbol", "EntraBarril", "SubeBancaTrampa", "PoneGanchoTrampa", "PoneMunecoTrampa",
          "BajaBancaTrampaHotel"}},
        {"mcGanadora", {"EstiraBrazos", "Stand_Lateral@Gato", "Walk_Front@Gato"}, {"RecibeGato"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        auto clip = SharedLibrary().instantiateClip(c.character);
        for (const char* pose : c.poses) EXPECT_GT(clip->frameOfLabel(pose), 0) << pose;
        std::vector<SyncPlay> plays;
        // Turns each synced label into a play of that character's symbol. CheckSyncPlays answers
        // with a list of problems, each of which becomes its own failure, so an empty list passes.
        for (const char* pose : c.synced) plays.push_back({"shared", c.character, pose});
        for (const std::string& problem : CheckSyncPlays(SharedLibrary(), plays)) ADD_FAILURE() << problem;
    }
}

TEST(SharedCharacters, WalkCyclesReachTheNextLabelAndAliasesHaveTheirOwnFrames) {
    auto girl = SharedLibrary().instantiateClip("mcGanadora");
    for (const char* label : {"Stand_Front@Gato", "Walk_Front@Gato", "Walk_Back@Gato", "Walk_Lateral@Gato"})
        EXPECT_GT(girl->frameOfLabel(label), 0) << label;
    // The carrying variant must begin on a later frame than Walk_Lateral. Checking only that the
    // label exists would also pass if it shared a frame with an earlier label.
    EXPECT_GT(girl->frameOfLabel("Walk_Front@Gato"), girl->frameOfLabel("Walk_Lateral"));
}

TEST(SharedCharacters, ConditionalPartsOfTheTableStartHidden) {
    struct Case {
        const char* character;
        const char* part;
    };
    for (const Case& c : {Case{"mcMonje", "mcMasaMonjeRopa1"}, Case{"mcRobotPerrito", "mcDisfrazConectoresCable"}}) {
        // The character instance is a temporary and is released after this statement. The shared
        // pointer returned keeps the part itself alive for the checks that follow.
        auto part = Child(SharedLibrary().instantiateClip(c.character), c.part);
        ASSERT_NE(part, nullptr) << c.part;
        EXPECT_FALSE(part->visible()) << c.part;
    }
    // The delivery man's cap is worn until the uniform is put on, so it starts shown.
    auto cap = Child(ChildClip(SharedLibrary().instantiateClip("mcRepartidor"), "mcCabeza"), "mcDisfrazSombreroRepartidorPerfil");
    ASSERT_NE(cap, nullptr);
    EXPECT_TRUE(cap->visible());
}

// Makes a fresh Main on each call, so a test can move frames in it without affecting the next. It
// stands on no stage; only the jump to the game frame decides which children it has.
std::shared_ptr<Clip> GameFrameRoot() {
    auto root = SharedLibrary().instantiateClip("Main");
    root->gotoAndStop(GameFrame);
    return root;
}

TEST(SharedScreens, TheGameFrameHasEveryRootChildThatPlayLooksUp) {
    auto root = GameFrameRoot();
    std::vector<std::string> names = {"mcDialogWindow", "mcPopUp",   "mcPopUp2",     "mcMenuInv", "mcMenuScene",
                                      "mcFondoInventario", "mcMsgInvBorde", "mcPerdiste", "mcScreen", "mcFondo",
                                      "mcExit",         "mcSetupGame", "mcSkipIntroText", "mcTimer", "mcTimer2",
                                      "mcGlobalDrag",   "txtLog", "mcHintButton", "mcIntroHint", "mcViewHint",
                                      "mcLoadingReward", "mcNoInternet", "mcAdIntro", "mcTestAd", "mcXFiles",
                                      "mcIngresoCodigo", "mcBlackFade"};
    // Adds mcBox1 to mcBox28, the same numbers that the inventory test below walks through. With
    // EXPECT in the loop, one run names every missing child.
    for (int n = 1; n <= 28; ++n) names.push_back("mcBox" + std::to_string(n));
    for (const std::string& name : names) EXPECT_NE(Child(root, name), nullptr) << name;
}

TEST(SharedScreens, InventoryBoxesCarryTheirPartsInTwoRows) {
    auto root = GameFrameRoot();
    for (int n = 1; n <= 28; ++n) {
        SCOPED_TRACE("mcBox" + std::to_string(n));
        auto box = ChildClip(root, "mcBox" + std::to_string(n));
        ASSERT_NE(box, nullptr);
        for (const char* part : {"mcFondo", "mcShowBox", "mcDragBox", "mcBorde", "txtCounter"})
            EXPECT_NE(Child(box, part), nullptr) << part;
        EXPECT_NE(Child(ChildClip(box, "mcDragBox"), "mcBorder"), nullptr);
        // Boxes 1 to 14 must share the height of mcBox1, and boxes 15 to 28 that of mcBox15;
        // mcBox20, for example, is compared with mcBox15. Both reference boxes have passed the
        // null check above by the time they are used, as the loop runs upwards.
        EXPECT_EQ(box->y(), Child(root, n <= 14 ? "mcBox1" : "mcBox15")->y());
    }
    // Without this, all boxes in a single row would pass the loop, since each would match its
    // reference box.
    EXPECT_GT(Child(root, "mcBox15")->y(), Child(root, "mcBox1")->y());
}

TEST(SharedScreens, TheHintAdvertTextAndCodeWindowsHaveTheControlsTheirTapsFind) {
    auto root = GameFrameRoot();
    struct Case {
        const char* window;
        std::vector<std::string> parts;
    };
    std::vector<std::string> pad = {"txtCodigo", "btnAceptarTablero", "btnLimpiarTablero", "mcCloseScreen"};
    // Completes the keypad with btnNum0 to btnNum9. This must be done before the table below is
    // built, because the table takes a copy of the list.
    for (int digit = 0; digit <= 9; ++digit) pad.push_back("btnNum" + std::to_string(digit));
    const Case cases[] = {{"mcIntroHint", {"mcHint", "mcVolver"}},
                          {"mcViewHint", {"mcHints", "mcAux"}},
                          {"mcNoInternet", {"mcVolver"}},
                          {"mcTestAd", {"mcCompleted", "mcClose", "mcTextoRewarded"}},
                          {"mcXFiles", {"txtTexto1"}},
                          {"mcIngresoCodigo", pad}};
    for (const Case& c : cases) {
        auto window = Child(root, c.window);
        ASSERT_NE(window, nullptr) << c.window;
        // On a fresh root the window must be there but hidden. Its parts are looked up by name all
        // the same, as a hidden clip keeps its children.
        EXPECT_FALSE(window->visible()) << c.window;
        for (const std::string& part : c.parts) EXPECT_NE(Child(window, part), nullptr) << c.window << "." << part;
    }
    // The hint view turns its pages by the child of its hint clip.
    auto hints = ChildClip(Child(root, "mcViewHint"), "mcHints");
    ASSERT_NE(hints, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<Clip>(hints->getChildAt(0)), nullptr);
}

TEST(SharedScreens, EveryWayOfLosingHasAFrameWithPictureMessageAndClose) {
    // The root is released after this line, while the losing screen lives on through its own
    // pointer and can still change frames. The same clip is used for all the labels in turn.
    auto lost = ChildClip(GameFrameRoot(), "mcPerdiste");
    ASSERT_NE(lost, nullptr);
    struct Case {
        const char* label;
        const char* picture;
    };
    for (const Case& c : {Case{"Ruin1", "mcGameOverRuin1"}, Case{"Ruin5", "mcGameOverRuin5"},
                          Case{"Conejo1", "mcGameOverConejo1"}, Case{"Conejo2", "mcGameOverConejo2"},
                          Case{"Conejo3", "mcGameOverConejo3"}, Case{"Monje5", "mcGameOverMonje5"},
                          Case{"Brea2", "mcGameOverBrea2"}, Case{"Arlequin1", "mcGameOverArlequin1"},
                          Case{"Arlequin2", "mcGameOverArlequin2"},
                          Case{"Pulpo4", "mcGameOverPulpo4"}, Case{"Zarodod1", "mcGameOverZarodod1"},
                          Case{"ReyCerdo3", "mcGameOverReyCerdo3"}, Case{"Gorila10", "mcGameOverGorila10"},
                          Case{"CayoPuenteJeff", "mcGameOverCayoPuenteJeff"},
                          Case{"CuchilloGlobo", "mcGameOverCuchilloGlobo"},
                          Case{"CuchilloGloboTimer", "mcGameOverCuchilloGloboTimer"},
                          Case{"CaidoGlobo", "mcGameOverCaidoGlobo"}}) {
        SCOPED_TRACE(c.label);
        // The jump answers false for an unknown label. Stopping there matters, since the checks
        // below would otherwise look at the frame left over from the round before.
        ASSERT_TRUE(lost->gotoAndStop(c.label));
        EXPECT_NE(Child(lost, c.picture), nullptr);
        // Dropping the first 10 characters, the length of "mcGameOver", leaves the ending that
        // picture and message share: mcGameOverRuin1 gives Ruin1 and so mcMensajePerdisteRuin1. A
        // picture name with another beginning would break this.
        EXPECT_NE(Child(lost, "mcMensajePerdiste" + std::string(c.picture).substr(10)), nullptr);
        EXPECT_NE(Child(lost, "mcCerrar"), nullptr);
    }
}

TEST(SharedScreens, ScreensMenusAndDialogueHaveTheirParts) {
    auto root = GameFrameRoot();
    auto screen = ChildClip(root, "mcScreen");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->gotoAndStop("Pergamino"));
    // Looked up after the jump, so the close control must exist on the Pergamino frame itself.
    EXPECT_NE(Child(screen, "mcCloseScreen"), nullptr);
    // Not checked for null here, because Child answers null for a null parent and a missing menu
    // then fails each lookup below.
    auto menu = Child(root, "mcMenuInv");
    for (const char* option : {"mcOpcion1", "mcOpcion2", "mcOpcion3", "mcOpcion4", "mcTarget"})
        EXPECT_NE(Child(menu, option), nullptr) << option;
    // Each option writes its label in its own field over a highlight; the card behind them is sized to them.
    EXPECT_NE(Child(menu, "mcFondo"), nullptr);
    for (const char* option : {"mcOpcion1", "mcOpcion2", "mcOpcion3", "mcOpcion4"}) {
        EXPECT_NE(Child(Child(menu, option), "txtOpcion"), nullptr) << option;
        EXPECT_NE(Child(Child(menu, option), "mcFondo"), nullptr) << option;
    }
    auto dialog = Child(root, "mcDialogWindow");
    // Each line of dialogue is spread over several children. For n = 2, the text and the check
    // mark lie inside mcOption2, while mcOption2Button and txtCharacter2 lie beside it, directly
    // in the window.
    for (int n = 1; n <= 3; ++n) {
        const std::string line = "mcOption" + std::to_string(n);
        ASSERT_NE(Child(dialog, line), nullptr) << line;
        EXPECT_NE(Child(Child(dialog, line), "txtOpcion"), nullptr) << line;
        EXPECT_NE(Child(Child(dialog, line), "mcCheck"), nullptr) << line;
        EXPECT_NE(Child(dialog, line + "Button"), nullptr) << line;
        EXPECT_NE(Child(dialog, "txtCharacter" + std::to_string(n)), nullptr) << n;
    }
    for (const char* popup : {"mcPopUp", "mcPopUp2"}) EXPECT_NE(Child(Child(root, popup), "txtPopUp"), nullptr) << popup;
}

}  // namespace
}  // namespace platform
