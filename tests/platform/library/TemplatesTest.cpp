/*
 * Checks how the JSON symbol templates (prop, pickup, character, guide, exit, caption) expand into
 * clips: frame counts, labels, children, drawn shapes, captions and one refusal. The usual path is
 * to load a small library text into a fresh ClipLibrary, instantiate a symbol, move the clip to a
 * frame or label and look at its display list. Two tables of cases drive parameterised tests,
 * which share InstantiateCase. ShownTexts reads the captions and Covers probes the drawing at a
 * point. Clips start on frame 1, so a check made before a gotoAndStop is about that frame.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/display/TextField.h"
#include "platform/library/ClipLibrary.h"
#include "tests/platform/library/LibraryTestSupport.h"

namespace platform {
namespace {

// One row of the expansion table. Rows are filled by position, so moving a member here changes the
// meaning of each row below; a row that leaves out the last member expects a visible clip.
struct TemplateCase {
    // Serves as the test's name and in failure listings, so it must differ from row to row.
    const char* what;
    const char* body;  // the symbol "mcT"
    int frames;
    // Compared index by index with the clip's own list. Two labels may share a frame, as the row
    // that keeps its flip shows.
    std::vector<FrameLabel> labels;  // in frame order
    std::vector<std::string> children;  // named children on frame 1, in order
    bool visible = true;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.what;
}

// The frame numbers follow from the counts in each body. A default character has 3 standing frames
// and 3 walks of 4, so 3 + 3 * 4 = 15, with the walks at 4, 8 and 12. A lateral pair with walks of
// 2 takes 4 + 4 * 2 = 12 frames; an alias repeats the whole run, which gives 24 and starts the
// "@Gato" labels at 13. Poses come after the walks: 3 + 3 * 2 = 9, so the first pose is at 10 and
// the next, 3 frames long, fills 11 to 13.
const TemplateCase TemplateCases[] = {
    {"prop", R"({"template": "prop", "labels": {"Normal": 1, "Abre": [2, 12], "Cierra": {"frames": [13, 15], "sync": true}}})",
     15, {{"Normal", 1}, {"Abre", 2}, {"Cierra", 13}}, {}},
    {"prop with spare frames", R"({"template": "prop", "frames": 20, "labels": {"Normal": 1}})", 20, {{"Normal", 1}}, {}},
    // The room-only roles are timeline children of frame 1, which sit under the others.
    {"pickup", R"({"template": "pickup"})", 2, {{"Escenary", 1}, {"Inventory", 2}}, {"mcBase", "mcTarget", "mcGraph"}},
    {"pickup with roles", R"({"template": "pickup", "roles": ["mcDrag", "mcFront", "mcPanel", "mcGraphTouch"]})", 2,
     {{"Escenary", 1}, {"Inventory", 2}},
     {"mcBase", "mcTarget", "mcGraph", "mcDrag", "mcFront", "mcPanel", "mcGraphTouch"}},
    {"character", R"({"template": "character"})", 15,
     {{"Stand_Front", 1}, {"Stand_Back", 2}, {"Stand_Lateral", 3}, {"Walk_Front", 4}, {"Walk_Back", 8}, {"Walk_Lateral", 12}},
     {"mcCabeza", "mcBlock", "mcBase", "mcPanel"}},
    {"character with a lateral pair and an alias",
     R"({"template": "character", "lateral": "pair", "walkFrames": 2, "aliases": ["Gato"], "head": false})", 24,
     {{"Stand_Front", 1}, {"Stand_Back", 2}, {"Stand_Lateral_I", 3}, {"Stand_Lateral_D", 4},
      {"Walk_Front", 5}, {"Walk_Back", 7}, {"Walk_Lateral_I", 9}, {"Walk_Lateral_D", 11},
      {"Stand_Front@Gato", 13}, {"Stand_Back@Gato", 14}, {"Stand_Lateral_I@Gato", 15}, {"Stand_Lateral_D@Gato", 16},
      {"Walk_Front@Gato", 17}, {"Walk_Back@Gato", 19}, {"Walk_Lateral_I@Gato", 21}, {"Walk_Lateral_D@Gato", 23}},
     {"mcBlock", "mcBase", "mcPanel"}},
    {"character keeping its flip", R"({"template": "character", "walkFrames": 3, "keepFlip": true})", 9,
     {{"Stand_Front", 1}, {"Stand_Back", 2}, {"Stand_Lateral", 3}, {"Walk_Front", 4}, {"Walk_Lateral", 7}, {"Walk_Back", 7}},
     {"mcCabeza", "mcBlock", "mcBase", "mcPanel"}},
    {"character with poses",
     R"({"template": "character", "walkFrames": 2, "poses": [{"label": "Agacha", "facing": "Lateral"}, {"label": "Recibe", "frames": 3, "sync": true}]})",
     13,
     {{"Stand_Front", 1}, {"Stand_Back", 2}, {"Stand_Lateral", 3}, {"Walk_Front", 4}, {"Walk_Back", 6}, {"Walk_Lateral", 8},
      {"Agacha", 10}, {"Recibe", 11}},
     {"mcCabeza", "mcBlock", "mcBase", "mcPanel"}},
    {"guide", R"({"template": "guide"})", 1, {}, {}, false},
    {"exit", R"({"template": "exit", "direction": "Izquierda", "target": [10, 30]})", 1, {}, {"mcTarget"}},
    // Frames follow the language table, whatever order the texts are written in.
    {"caption", R"({"template": "caption", "texts": {"Ruso": "ИГРАТЬ", "Spanish": "JUGAR", "English": "PLAY"}})", 3,
     {{"Spanish", 1}, {"English", 2}, {"Ruso", 3}}, {}},
};

using testing::TestName;

// A case's body loaded as the symbol "mcT", and an instance of it.
auto InstantiateCase(ClipLibrary& lib, const char* body) {
    // The body is pasted in as the value of "mcT", so it must be one complete JSON object; the two
    // closing braces end "symbols" and the root.
    lib.loadText("t.json", std::string(R"({"symbols": {"mcT": )") + body + "}}");
    return lib.instantiateClip("mcT");
}

// Adds nothing but the parameter type: each case builds its own library, so the rows can all use
// the symbol name "mcT" without meeting.
class Templates : public ::testing::TestWithParam<TemplateCase> {};

// The clip is never moved, so the children and the visibility checked here are those of frame 1.
TEST_P(Templates, ExpandToLabelsFramesAndChildren) {
    const auto& c = GetParam();
    ClipLibrary lib;
    auto clip = InstantiateCase(lib, c.body);
    EXPECT_EQ(clip->totalFrames(), c.frames);
    // An ASSERT, because the loop below uses one index for both lists and would run past the end
    // of the shorter one.
    ASSERT_EQ(clip->labels().size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
        EXPECT_EQ(clip->labels()[i].name, c.labels[i].name);
        EXPECT_EQ(clip->labels()[i].frame, c.labels[i].frame) << c.labels[i].name;
    }
    // Captions and drawings are unnamed children and are left out. The named ones keep their
    // display list order, so a role that moves under another fails the comparison.
    std::vector<std::string> named;
    for (const auto& child : clip->children())
        if (!child->name().empty()) named.push_back(child->name());
    EXPECT_EQ(named, c.children);
    EXPECT_EQ(clip->visible(), c.visible);
}

// GoogleTest wants a parameterised name without spaces and unique in its suite, so the description
// goes through TestName.
INSTANTIATE_TEST_SUITE_P(Cases, Templates, ::testing::ValuesIn(TemplateCases), [](const auto& info) { return TestName(info.param.what); });

// The text fields on the display list at the clip's current frame.
std::vector<std::string> ShownTexts(const Container& c) {
    // Looks at direct children only. asText gives null for a child that is no text field, so other
    // children drop out, and an empty result means that no caption is on this frame.
    std::vector<std::string> out;
    for (const auto& child : c.children())
        if (const TextField* t = child->asText()) out.push_back(t->text());
    return out;
}

TEST(PropTemplate, ShowsItsCurrentLabelAsText) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcPuerta": {"template": "prop", "labels": {"Normal": 1, "Abre": [2, 5]}}}})");
    auto door = lib.instantiateClip("mcPuerta");
    EXPECT_EQ(ShownTexts(*door), std::vector<std::string>{"Normal"});
    // "Abre" runs from frame 2 to 5. Frame 4 has no label of its own, yet the caption must still
    // be that of the stretch it lies in.
    door->gotoAndStop(4);
    EXPECT_EQ(ShownTexts(*door), std::vector<std::string>{"Abre"});
}

TEST(CharacterTemplate, WritesItsFacingOnTheFigure) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcNino": {"template": "character", "aliases": ["Gato"]}}})");
    auto boy = lib.instantiateClip("mcNino");
    EXPECT_EQ(ShownTexts(*boy), std::vector<std::string>{"Stand_Front"});
    // The caption is the full label, alias suffix included, so a frame reached through an alias
    // can be told from the plain one.
    boy->gotoAndStop("Walk_Back@Gato");
    EXPECT_EQ(ShownTexts(*boy), std::vector<std::string>{"Walk_Back@Gato"});
}

TEST(CharacterTemplate, WithoutCaptionsItWritesNothingOnTheFigure) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcNino": {"template": "character", "captions": false}}})");
    auto boy = lib.instantiateClip("mcNino");
    // Checked on a standing and on a walking frame, since the caption changes with the label and
    // has to be missing from both.
    EXPECT_TRUE(ShownTexts(*boy).empty());
    boy->gotoAndStop("Walk_Front");
    EXPECT_TRUE(ShownTexts(*boy).empty());
}

TEST(CharacterTemplate, TheSingleSideViewLooksToItsDrawnFacing) {
    // Builds the same symbol with the given drawn facing and measures its side view in the clip's
    // own space. Captions are off so that a text field cannot add to the bounds. The Rect is
    // returned by value and outlives the library and the clip.
    auto sideView = [](const std::string& facing) {
        ClipLibrary lib;
        lib.loadText("t.json", R"({"symbols": {"mcNino": {"template": "character", "captions": false, "drawnFacing": ")" +
                                   facing + R"("}}})");
        auto boy = lib.instantiateClip("mcNino");
        boy->gotoAndStop("Stand_Lateral");
        return boy->getBounds(boy.get());
    };
    platform::Rect left = sideView("LEFT"), right = sideView("RIGHT");
    // Both edges are compared: the left-looking figure must lie further left as a whole, and being
    // merely wider would not pass.
    EXPECT_LT(left.left(), right.left());
    EXPECT_LT(left.right(), right.right());
}

TEST(CharacterTemplate, HeadCarriesTheExpressions) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcNino": {"template": "character", "expressions": ["Normal", "Feliz"]}}})");
    auto boy = lib.instantiateClip("mcNino");
    Clip* head = boy->getChildByName("mcCabeza")->asClip();
    ASSERT_NE(head, nullptr);
    // The template registers the head as a symbol of its own, named by the parent symbol, a slash
    // and the child name. That is why the library can be asked for it below.
    EXPECT_EQ(head->symbol(), "mcNino/mcCabeza");
    // Expressions become frame labels in the order listed, so the second one is on frame 2.
    EXPECT_EQ(head->frameOfLabel("Feliz"), 2);
    EXPECT_TRUE(lib.has("mcNino/mcCabeza"));
}

// Whether the clip's drawing (its visible parts) covers a point of its own space.
bool Covers(const Clip& clip, double x, double y) {
    // The last argument asks for the drawn shapes instead of the bounding box. The tests depend on
    // it when they probe a gap between shapes.
    return clip.hitTestPoint(x, y, true);
}

// Up is negative y: the feet are at 0, the legs reach to -20, the body to -60, and the cover
// circle is centred at -84. In the front view the legs are two separate lists, one at x -8 to -4
// and one at x 4 to 8, so each can move alone. The side body spans x 0 to 30 and the pose's
// rectangle x 30 to 36, both on one side of the middle, so that mirroring them shows.
constexpr const char* DrawnDuck = R"({"symbols": {"mcPato": {"template": "character", "captions": false,
    "size": [40, 100], "drawnFacing": "RIGHT",
    "body": {"Front": [{"rect": [-10, -60, 20, 40], "fill": "#FFFFFF"}], "Lateral": [{"rect": [0, -60, 30, 40], "fill": "#FFFFFF"}]},
    "legs": {"Front": [[{"rect": [-8, -20, 4, 20], "fill": "#F39C12"}], [{"rect": [4, -20, 4, 20], "fill": "#F39C12"}]]},
    "cover": {"Back": [{"circle": [0, -84, 16], "fill": "#000000"}]},
    "poses": [{"label": "Agacha_I", "facing": "Lateral_I", "shapes": [{"rect": [30, -30, 6, 30], "fill": "#000000"}]}]}}})";

TEST(CharacterTemplate, OwnDrawingsTakeThePlaceOfThePlainFigure) {
    ClipLibrary lib;
    lib.loadText("t.json", DrawnDuck);
    auto duck = lib.instantiateClip("mcPato");
    // Inside the front body, which spans x -10 to 10 and y -60 to -20.
    EXPECT_TRUE(Covers(*duck, 0, -40));
    EXPECT_TRUE(Covers(*duck, -6, -10));   // a leg
    EXPECT_FALSE(Covers(*duck, -16, -40));  // where the plain box would be
    // The back has no drawing of its own and takes the front's.
    duck->gotoAndStop("Stand_Back");
    EXPECT_TRUE(Covers(*duck, 0, -40));
    duck->gotoAndStop("Stand_Lateral");
    // The side body covers x 0 to 30. The point at -6 lies in the front body only, so the next
    // check also shows that the front drawing has gone.
    EXPECT_TRUE(Covers(*duck, 20, -40));
    EXPECT_FALSE(Covers(*duck, -6, -40));
    // Seen from the other side, the side view and the pose's own shapes are mirrored.
    duck->gotoAndStop("Agacha_I");
    // The duck is drawn looking right and this pose faces the other way, so x changes sign: the
    // body now spans -30 to 0 and the pose's own rectangle -36 to -30. Hence -20 and -33 are hit
    // and 33 is empty.
    EXPECT_TRUE(Covers(*duck, -20, -40));
    EXPECT_TRUE(Covers(*duck, -33, -10));
    EXPECT_FALSE(Covers(*duck, 33, -10));
}

TEST(CharacterTemplate, AWalkLiftsEachLegInTurn) {
    ClipLibrary lib;
    lib.loadText("t.json", DrawnDuck);
    auto duck = lib.instantiateClip("mcPato");
    duck->gotoAndStop("Walk_Front");
    // Both points are 1 above the ground, where a standing leg reaches and a lifted one does not.
    // On the first walk frame the leg at negative x is up and the other stands.
    EXPECT_FALSE(Covers(*duck, -6, -1));
    EXPECT_TRUE(Covers(*duck, 6, -1));
    // A label leads only to the first frame of its walk, so the second step is reached by number.
    // There the legs have changed places.
    duck->gotoAndStop(duck->frameOfLabel("Walk_Front") + 1);
    EXPECT_TRUE(Covers(*duck, -6, -1));
    EXPECT_FALSE(Covers(*duck, 6, -1));
}

// The back of the head is drawn over the face, in the back views only.
TEST(CharacterTemplate, ACoverLiesOverTheHeadInItsFacing) {
    ClipLibrary lib;
    lib.loadText("t.json", DrawnDuck);
    auto duck = lib.instantiateClip("mcPato");
    // Goes through the children from back to front and reports an unnamed one that comes after the
    // head and covers the middle of the cover circle. Named children are passed over, as the head
    // and the roles are not the cover.
    auto coveredAbove = [&] {
        bool afterHead = false;
        for (const auto& child : duck->children()) {
            if (child->name() == "mcCabeza") afterHead = true;
            else if (afterHead && child->name().empty() && child->hitTestPoint(0, -84, true)) return true;
        }
        return false;
    };
    EXPECT_FALSE(coveredAbove());
    duck->gotoAndStop("Walk_Back");
    EXPECT_TRUE(coveredAbove());
    duck->gotoAndStop("Stand_Front");
    // Returns to a back view by way of a front one. The cover leaves the display list in between
    // and must come in above the head again, not beneath it.
    duck->gotoAndStop("Stand_Back");
    EXPECT_TRUE(coveredAbove());
}

TEST(CharacterTemplate, EachExpressionDrawsItsFaceOnTheHeadItGives) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcNino": {"template": "character", "captions": false,
        "headShapes": [{"rect": [-20, -10, 40, 20], "fill": "#FFCC99"}], "face": {"eyes": [-8, 8, -2], "eyeSize": 2, "mouth": [0, 6, 10]},
        "expressions": ["Normal", "Asustado", "Alegre", "Triste", "Dormido"],
        "headChildren": [{"name": "mcGorra", "shapes": [{"rect": [-20, -16, 40, 6], "fill": "#C62828"}]}]}}})");
    auto boy = lib.instantiateClip("mcNino");
    // The cast gives null when the child is no clip, which the ASSERT below catches before the
    // head is used.
    auto head = std::dynamic_pointer_cast<Clip>(boy->getChildByName("mcCabeza"));
    ASSERT_NE(head, nullptr);
    // The head shape runs from -20 to 20. Only the head's own graphics are measured here; the cap
    // and the face are children and do not count.
    EXPECT_DOUBLE_EQ(head->graphics().bounds().width, 40);
    EXPECT_NE(head->getChildByName("mcGorra"), nullptr);
    // Moves the head to an expression and returns the bounds of its unnamed child, which is the
    // face; the cap has a name and is skipped. It uses EXPECT because an ASSERT returns without a
    // value and would not compile in a lambda that returns a Rect. Without a face the Rect stays
    // as constructed.
    auto face = [&](const std::string& expression) {
        EXPECT_TRUE(head->gotoAndStop(expression));
        Rect r;
        for (const auto& child : head->children())
            if (child->name().empty()) r = child->getBounds(head.get());
        return r;
    };
    Rect normal = face("Normal"), scared = face("Asustado"), glad = face("Alegre"), sad = face("Triste");
    // The eyes are centred at -8 and 8, 16 apart, so the bounds pass 16 only if both eyes are in
    // them.
    EXPECT_GT(normal.width, 16);  // both eyes, 8 either side of the middle
    // Raised brows and an open mouth make the scared face taller; the sad one has brows, the plain none.
    EXPECT_GT(scared.height, normal.height);
    // Smaller y is higher, so the sad face must have something drawn above the plain one's top
    // edge.
    EXPECT_LT(sad.top(), normal.top());
    EXPECT_NE(glad.height, normal.height);
    // A name the template does not know looks plain.
    Rect unknown = face("Dormido");
    // "Dormido" is listed among the expressions, so it has a frame and gotoAndStop succeeds; only
    // its drawing falls back to the plain face.
    EXPECT_DOUBLE_EQ(unknown.width, normal.width);
    EXPECT_DOUBLE_EQ(unknown.height, normal.height);
}

TEST(PropTemplate, AStretchDrawnWithItsOwnShapesHasNoBox) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcMuneco": {"template": "pickup", "captions": false, "size": [22, 30],
        "graph": {"Normal": {"frames": 1, "shapes": [{"circle": [11, 15, 5], "fill": "#D08A3A"}]}, "ConSoga": 2}}}})");
    auto doll = lib.instantiateClip("mcMuneco");
    auto graph = std::dynamic_pointer_cast<Clip>(doll->getChildByName("mcGraph"));
    ASSERT_NE(graph, nullptr);
    // The circle about (11, 15) has a radius of 5, so it covers the middle and stays clear of (2,
    // 2), a corner the plain 22 by 30 box would fill.
    EXPECT_TRUE(Covers(*graph, 11, 15));
    EXPECT_FALSE(Covers(*graph, 2, 2));
    graph->gotoAndStop("ConSoga");
    // "ConSoga" is given as a bare frame count with no shapes, so it keeps the plain box and the
    // same corner is now covered.
    EXPECT_TRUE(Covers(*graph, 2, 2));
}

TEST(PickupTemplate, DrawingIsALabelledClipAndRolesAreHidden) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcLlave": {"template": "pickup", "size": [40, 20], "captions": false,
        "graph": {"Normal": 1, "Rota": 2}, "target": [5, 50]}}})");
    auto key = lib.instantiateClip("mcLlave");
    Clip* graph = key->getChildByName("mcGraph")->asClip();
    ASSERT_NE(graph, nullptr);
    // "Normal" takes one frame, so "Rota" begins at 2.
    EXPECT_EQ(graph->frameOfLabel("Rota"), 2);
    EXPECT_TRUE(graph->visible());
    auto target = key->getChildByName("mcTarget");
    // The roles are on the display list and can be measured, but they are not shown.
    EXPECT_FALSE(target->visible());
    EXPECT_FALSE(key->getChildByName("mcBase")->visible());
    // The walk-to point is the centre of the target's box.
    Rect box = target->getBounds(key.get());
    // The bounds are taken in the pickup's space, the same space in which the data gives the
    // target as [5, 50].
    EXPECT_DOUBLE_EQ(box.x + box.width / 2, 5);
    EXPECT_DOUBLE_EQ(box.y + box.height / 2, 50);
    key->gotoAndStop("Inventory");
    EXPECT_NE(key->getChildByName("mcGraph"), nullptr);
    // In a box the picture is only its drawing, in a square around it: the inventory stretches it
    // to the box by its bounds, and so keeps its proportions.
    EXPECT_EQ(key->getChildByName("mcTarget"), nullptr);
    EXPECT_EQ(key->getChildByName("mcBase"), nullptr);
    Rect drawn = key->getBounds(key.get());
    // The 40 by 20 drawing sits in a square of its longer side, 40. The missing 20 in height is
    // shared equally above and below, so the square runs from y -10 to 30.
    EXPECT_DOUBLE_EQ(drawn.width, 40);
    EXPECT_DOUBLE_EQ(drawn.height, 40);
    EXPECT_DOUBLE_EQ(drawn.y, -10);
}

// Walks go to the origin of the walk-to mark and scene changes put the hero at its box's centre:
// both are the point the data names.
struct MarkCase {
    const char* what;
    const char* body;  // the symbol "mcT"
    Point point;       // where the mark is, in the item's space
};

void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.what; }

// The second and fourth rows name no target. For a pickup of 40 by 20 the mark falls at half the
// width, 20, and at y 40, which is 20 under its lower edge; for an exit it is the arrow's own
// origin.
const MarkCase MarkCases[] = {
    {"pickup", R"({"template": "pickup", "size": [44, 12], "target": [84, 24]})", {84, 24}},
    {"pickup by default below its middle", R"({"template": "pickup", "size": [40, 20]})", {20, 40}},
    {"exit", R"({"template": "exit", "direction": "Arriba", "target": [0, 50]})", {0, 50}},
    {"exit by default on the arrow", R"({"template": "exit", "direction": "Izquierda"})", {0, 0}},
};

// Carries only the parameter type, as Templates does.
class WalkToMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(WalkToMark, OriginIsThePointItMarks) {
    const MarkCase& c = GetParam();
    ClipLibrary lib;
    auto item = InstantiateCase(lib, c.body);
    auto mark = item->getChildByName("mcTarget");
    ASSERT_NE(mark, nullptr);
    // The mark's position and the centre of its box are checked apart, because a box drawn from
    // its corner would satisfy one and not the other.
    EXPECT_DOUBLE_EQ(mark->x(), c.point.x);
    EXPECT_DOUBLE_EQ(mark->y(), c.point.y);
    Rect box = mark->getBounds(item.get());
    EXPECT_DOUBLE_EQ(box.x + box.width / 2, c.point.x);
    EXPECT_DOUBLE_EQ(box.y + box.height / 2, c.point.y);
    // Placed in a room, the mark's origin lands beside the item, not on it.
    item->setX(200);
    item->setY(400);
    // The item has no parent, so its x and y are already global. In the first row the origin must
    // land at 200 + 84 = 284 and 400 + 24 = 424.
    Point at = mark->localToGlobal({0, 0});
    EXPECT_DOUBLE_EQ(at.x, 200 + c.point.x);
    EXPECT_DOUBLE_EQ(at.y, 400 + c.point.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkToMark, ::testing::ValuesIn(MarkCases), [](const auto& info) { return TestName(info.param.what); });
TEST(CaptionTemplate, EachLanguageFrameShowsItsTextInTheGivenFormat) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"TxtSi": {"template": "caption", "width": 240, "height": 28, "size": 18,
        "align": "center", "texts": {"Spanish": "SÍ", "English": "YES", "Aleman": "JA"}}}})");
    auto caption = lib.instantiateClip("TxtSi");
    for (const auto& [language, text] : std::vector<std::pair<std::string, std::string>>{
             {"Spanish", "SÍ"}, {"English", "YES"}, {"Aleman", "JA"}}) {
        // The language names are the frame labels, so changing the language is a jump to a label.
        ASSERT_TRUE(caption->gotoAndStop(language));
        ASSERT_EQ(ShownTexts(*caption), std::vector<std::string>{text}) << language;
        // The check above leaves exactly one text on this frame; this line also counts on it being
        // the first child.
        const TextField* field = caption->children().front()->asText();
        EXPECT_DOUBLE_EQ(field->boxWidth(), 240);
        EXPECT_DOUBLE_EQ(field->format().font.size, 18);
        EXPECT_EQ(field->format().align, TextAlign::Center);
    }
}

TEST(CaptionTemplate, AnUnknownLanguageIsRefusedWithItsPath) {
    ClipLibrary lib;
    try {
        // The refusal comes while the text is loaded, before an instance is asked for.
        lib.loadText("t.json", R"({"symbols": {"TxtSi": {"template": "caption", "texts": {"Klingon": "HIja'"}}}})");
        FAIL() << "no throw";
    } catch (const LibraryError& error) {
        // The path leads through the JSON keys down to the offending one, so that the entry can be
        // found in a large file.
        EXPECT_EQ(error.path(), "/symbols/TxtSi/texts/Klingon");
        EXPECT_EQ(error.message(), "unknown language 'Klingon'");
    }
}

TEST(ExitTemplate, TakesItsDirectionFromItsName) {
    ClipLibrary lib;
    lib.loadText("t.json", R"({"symbols": {"mcFlechaArriba": {"template": "exit", "size": [40, 60]}}})");
    // The body gives no direction; "Arriba" at the end of the symbol name is all the template has
    // to go by.
    auto arrow = lib.instantiateClip("mcFlechaArriba");
    ASSERT_EQ(arrow->graphics().shapes().size(), 1u);
    Rect b = arrow->graphics().bounds();
    // Pointing up in a 40 x 60 box: a wide head above, a narrow shaft below.
    EXPECT_NEAR(b.width, 40, 2);
    EXPECT_NEAR(b.height, 60, 2);
    // At x 15 the head is hit at y -5, while at y 20 there is nothing, since only the narrow
    // shaft, hit at (0, 25), goes on down there.
    EXPECT_TRUE(arrow->graphics().hitTest({15, -5}));
    EXPECT_FALSE(arrow->graphics().hitTest({15, 20}));
    EXPECT_TRUE(arrow->graphics().hitTest({0, 25}));
}

}  // namespace
}  // namespace platform
