#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/ClipLibrary.h"
#include "tests/platform/library/LibraryTestSupport.h"

namespace platform {
namespace {

const std::filesystem::path Fixtures = std::filesystem::path(ADV_TEST_FIXTURES) / "library" / "letgo";

// A tree as a player and the engine see it: each object's symbol, name, place, frame, labels,
// bounds and text.
void Describe(const DisplayObject& obj, int depth, std::ostringstream& out) {
    const Rect b = obj.localBounds();
    out << std::string(depth * 2, ' ') << obj.symbol() << " '" << obj.name() << "' " << obj.x() << "," << obj.y()
        << " visible " << obj.visible() << " alpha " << obj.alpha() << " box " << b.x << "," << b.y << "," << b.width
        << "," << b.height;
    if (const Clip* clip = obj.asClip()) {
        out << " frame " << clip->currentFrame() << "/" << clip->totalFrames() << (clip->isPlaying() ? " playing" : "");
        for (const FrameLabel& l : clip->labels()) out << " " << l.name << "@" << l.frame;
    }
    if (const auto* text = dynamic_cast<const TextField*>(&obj)) out << " text '" << text->text() << "'";
    out << "\n";
    if (const Container* c = obj.asContainer())
        for (const DisplayPtr& child : c->children()) Describe(*child, depth + 1, out);
}

std::string Describe(const DisplayPtr& obj) {
    std::ostringstream out;
    Describe(*obj, 0, out);
    return out.str();
}

std::shared_ptr<ClipLibrary> LoadFixture() {
    auto lib = std::make_shared<ClipLibrary>();
    lib->loadFiles({Fixtures / "room.json", Fixtures / "hints.json"});
    return lib;
}

// What a session makes after placing the rooms: an inventory picture at its "Inventory" frame, and
// both hint pages shown.
struct Later {
    std::string picture, hints;
    std::vector<std::string> calls;
};

Later MakeLater(const std::shared_ptr<ClipLibrary>& lib) {
    testing::StageRig rig;
    testing::RecordingHost host;
    lib->setHost(&host);
    ClipPtr picture = lib->instantiateClip("mcLlave");
    ClipPtr hints = lib->instantiateClip("mcPistas");
    rig.add(picture);
    rig.add(hints);
    rig.stage.runHandler([&] { picture->gotoAndStop("Inventory"); });
    const std::string firstPage = Describe(hints);
    rig.stage.runHandler([&] { hints->gotoAndStop(2); });
    lib->setHost(nullptr);
    return {Describe(picture), firstPage + Describe(hints), host.calls};
}

// The rooms' definitions go once the rooms are made; the clips made of them play their frame
// actions, labels and names as before, and what play makes later comes out as it did from a library
// that kept everything.
TEST(LetDefinitionsGo, MadeClipsPlayOnAndLaterSymbolsAreMadeAlike) {
    auto kept = LoadFixture();
    const Later before = MakeLater(kept);

    auto lib = LoadFixture();
    testing::StageRig rig;
    testing::RecordingHost host;
    lib->setHost(&host);
    ClipPtr room = lib->instantiateClip("mcCuartoPrueba");
    const std::string roomMade = Describe(room);
    lib->letDefinitionsGo();
    EXPECT_EQ(Describe(room), roomMade);
    rig.add(room);
    auto farol = std::dynamic_pointer_cast<Clip>(room->getChildByName("mcFarol"));
    ASSERT_NE(farol, nullptr);
    rig.ticks(3);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"call:Enciende@2", "sound:clic@3"}));
    EXPECT_FALSE(farol->isPlaying());
    EXPECT_EQ(farol->currentLabel(), "Apagado");
    rig.stage.runHandler([&] { farol->gotoAndPlay(1); });
    rig.ticks(2);
    EXPECT_EQ(host.calls.size(), 4u);
    EXPECT_EQ(farol->getChildAt(0)->name(), "mcLuz");
    EXPECT_EQ(farol->getChildAt(0)->symbol(), "mcFarol/mcLuz");

    EXPECT_TRUE(lib->has("mcLlave"));
    EXPECT_EQ(lib->rooms(), std::vector<std::string>{"mcCuartoPrueba"});
    EXPECT_EQ(lib->fileOf("mcLlave"), (Fixtures / "room.json").string());
    const Later after = MakeLater(lib);
    EXPECT_EQ(after.picture, before.picture);
    EXPECT_EQ(after.hints, before.hints);
    EXPECT_EQ(after.calls, before.calls);
    EXPECT_EQ(after.calls, (std::vector<std::string>{"call:Una@1", "call:Otra@1"}));
    // Read again once, then kept: a second picture is the same.
    EXPECT_EQ(MakeLater(lib).picture, before.picture);
}

TEST(LetDefinitionsGo, AnUnknownSymbolAskedLaterIsStillAClearError) {
    auto lib = LoadFixture();
    lib->instantiateClip("mcCuartoPrueba");
    lib->letDefinitionsGo();
    EXPECT_FALSE(lib->has("mcNoExiste"));
    try {
        lib->instantiateClip("mcNoExiste");
        FAIL() << "no error";
    } catch (const LibraryError& e) {
        EXPECT_EQ(e.message(), "unknown symbol 'mcNoExiste'");
    }
}

// A hint page is read again when first shown; if its file went meanwhile, play does not halt: the
// page stays unshown. The picture asked for by name is still a clear error for the caller to take.
TEST(LetDefinitionsGo, AFileGoneSinceIsNoHaltInPlay) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "letgo_gone";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"room.json", "hints.json"}) std::filesystem::copy_file(Fixtures / name, folder / name);
    auto lib = std::make_shared<ClipLibrary>();
    lib->loadFiles({folder / "room.json", folder / "hints.json"});
    testing::StageRig rig;
    ClipPtr hints = lib->instantiateClip("mcPistas");
    rig.add(hints);
    lib->letDefinitionsGo();
    std::filesystem::remove_all(folder);
    const int shown = hints->numChildren();
    EXPECT_NO_THROW(rig.stage.runHandler([&] { hints->gotoAndStop(2); }));
    EXPECT_EQ(hints->currentFrame(), 2);
    EXPECT_LE(hints->numChildren(), shown);
    EXPECT_THROW(lib->instantiateClip("mcLlave"), LibraryError);
}

// Symbols loaded from texts have no file to be read again from: they stay.
TEST(LetDefinitionsGo, SymbolsLoadedFromTextsStay) {
    auto lib = std::make_shared<ClipLibrary>();
    lib->loadText("t.json", R"({"symbols": {"mcX": {"frames": 2, "labels": {"Inventory": 2}}}})");
    lib->letDefinitionsGo();
    ClipPtr x = lib->instantiateClip("mcX");
    EXPECT_TRUE(x->gotoAndStop("Inventory"));
}

}  // namespace
}  // namespace platform
