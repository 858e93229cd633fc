#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomWorld.h"
#include "engine/model/ClipPath.h"
#include "platform/display/TextField.h"

namespace {

using enginetest::AddChild;
using enginetest::MakeClip;

// root ─ mcMenu ─ mcBoton
//      └ mcCuarto ─ mcPato ─ mcGraph ─ mcTronco
//                 └ mcMenu (the scope's own, which wins over the root's)
struct PathTree {
    engine::ClipPtr Root = MakeClip("root");
    engine::ClipPtr RootMenu = AddChild(Root, "mcMenu");
    engine::ClipPtr Boton = AddChild(RootMenu, "mcBoton");
    engine::ClipPtr Cuarto = AddChild(Root, "mcCuarto");
    engine::ClipPtr Pato = AddChild(Cuarto, "mcPato");
    engine::ClipPtr Graph = AddChild(Pato, "mcGraph");
    engine::ClipPtr Tronco = AddChild(Graph, "mcTronco");
    engine::ClipPtr OwnMenu = AddChild(Cuarto, "mcMenu");

    engine::ClipPtr Named(const std::string& name) const {
        if (name == "root") return Root;
        if (name == "rootMenu") return RootMenu;
        if (name == "boton") return Boton;
        if (name == "pato") return Pato;
        if (name == "graph") return Graph;
        if (name == "tronco") return Tronco;
        if (name == "ownMenu") return OwnMenu;
        return nullptr;
    }
};

struct PathCase {
    const char* path;
    const char* expected;  // a name of PathTree::Named, or "" for none
};

class EvalFromScene : public ::testing::TestWithParam<PathCase> {};

TEST_P(EvalFromScene, ResolvesFromTheScopeWithTheRootAsFallback) {
    PathTree tree;
    engine::DisplayPtr got = engine::eval(tree.Cuarto, GetParam().path, tree.Root);
    engine::DisplayPtr want = tree.Named(GetParam().expected);
    EXPECT_EQ(got, want) << "path \"" << GetParam().path << "\" gave " << (got ? got->name() : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EvalFromScene,
    ::testing::Values(PathCase{"mcPato", "pato"},                       // one piece: the scope's child
                      PathCase{"mcPato.mcGraph", "graph"},              // joined by "."
                      PathCase{"mcPato/mcGraph/mcTronco", "tronco"},    // joined by "/"
                      PathCase{"mcMenu", "ownMenu"},                    // the scope's child wins
                      PathCase{"mcMenu.mcBoton", ""},                   // ... and the path stays in it
                      PathCase{"_root.mcMenu.mcBoton", "boton"},        // "_root" starts at the root
                      PathCase{"_root/mcMenu", "rootMenu"},
                      PathCase{"Main.Root.mcMenu.mcBoton", "boton"},    // so does "Main" "Root"
                      PathCase{"Main.Root", "root"},
                      PathCase{"Main/Root/mcMenu", "rootMenu"},
                      PathCase{"Main.mcMenu", ""},                      // "Main" alone is a name
                      PathCase{"_root", "root"},
                      PathCase{"mcCuarto.mcPato", "pato"},              // not in the scope: from the root
                      PathCase{"mcPato/mcGraph.mcTronco", ""},          // "/" paths take "." literally
                      PathCase{"mcPato.mcNada.mcTronco", ""},           // a missing middle piece
                      PathCase{"mcNada", ""},                           // in neither
                      PathCase{"mcPato..mcGraph", ""},                  // an empty piece names nothing
                      PathCase{"mcPato.", ""},
                      PathCase{"", ""}));

TEST(Eval, ScopeThatCannotHoldChildrenGivesNothing) {
    PathTree tree;
    auto text = std::make_shared<platform::TextField>();
    text->setName("txtNota");
    EXPECT_EQ(engine::eval(text, "mcMenu", tree.Root), nullptr);
    EXPECT_EQ(engine::eval(nullptr, "mcMenu", tree.Root), nullptr);
    EXPECT_EQ(engine::eval(nullptr, "_root.mcMenu", tree.Root), tree.RootMenu);
}

TEST(Eval, EngineFormUsesItsRootClip) {
    PathTree tree;
    engine::Engine e;
    e.Root = tree.Root;
    EXPECT_EQ(e.eval(tree.Pato, "mcMenu.mcBoton"), tree.Boton);
    EXPECT_EQ(e.eval(tree.Pato, "mcGraph.mcTronco", true), tree.Tronco);
}

TEST(SceneFindClip, StaysInsideTheSceneClip) {
    enginetest::RoomWorld world;
    EXPECT_EQ(world.Laguna->FindClip("mcPato.mcGraph"), world.LagunaClip->getChildByName("mcPato")->asContainer()->getChildByName("mcGraph"));
    EXPECT_EQ(world.Laguna->FindClip("mcCuartoLaguna"), nullptr);  // a root child, not inside
    EXPECT_EQ(world.Laguna->FindClip("_root.mcCuartoLaguna"), nullptr);
}

}  // namespace

// A kept lookup answers as a fresh one does through every change of the parent's children,
// names two share (the first counts, so order matters) and a parent made anew.
TEST(NamedChildTest, AnswersAsALookupThroughChanges) {
    engine::ClipPtr parent = MakeClip("root");
    std::vector<engine::ClipPtr> kids;
    for (int i = 0; i < 20; ++i) kids.push_back(AddChild(parent, "c" + std::to_string(i)));
    std::vector<engine::NamedChild> kept;
    const std::vector<std::string> names{"c0", "c5", "c19", "twin", "c20", ""};
    for (const std::string& name : names) kept.emplace_back(name);
    const auto check = [&](const engine::ClipPtr& from, const std::string& step) {
        for (std::size_t n = 0; n < names.size(); ++n) {
            EXPECT_EQ(kept[n].Find(from), engine::ChildNamed(from, names[n])) << step << ": " << names[n];
            EXPECT_EQ(kept[n].FindClip(from), engine::ChildClip(from, names[n])) << step << ": " << names[n];
        }
    };
    check(parent, "made");
    check(parent, "asked again");
    kids[3]->setName("");
    check(parent, "one unnamed");
    kids[5]->setName("twin");
    kids[15]->setName("twin");
    check(parent, "two share a name");
    parent->swapChildren(kids[5].get(), kids[15].get());
    check(parent, "swapped");
    parent->setChildIndex(kids[5].get(), 0);
    check(parent, "moved to the bottom");
    parent->removeChild(kids[19].get());
    check(parent, "removed");
    AddChild(parent, "c20");
    check(parent, "added");
    parent->removeChildren();
    check(parent, "emptied");
    engine::ClipPtr other = MakeClip("root");
    AddChild(other, "c0");
    check(other, "another parent");
    parent.reset();
    check(nullptr, "no parent");
}

namespace {

constexpr const char* kRoleNames[] = {"mcBlock",  "mcGraph",  "mcGraphTouch", "mcDrag",  "mcFront",
                                      "mcBase",   "mcTarget", "mcPanel",      "mcSincro", "mcSombra",
                                      "mcYBase",  "mcRoll",   "mcFondo"};
static_assert(std::size(kRoleNames) == engine::RoleChildren::Count);

TEST(RoleChildrenTest, TellsTheRoleOfANameExactly) {
    for (int role = 0; role < engine::RoleChildren::Count; ++role)
        EXPECT_EQ(engine::RoleChildren::RoleOf(kRoleNames[role]), role) << kRoleNames[role];
    // Near misses of every length the roles have: case, prefix, one letter off, longer, shorter.
    for (const char* name : {"", "mc", "mcbase", "MCBase", "mcBas", "mcBasee", "mcGraphs", "mcGraphTouc",
                             "mcGraphTouch2", "xcDrag", "mxDrag", "mcTarge_", "mcBlack", "mcFondoX", "mcRoll "})
        EXPECT_EQ(engine::RoleChildren::RoleOf(name), engine::RoleChildren::Count) << '"' << name << '"';
}

// Every role answers as a lookup by its name does, also after children come, go or are renamed.
TEST(RoleChildrenTest, AnswersAsALookupPerRoleWhileTheChildrenChange) {
    engine::ClipPtr parent = MakeClip("mcPato");
    AddChild(parent, "mcGraph");
    AddChild(parent, "");
    engine::ClipPtr firstBase = AddChild(parent, "mcBase");
    AddChild(parent, "mcBase");
    AddChild(parent, "mcTronco");
    AddChild(parent, "mcGraphTouch");
    engine::RoleChildren roles(parent);
    const auto check = [&](engine::RoleChildren& found, const engine::DisplayPtr& from, const std::string& step) {
        for (int role = 0; role < engine::RoleChildren::Count; ++role)
            EXPECT_EQ(found[static_cast<engine::RoleChildren::Role>(role)], engine::ChildNamed(from, kRoleNames[role]))
                << step << ": " << kRoleNames[role];
    };
    check(roles, parent, "made");
    EXPECT_EQ(roles[engine::RoleChildren::Base], firstBase);
    AddChild(parent, "mcFront");
    check(roles, parent, "a child added");
    parent->removeChild(firstBase.get());
    check(roles, parent, "the first of two removed");
    parent->getChildByName("mcTronco")->setName("mcBlock");
    check(roles, parent, "a child renamed");
    EXPECT_NE(roles.Clip(engine::RoleChildren::Block), nullptr);
    for (const engine::DisplayPtr& from : {engine::DisplayPtr(std::make_shared<platform::TextField>()), engine::DisplayPtr()}) {
        engine::RoleChildren none(from);
        check(none, from, "no children");
    }
    // An unnamed child before the first of two that share a name, among other roles' children.
    engine::ClipPtr other = MakeClip("root");
    AddChild(other, "mcGraph");
    AddChild(other, "");
    AddChild(other, "mcBase");
    AddChild(other, "mcFront");
    AddChild(other, "mcBase");
    AddChild(other, "mcYBase");
    engine::RoleChildren mixed(other);
    check(mixed, other, "mixed");
}

}  // namespace
