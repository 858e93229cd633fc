/*
 * Checks that a ClipLibrary turns JSON symbol definitions into clips, and that those clips then
 * behave on their own. Definitions come from fixture folders, from JSON held in this code, and
 * from the demo data and format notes under the library's data directory. The loading tests look
 * at what the library then holds or at the LibraryError it throws. The instantiation tests make
 * several clips of one symbol, change one through its public methods and look for effects on the
 * others. A library must be loaded before a clip is asked of it, and a host must be set before
 * clips whose frame actions are to be recorded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/ClipLibrary.h"
#include "tests/platform/library/LibraryTestSupport.h"

namespace platform {
namespace {

const std::filesystem::path Fixtures = std::filesystem::path(ADV_TEST_FIXTURES) / "library";

TEST(LoadFolder, ReadsJsonFilesRecursivelyAcrossFiles) {
    ClipLibrary lib;
    lib.loadFolder(Fixtures / "pair");
    EXPECT_TRUE(lib.has("mcSala"));
    EXPECT_TRUE(lib.has("mcCaja"));
    // mcCaja is defined one folder down, so this fails if the folder walk stops at the top level.
    // The comparison is on path strings, so fileOf must keep the path as joined from the folder
    // that was passed in.
    EXPECT_EQ(lib.fileOf("mcCaja"), (Fixtures / "pair" / "sub" / "b_props.json").string());
    auto sala = lib.instantiateClip("mcSala");
    ASSERT_NE(sala->getChildByName("mcCaja"), nullptr);
    EXPECT_EQ(sala->getChildByName("mcCaja")->symbol(), "mcCaja");
}

// Besides the throw itself, this fixes the order of reading: the error must belong to two.json, so
// one.json has to be read first. A folder walk in an unsorted order could swap the two names and
// fail here.
TEST(LoadFolder, DuplicateSymbolAcrossFilesNamesBothFiles) {
    ClipLibrary lib;
    try {
        lib.loadFolder(Fixtures / "dup");
        // Reached when loadFolder returns normally. An exception of another type is not caught
        // below, and the test framework reports it as a failure.
        FAIL() << "no error";
    } catch (const LibraryError& e) {
        std::string one = (Fixtures / "dup" / "one.json").string();
        std::string two = (Fixtures / "dup" / "two.json").string();
        EXPECT_EQ(e.file(), two);
        EXPECT_EQ(e.path(), "/symbols/mcRepetido");
        EXPECT_EQ(e.message(), "symbol 'mcRepetido' is defined twice: in " + one + " and in " + two);
    }
}

TEST(LoadFolder, DuplicateWithAnEarlierLoadIsAnError) {
    ClipLibrary lib;
    lib.loadFile(Fixtures / "dup" / "one.json");
    EXPECT_THROW(lib.loadFile(Fixtures / "dup" / "two.json"), LibraryError);
    // The refused load must not leave mcOtro behind, so a file with one clashing symbol cannot be
    // half added to the library.
    EXPECT_FALSE(lib.has("mcOtro"));
}

TEST(LoadFolder, MissingFolderAndFileAreErrors) {
    ClipLibrary lib;
    EXPECT_THROW(lib.loadFolder(Fixtures / "none"), LibraryError);
    EXPECT_THROW(lib.loadFile(Fixtures / "none.json"), LibraryError);
}

// Common input of several tests below, which rely on its exact numbers. mcCaja places mcPieza
// twice, once with every transform set and once with none, and its third child has neither name
// nor symbol, so that the fallback naming can be tested.
constexpr const char* Nested = R"({"symbols": {
  "mcPieza": {"frames": 3, "labels": {"A": 1, "B": 3},
              "shapes": [{"rect": [0, 0, 10, 10], "fill": "#112233"}],
              "children": [{"name": "txt", "text": "hola", "x": 4}]},
  "mcCaja": {"children": [
      {"name": "mcUno", "symbol": "mcPieza", "x": 10, "y": 20, "scaleX": 2, "scaleY": 0.5,
       "rotation": 90, "alpha": 0.25, "visible": false},
      {"name": "mcDos", "symbol": "mcPieza"},
      {"shapes": [{"circle": [0, 0, 3], "fill": "#FFFFFF"}]}]}
}})";

TEST(Instantiate, BuildsTransformsLabelsAndSymbolNames) {
    ClipLibrary lib;
    lib.loadText("n.json", Nested);
    auto caja = lib.instantiateClip("mcCaja");
    EXPECT_EQ(caja->symbol(), "mcCaja");
    // Stops the test on a wrong count, because getChildAt(2) further down needs the third child.
    ASSERT_EQ(caja->numChildren(), 3);
    auto uno = caja->getChildByName("mcUno");
    EXPECT_EQ(uno->symbol(), "mcPieza");
    EXPECT_DOUBLE_EQ(uno->x(), 10);
    EXPECT_DOUBLE_EQ(uno->y(), 20);
    EXPECT_DOUBLE_EQ(uno->scaleX(), 2);
    EXPECT_DOUBLE_EQ(uno->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(uno->rotation(), 90);
    EXPECT_DOUBLE_EQ(uno->alpha(), 0.25);
    EXPECT_FALSE(uno->visible());
    EXPECT_EQ(uno->asClip()->totalFrames(), 3);
    EXPECT_EQ(uno->asClip()->frameOfLabel("B"), 3);
    EXPECT_EQ(uno->asClip()->graphics().shapes().size(), 1u);
    // The fill is written as "#112233" in the JSON and must arrive as the number 0x112233, with
    // red in the highest of the three bytes.
    EXPECT_EQ(uno->asClip()->graphics().shapes()[0].fill.color, 0x112233u);
    auto txt = uno->asContainer()->getChildByName("txt");
    ASSERT_NE(txt->asText(), nullptr);
    EXPECT_EQ(txt->asText()->text(), "hola");
    // A child that places no symbol is named after the symbol that defines it, then a slash, then
    // its own name. The text sits in mcPieza, so the result is mcPieza/txt, with no trace of
    // mcCaja or mcUno above it.
    EXPECT_EQ(txt->symbol(), "mcPieza/txt");
    // With no name to use, the position stands in for it, counted from 0: the third child of
    // mcCaja becomes mcCaja/2.
    EXPECT_EQ(caja->getChildAt(2)->symbol(), "mcCaja/2");
}

TEST(Instantiate, GivesIndependentCopies) {
    ClipLibrary lib;
    lib.loadText("n.json", Nested);
    auto a = lib.instantiateClip("mcCaja");
    auto b = lib.instantiateClip("mcCaja");
    ASSERT_NE(a, b);
    auto unoA = a->getChildByName("mcUno");
    auto unoB = b->getChildByName("mcUno");
    ASSERT_NE(unoA, unoB);
    // Changes three kinds of state on one copy: a property of the placed child, its current frame,
    // and the text of a grandchild. The other copy must keep 10, frame 1 and "hola", which shows
    // that the copying goes deeper than the first level.
    unoA->setX(99);
    unoA->asClip()->gotoAndStop("B");
    unoA->asContainer()->getChildByName("txt")->asText()->setText("cambiado");
    EXPECT_DOUBLE_EQ(unoB->x(), 10);
    EXPECT_EQ(unoB->asClip()->currentFrame(), 1);
    EXPECT_EQ(unoB->asContainer()->getChildByName("txt")->asText()->text(), "hola");
}

// Copies of one symbol share their outlines; a copy that draws or clears takes its own.
TEST(Instantiate, CopiesShareTheirDrawingUntilOneDraws) {
    ClipLibrary lib;
    lib.loadText("n.json", Nested);
    auto one = lib.instantiateClip("mcCaja"), two = lib.instantiateClip("mcCaja"), three = lib.instantiateClip("mcCaja");
    Clip* a = one->getChildByName("mcUno")->asClip();
    Clip* b = two->getChildByName("mcDos")->asClip();
    Clip* c = three->getChildByName("mcUno")->asClip();
    // Compares addresses, not contents: mcUno and mcDos are different placements in different
    // copies, yet both come from mcPieza and must refer to the very same shape list until one of
    // them draws.
    EXPECT_EQ(&a->graphics().shapes(), &b->graphics().shapes());
    a->graphics().beginFill(0xFF0000);
    a->graphics().drawRect(0, 0, 50, 50);
    EXPECT_EQ(a->graphics().shapes().size(), 2u);
    // The new 50 wide rectangle covers the 10 wide one from the definition, since both start at 0,
    // so the joint width is 50. The untouched copy still measures 10.
    EXPECT_EQ(a->graphics().bounds().width, 50);
    ASSERT_EQ(b->graphics().shapes().size(), 1u);
    EXPECT_EQ(b->graphics().bounds().width, 10);
    c->graphics().clear();
    EXPECT_TRUE(c->graphics().isEmpty());
    EXPECT_EQ(b->graphics().shapes().size(), 1u);
    // A clip made after the drawing and clearing still gets the one defined shape, so those
    // changes did not reach the library's own definition.
    auto four = lib.instantiateClip("mcCaja");
    EXPECT_EQ(four->getChildByName("mcUno")->asClip()->graphics().shapes().size(), 1u);
}

// Copies share the names, symbols and labels the library holds; a copy renamed or labelled takes
// its own, and copies outlive the library that made them.
TEST(Instantiate, CopiesShareTheirTextsUntilOneChangesThem) {
    // Declared outside the inner block so that the clips are still held when the library is
    // destroyed at its end. Everything checked below is therefore read without a library.
    ClipPtr a, b;
    {
        ClipLibrary lib;
        lib.loadText("n.json", Nested);
        a = lib.instantiateClip("mcCaja");
        b = lib.instantiateClip("mcCaja");
    }
    Clip* unoA = a->getChildByName("mcUno")->asClip();
    Clip* unoB = b->getChildByName("mcUno")->asClip();
    EXPECT_EQ(&unoA->name(), &unoB->name());
    EXPECT_EQ(&unoA->labels(), &unoB->labels());
    unoA->setName("mcOtro");
    // The parent must find the child under its new name at once and no longer under the old one,
    // so a lookup by name cannot rely on names noted when the clip was made.
    EXPECT_EQ(a->getChildByName("mcOtro").get(), unoA);
    EXPECT_EQ(a->getChildByName("mcUno"), nullptr);
    EXPECT_EQ(unoB->name(), "mcUno");
    EXPECT_TRUE(unoA->addLabel("C", 2));
    // Label A already stands at frame 1. Adding it again is refused with false and does not move
    // it to frame 2.
    EXPECT_FALSE(unoA->addLabel("A", 2)) << "a name already taken";
    EXPECT_EQ(unoA->frameOfLabel("C"), 2);
    // Frames count from 1, so 0 is the answer for a label the clip does not have.
    EXPECT_EQ(unoB->frameOfLabel("C"), 0);
    ASSERT_EQ(unoA->labels().size(), 3u);
    // C was added last but at frame 2, so it lands between A at 1 and B at 3, at index 1.
    EXPECT_EQ(unoA->labels()[1].name, "C") << "kept in frame order";
    EXPECT_EQ(unoB->labels().size(), 2u);
    EXPECT_EQ(unoB->asContainer()->getChildByName("txt")->symbol(), "mcPieza/txt");
    unoA->setSymbol("");
    EXPECT_EQ(unoA->symbol(), "");
    EXPECT_EQ(unoB->symbol(), "mcPieza");
}

// The range [2, 3] includes both ends: mcTramo is absent on frame 1, present on 2 and gone on 4. A
// child without "frames" stays throughout.
TEST(Instantiate, TimelineChildExistsOnlyOnItsFrames) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcX": {"frames": 4, "actions": {"1": "stop"}, "children": [
        {"name": "mcSiempre", "shapes": []},
        {"name": "mcTramo", "shapes": [], "frames": [2, 3]}]}}})");
    auto x = lib.instantiateClip("mcX");
    EXPECT_EQ(x->getChildByName("mcTramo"), nullptr);
    x->gotoAndStop(2);
    EXPECT_NE(x->getChildByName("mcTramo"), nullptr);
    x->gotoAndStop(4);
    EXPECT_EQ(x->getChildByName("mcTramo"), nullptr);
    EXPECT_NE(x->getChildByName("mcSiempre"), nullptr);
}

// A symbol of many pages, a game showing few: with "childrenWhenShown" each page is made (its frame-1
// action reaching the host) the first time its frame is shown, and kept from then on; the pages
// stand where the clip's frames put them, as made ones would.
const char* const PagesLibrary = R"({"symbols": {
    "mcPaginas": {"frames": 3, "actions": {"1": "stop"}, "childrenWhenShown": true, "children": [
        {"name": "mcFondo", "shapes": []},
        {"symbol": "mcPagina1", "name": "mcUno", "frames": 1},
        {"symbol": "mcPagina2", "name": "mcDos", "frames": 2},
        {"symbol": "mcPagina3", "name": "mcTres", "frames": 3}]},
    "mcPagina1": {"actions": {"1": {"call": "Uno"}}},
    "mcPagina2": {"actions": {"1": {"call": "Dos"}}},
    "mcPagina3": {"actions": {"1": {"call": "Tres"}}}}})";

TEST(Instantiate, ChildrenWhenShownAreMadeTheFirstTimeTheirFrameIsShown) {
    testing::StageRig rig;
    testing::RecordingHost host;
    auto lib = std::make_shared<ClipLibrary>();
    // The library is given the host's address, so the host is declared first and is destroyed
    // after this pointer lets the library go.
    lib->setHost(&host);
    lib->loadText("p.json", PagesLibrary);
    auto pages = lib->instantiateClip("mcPaginas");
    rig.add(pages);
    // Only the page of frame 1 has been made by now, so only its action has reached the host.
    EXPECT_EQ(host.calls, std::vector<std::string>{"call:Uno@1"});
    ASSERT_EQ(pages->numChildren(), 2);
    EXPECT_EQ(pages->getChildAt(0)->name(), "mcUno");  // timeline children under the others
    EXPECT_EQ(pages->getChildAt(1)->name(), "mcFondo");
    rig.stage.runHandler([&] { pages->gotoAndStop(3); });
    EXPECT_EQ(host.calls, (std::vector<std::string>{"call:Uno@1", "call:Tres@1"}));
    ASSERT_EQ(pages->numChildren(), 2);
    EXPECT_EQ(pages->getChildAt(0)->symbol(), "mcPagina3");
    // Holding the page here keeps it alive, so the equality check at the end cannot be met by a
    // new page that happens to take a freed address.
    DisplayPtr third = pages->getChildAt(0);
    rig.stage.runHandler([&] { pages->gotoAndStop(2); });
    rig.stage.runHandler([&] { pages->gotoAndStop(3); });
    // Going 3, 2, 3 adds just Dos. Tres is not called a second time, because its page was kept
    // while frame 2 was shown.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"call:Uno@1", "call:Tres@1", "call:Dos@1"}));
    EXPECT_EQ(pages->getChildAt(0), third);  // kept, not made again
}

// Without a library to make them (gone first, or one not held by a shared pointer), no page is lost
// or half made: a library held otherwise makes them all with the clip, and once the making one is
// gone a page not yet shown stays empty.
TEST(Instantiate, ChildrenWhenShownOfALibraryGoneOrNotSharedAreSafe) {
    {
        testing::StageRig rig;
        testing::RecordingHost host;
        // A plain local object, not one held by a shared pointer, which is the case where the
        // pages cannot be put off. All three are made with the clip, and their calls come in the
        // order of definition.
        ClipLibrary lib;
        lib.setHost(&host);
        lib.loadText("p.json", PagesLibrary);
        rig.add(lib.instantiateClip("mcPaginas"));
        EXPECT_EQ(host.calls, (std::vector<std::string>{"call:Uno@1", "call:Dos@1", "call:Tres@1"}));
    }
    auto lib = std::make_shared<ClipLibrary>();
    lib->loadText("p.json", PagesLibrary);
    auto pages = lib->instantiateClip("mcPaginas");
    // Frame 1 was shown while the library existed, so mcUno is already made. Page 2 was not, so
    // frame 2 shows only mcFondo, and going back to frame 1 still finds mcUno.
    lib.reset();
    pages->gotoAndStop(2);
    ASSERT_EQ(pages->numChildren(), 1);
    EXPECT_EQ(pages->getChildAt(0)->name(), "mcFondo");
    pages->gotoAndStop(1);
    EXPECT_EQ(pages->getChildByName("mcUno")->symbol(), "mcPagina1");
}

// Clips of a symbol with many timeline children share one index of their frame ranges, made when
// the file is read; children on every frame sit between them in the definition. Each clip still
// follows its own frames, and one that is given a timeline child in code indexes its own.
TEST(Instantiate, ClipsOfOneSymbolShareTheirTimelineIndexAndFollowTheirOwnFrames) {
    std::string children;
    std::vector<std::pair<int, int>> ranges;
    for (int i = 0; i < 12; ++i) {
        // Spreads starts over 1 to 10 and lengths over one to four frames, with overlaps. For i =
        // 7 the start is 1 + 49 % 10 = 10 and the end 10 + 3 = 13, the highest of all, so the 14
        // frames hold each range.
        const int first = 1 + (i * 7) % 10, last = first + i % 4;
        ranges.emplace_back(first, last);
        children += R"({"name": "mcTramo)" + std::to_string(i) + R"(", "shapes": [], "frames": [)" +
                    std::to_string(first) + ", " + std::to_string(last) + "]},";
        if (i % 3 == 0) children += R"({"name": "mcSiempre)" + std::to_string(i) + R"(", "shapes": []},)";
    }
    // Each entry ends in a comma, and JSON allows none before the closing bracket, so the last one
    // is dropped.
    children.pop_back();
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcX": {"frames": 14, "actions": {"1": "stop"}, "children": [)" +
                               children + "]}}}");
    auto a = lib.instantiateClip("mcX");
    auto b = lib.instantiateClip("mcX");
    auto extra = std::make_shared<Clip>(1);
    extra->setName("mcExtra");
    // Gives b a timeline child that a lacks. From here b must follow its own set of ranges, while
    // a must go on matching the defined ones.
    b->addTimelineChild(extra, 5, 6);
    const auto expectRanges = [&](const ClipPtr& clip, const std::string& when) {
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            const bool holds = clip->currentFrame() >= ranges[i].first && clip->currentFrame() <= ranges[i].second;
            EXPECT_EQ(clip->getChildByName("mcTramo" + std::to_string(i)) != nullptr, holds) << when << ", child " << i;
        }
        EXPECT_NE(clip->getChildByName("mcSiempre3"), nullptr) << when;
    };
    // Mostly single frames, which the index answers alone; now and then a jump.
    for (int step = 0; step < 60; ++step) {
        if (step % 10 == 9)
            a->gotoAndStop(1 + (step * 5) % 14);
        else
            a->gotoAndStop(a->currentFrame() % 14 + 1);
        // Walks ten steps forward and ten back, so b crosses frames 5 and 6 in both directions.
        // Adding 12 before the remainder steps back by one without going below 1: from 5, (5 + 12)
        // % 14 + 1 = 4.
        b->gotoAndStop(step % 20 < 10 ? b->currentFrame() % 14 + 1 : (b->currentFrame() + 12) % 14 + 1);
        expectRanges(a, "a at step " + std::to_string(step));
        expectRanges(b, "b at step " + std::to_string(step));
        const bool extraHolds = b->currentFrame() >= 5 && b->currentFrame() <= 6;
        EXPECT_EQ(b->getChildByName("mcExtra") != nullptr, extraHolds) << "step " << step;
    }
}

TEST(Demo, LoadsAndInstantiatesItsMainTimeline) {
    ClipLibrary lib;
    ASSERT_NO_THROW(lib.loadFolder(ClipLibrary::dataDir() / "demo"));
    auto main = lib.instantiateClip("mcDemoMain");
    ASSERT_EQ(main->scenes().size(), 2u);
    EXPECT_EQ(main->scenes()[1].name, "Scene 2");
    EXPECT_EQ(lib.rooms(), std::vector<std::string>{"mcCuartoDemo"});
    // The frame number counts within the named scene, so 1 means the first frame of Scene 2 and
    // not of the whole timeline.
    ASSERT_TRUE(main->gotoAndStop(1, "Scene 2"));
    auto room = main->getChildByName("mcCuartoDemo");
    ASSERT_NE(room, nullptr);
    for (const char* name : {"mcPuerta", "mcLlave", "mcNino", "mcFlechaDerecha", "mcGuiaPuerta"})
        EXPECT_NE(room->asContainer()->getChildByName(name), nullptr) << name;
    ASSERT_NE(main->getChildByName("txtTitulo"), nullptr);
    EXPECT_EQ(main->getChildByName("txtTitulo")->asText()->text(), "Demo");
}

// The points documented in data/demo/README.md hit the objects drawn there.
TEST(Demo, DocumentedPointsHitTheirObjects) {
    ClipLibrary lib;
    lib.loadFolder(ClipLibrary::dataDir() / "demo");
    Stage stage;
    auto main = lib.instantiateClip("mcDemoMain");
    // The root is set inside a handler, as the test rig also does when adding clips. The tick that
    // follows moves the timeline on to Scene 2, where the room is.
    stage.runHandler([&] { stage.setRoot(main); });
    stage.tick();  // on to Scene 2
    ASSERT_EQ(main->currentScene()->name, "Scene 2");
    struct Hit {
        double x, y;
        const char* path;
    };
    // The expected path names the exact object hit, which may be a part: the key answers with its
    // mcGraph and the head with mcCabeza, while the door answers as itself.
    const Hit hits[] = {
        {10, 10, "root"},
        {10, 480, "root.mcCuartoDemo"},
        {400, 250, "root.mcCuartoDemo.mcPuerta"},
        {170, 410, "root.mcCuartoDemo.mcLlave.mcGraph"},
        {585, 405, "root.mcCuartoDemo.mcNino"},
        {600, 356, "root.mcCuartoDemo.mcNino.mcCabeza"},
        {745, 250, "root.mcCuartoDemo.mcFlechaDerecha"},
    };
    for (const auto& h : hits) {
        DisplayObject* target = stage.targetAt(h.x, h.y);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->path(), h.path) << h.x << "," << h.y;
    }
    auto arrow = main->getChildByName("mcCuartoDemo")->asContainer()->getChildByName("mcFlechaDerecha");
    Rect arrival = arrow->asContainer()->getChildByName("mcTarget")->getBounds(nullptr);
    // The documented arrival point is the middle of mcTarget, so half the size is added to the
    // corner of its bounds.
    EXPECT_DOUBLE_EQ(arrival.x + arrival.width / 2, 700);
    EXPECT_DOUBLE_EQ(arrival.y + arrival.height / 2, 400);
}

TEST(FormatNotes, ExampleLoads) {
    std::ifstream in(ClipLibrary::dataDir() / "FORMAT.md");
    std::stringstream text;
    text << in.rdbuf();
    std::string doc = text.str();
    auto begin = doc.find("```json\n");
    ASSERT_NE(begin, std::string::npos);
    // Skips the opening fence that was just found: three backticks, "json" and the line break make
    // 8 characters. If the notes could not be opened, the text is empty and the check above has
    // already failed.
    begin += 8;
    auto end = doc.find("```", begin);
    ClipLibrary lib;
    ASSERT_NO_THROW(lib.loadText("FORMAT.md", doc.substr(begin, end - begin)));
    auto room = lib.instantiateClip("mcCuartoLaguna");
    EXPECT_NE(room->getChildByName("mcFlechaIzquierda"), nullptr);
}

}  // namespace
}  // namespace platform
