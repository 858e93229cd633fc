/*
 * Builds small in-memory rooms and asserts which engine records each call of the room kit leaves
 * behind. A fixture assembles a clip tree and registers it as a scene; a test then takes a
 * sequence from the kit, declares tasks on it and reads the fields back from the engine's items,
 * friends, tasks or dialogue blocks. The two largest tests are tables of lambdas run against a new
 * world per row, so task ids may repeat between rows. Clips mentioned by declarations go to a list
 * reached through free functions, not through the world, so the tests that count its entries
 * restart it first. No test steps the engine: the assertions concern declared data.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/model/Builder.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "engine/ui/DialogManager.h"
#include "engine/ui/DialogNode.h"
#include "engine/ui/UiService.h"
#include "platform/display/Clip.h"
#include "rooms/toolkit/RoomKit.h"

namespace {

// Makes a detached clip; it joins a tree only when the caller passes it to addChild or to E.Root.
// Each label pairs a name with a frame number, so NewClip("mcGraph", 6, {{"Abre", 2}}) has six
// frames with "Abre" on the second. The defaults give a plain one-frame clip without labels,
// enough for guides and targets.
engine::ClipPtr NewClip(const std::string& name, int frames = 1, std::vector<std::pair<std::string, int>> labels = {}) {
    auto clip = std::make_shared<platform::Clip>(frames);
    clip->setName(name);
    for (const auto& [label, frame] : labels) clip->addLabel(label, frame);
    return clip;
}

const rooms::TextTable& FixtureTexts() {
    // The table is a function-local static, so it is built on the first call and every kit is
    // handed a reference to the same object, which outlives the worlds made inside the tests. Each
    // key carries seven texts in a fixed language order, Spanish first, English second and Russian
    // last; the expectations on message 2 and message 7 depend on that order.
    static const rooms::TextTable texts("CUARTO_PRUEBA",
                                        {
                                            {"HOLA", {"Hola", "Hello", "Olá", "Salut", "Hallo", "Ciao", "Привет"}},
                                            {"LLAVE", {"Llave", "Key", "Chave", "Clé", "Schlüssel", "Chiave", "Ключ"}},
                                        });
    return texts;
}

// One small room: a hero whose head has expressions, a door whose drawing opens, a key lying on
// the floor with its target point, an exit arrow and a guide point.
struct KitWorld {
    // Members are built in the order written and destroyed in reverse: the builder takes the
    // engine by reference, and the kit takes the builder, so the engine must stay first and the
    // kit after both.
    engine::Engine E;
    engine::Builder Api{E};
    // Held by pointer because the kit is created late in the constructor, once the clip tree and
    // its scene exist.
    std::unique_ptr<rooms::RoomKit> Room;
    // Points at the item that Add returned; the fixture does not own it. Most tests open their
    // sequence on this item.
    engine::Item* Key = nullptr;

    // Builds the tree from the leaves up, registers the scene and then declares the hero, the door
    // and the key. The clip "mcAuxPuerta" is put in the room but deliberately gets no item here:
    // the tests of labels, drops and door zones declare it themselves as "AUX_PUERTA", and a
    // declaration here would take that name first.
    KitWorld() {
        E.Root = NewClip("root");
        engine::ClipPtr room = NewClip("mcCuartoPrueba");
        // The labels and children set here are the ones the later cases ask for: the pose "Agacha"
        // on the body, the expression "Triste" on the head clip, and "Abre" on the door's drawing.
        // Renaming one means changing the paths and labels expected in the verb table too.
        engine::ClipPtr hero = NewClip("mcHeroe", 4, {{"Agacha", 2}});
        hero->addChild(NewClip("mcCabeza", 2, {{"Triste", 2}}));
        engine::ClipPtr door = NewClip("mcPuerta");
        door->addChild(NewClip("mcGraph", 6, {{"Abre", 2}}));
        engine::ClipPtr key = NewClip("mcLlaveInv");
        key->addChild(NewClip("mcTarget"));
        engine::ClipPtr arrow = NewClip("mcFlechaDerecha");
        arrow->addChild(NewClip("mcTarget"));
        for (const engine::ClipPtr& child :
             {hero, door, key, arrow, NewClip("mcGuia"), NewClip("mcWalkRange"), NewClip("mcAuxPuerta")})
            room->addChild(child);
        E.Root->addChild(room);
        // The scene has to be registered under the same name the kit is given below, and before
        // Begin runs, because the kit finds its scene by that name; a kit opened on a name with no
        // scene gets a null result from Open.
        E.RegisterScene(std::make_unique<engine::Scene>(E, "CUARTO_PRUEBA", room));
        // The list of named clips outlives each world, so it is started again here to drop
        // whatever the previous world left in it.
        rooms::BeginNamedClips();
        Room = std::make_unique<rooms::RoomKit>(Api, "CUARTO_PRUEBA", FixtureTexts());
        // Begin and SceneItems come before the hero and the other items, so that the room is set
        // up when they are declared. Some tests call Begin a second time on this same kit to try
        // other switches.
        Room->Begin();
        Room->SceneItems();
        // Ties the clip "mcHeroe" to the item id "HEROE_CUARTO_PRUEBA". The expression verbs are
        // given only the id, yet they must name "mcHeroe.mcCabeza", so this pairing is what their
        // expected paths rest on.
        Room->Character("mcHeroe", "HEROE_CUARTO_PRUEBA");
        Room->Add("mcPuerta", "PUERTA", "W", rooms::ItemLabel::Empty());
        Key = Room->Add("mcLlaveInv", "LLAVE_INV", "W", rooms::ItemLabel::Empty());
    }

    // The game's dialogue manager, which takes a room's dialogue blocks.
    void AddDialogManager() {
        // The UI service must be installed first, since the next line reaches the dialogue manager
        // through E.Ui(). Tests that declare dialogue call this before Dialogue; the one that
        // expects a declaration error leaves it out.
        E.UseUi(std::make_unique<engine::UiService>());
        E.Ui().CreateDialogAdmin(NewClip("mcDialogWindow"), engine::Value());
    }
};

// One expected entry of the named-clip list. Path is dotted from the room's clip down, as in
// "mcPuerta.mcGraph", and Label stays empty when the verb names a clip without asking for one of
// its frames.
struct NamedAs {
    std::string Path;
    std::string Label;
};

// A verb, the task record it declares and what it names for the lint.
struct VerbCase {
    const char* Verb;
    // Receives a sequence that already holds the task "INICIO" and must return the verb's main
    // task, even when the verb declares others beside it.
    std::function<engine::Task*(rooms::Sequence&)> Declare;
    // All three are compared in every row, so an empty string is a real expectation. For Value it
    // means a value that is set and empty, because an unset one would read "<unset>".
    std::string Type, SubType, Value;
    // Checks beyond type, sub-type and value. It may be null when those three say everything, and
    // the loop tests for that before calling it.
    std::function<void(const engine::Task&)> Fields;
    // Entries expected in the order the verb adds them, since they are compared index by index. An
    // empty list asserts that the verb names no clip in this room.
    std::vector<NamedAs> Named;
};

// Turns an engine value into comparable text and keeps two cases apart that would otherwise look
// alike: a field nobody set gives "<unset>", while one set to an empty string gives "". Numbers
// and booleans are compared as text as well, such as "10" or "false".
std::string Text(const engine::Value& v) { return v.IsSet() ? v.ToText() : "<unset>"; }

TEST(RoomKit, EachVerbDeclaresItsTaskRecordAndNamesItsClipsForTheLint) {
    using T = const engine::Task&;
    // To cover a new verb, add a row whose predecessor is "INICIO", as the loop asserts that id
    // for every row. If the verb names clips, list them in the order it names them, or the size
    // check stops the test.
    const std::vector<VerbCase> cases = {
        {"Dummy",
         [](rooms::Sequence& s) { return s.Dummy("ESPERA", "INICIO", 20); },
         "DUMMY",
         "",
         "",
         [](T t) { EXPECT_EQ(t.StepFrames, 20); },
         {}},
        {"Say",
         [](rooms::Sequence& s) { return s.Say("HABLA", "HOLA", "INICIO", "PUERTA"); },
         "PANEL",
         "0",
         "Hola",
         [](T t) {
             EXPECT_EQ(Text(t.ItemName), "PUERTA");
             // Messages count from 1 here, so with seven languages message 7 is the last, the
             // Russian text of "HOLA". The task's own value holds the Spanish wording, "Hola".
             EXPECT_EQ(t.nMessages, 7);
             EXPECT_EQ(t.Messages.Get(7), "Привет");
         },
         {}},
        {"Label",
         [](rooms::Sequence& s) { return s.Label("INFO", "LLAVE_INV", "LLAVE", "INICIO"); },
         "ITEM",
         "INFO",
         "Llave",
         [](T t) {
             EXPECT_EQ(Text(t.ItemName), "LLAVE_INV");
             EXPECT_EQ(t.Messages.Get(2), "Key");
         },
         {}},
        {"Pose",
         [](rooms::Sequence& s) { return s.Pose("AGACHA", "CURRENT_CHARACTER", "Agacha", 10, "INICIO"); },
         "ITEM",
         "GOTOANDSTOP",
         "",
         [](T t) {
             EXPECT_EQ(Text(t.ItemName), "CURRENT_CHARACTER");
             EXPECT_EQ(Text(t.FrameLabel), "Agacha");
             // The fifth argument of Pose, 10 here, is how many frames the step lasts. The item
             // variant further on passes 0 and expects 0, so a hold of zero is stored as given.
             EXPECT_EQ(t.StepFrames, 10);
         },
         {}},  // the hero's poses are the lint's pose rule's
        {"Pose of an item",
         [](rooms::Sequence& s) { return s.Pose("PRENDE", "PUERTA", "Abre", 0, "INICIO"); },
         "ITEM",
         "GOTOANDSTOP",
         "",
         [](T t) { EXPECT_EQ(t.StepFrames, 0); },
         {{"mcPuerta.mcGraph", "Abre"}}},
        {"PlaySync",
         [](rooms::Sequence& s) { return s.PlaySync("ABRE", "PUERTA", "Abre", "INICIO"); },
         "ITEM",
         "GOTOANDPLAY",
         "",
         [](T t) {
             EXPECT_EQ(Text(t.FrameLabel), "Abre");
             // Where Pose stops on the frame, this verb plays from it and marks the task "SYNC".
             // The general ItemTask can be turned to "ASYNC" instead, which the table of settings
             // checks.
             EXPECT_EQ(t.SyncMode, "SYNC");
         },
         {{"mcPuerta.mcGraph", "Abre"}}},
        {"GraphFrame",
         [](rooms::Sequence& s) { return s.GraphFrame("CON_SOGA", "LLAVE_INV", "ConSoga", "INICIO"); },
         "ITEM",
         "GRAPH_FRAME",
         "ConSoga",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "LLAVE_INV"); },
         {{"mcLlaveInv.mcGraph", "ConSoga"}}},
        {"Hide",
         [](rooms::Sequence& s) { return s.Hide("OCULTA", "PUERTA", "INICIO"); },
         "ITEM",
         "VISIBLE",
         "false",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "PUERTA"); },
         {}},
        {"Fade",
         [](rooms::Sequence& s) { return s.Fade("APAGA", "PUERTA", 100, 0, 10, "INICIO"); },
         "ITEM",
         "ALPHA",
         "100",
         [](T t) {
             // The value "100" repeats the starting alpha, while the Motion record holds the whole
             // change: from 100 to 0 as a tween of 10 steps. The step count is read from
             // TweenSteps and not from StepFrames.
             EXPECT_EQ(Text(t.ItemName), "PUERTA");
             EXPECT_EQ(t.Motion().AlphaMode, "TWEEN");
             EXPECT_EQ(t.Motion().AlphaFrom, 100);
             EXPECT_EQ(t.Motion().AlphaTo, 0);
             EXPECT_EQ(Text(t.Motion().TweenSteps), "10");
         },
         {}},
        {"ShowClip",
         [](rooms::Sequence& s) { return s.ShowClip("MUESTRA", "mcGuia", "INICIO"); },
         "MOVIE",
         "VISIBLE",
         "true",
         [](T t) { EXPECT_EQ(t.MovieName, "mcGuia"); },
         {{"mcGuia", ""}}},
        {"HideClip",
         [](rooms::Sequence& s) { return s.HideClip("OCULTA", "mcGuia", "INICIO"); },
         "MOVIE",
         "VISIBLE",
         "false",
         [](T t) { EXPECT_EQ(t.MovieName, "mcGuia"); },
         {{"mcGuia", ""}}},
        {"ShowInventory",
         [](rooms::Sequence& s) { return s.ShowInventory("MUESTRA_INVENTARIO", "INICIO"); },
         "INVENTORY",
         "VISIBLE",
         "true",
         nullptr,
         {}},
        {"HideInventory",
         [](rooms::Sequence& s) { return s.HideInventory("OCULTA_INVENTARIO", "INICIO"); },
         "INVENTORY",
         "VISIBLE",
         "false",
         nullptr,
         {}},
        {"Activate",
         [](rooms::Sequence& s) { return s.Activate("ACTIVA_HEROE", "mcHeroe", "INICIO"); },
         "CHARACTER",
         "ACTIVATE",
         "mcHeroe",
         nullptr,
         {}},
        {"Zoom",
         [](rooms::Sequence& s) { return s.Zoom("ACERCA", "mcGuia", "INICIO"); },
         "ZOOM",
         "DIRECT",
         "",
         [](T t) { EXPECT_EQ(t.MovieName, "mcGuia"); },
         {{"mcGuia", ""}}},
        {"ZoomReset",
         [](rooms::Sequence& s) { return s.ZoomReset("ALEJA", "INICIO"); },
         "ZOOM",
         "RESET",
         "",
         nullptr,
         {}},
        {"Gain",
         [](rooms::Sequence& s) { return s.Gain("GANA", "LLAVE_INV", "INICIO"); },
         "INVENTORY",
         "ITEM",
         "ADD",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "LLAVE_INV"); },
         {}},
        {"Drop",
         [](rooms::Sequence& s) { return s.Drop("PIERDE", "LLAVE_INV", "INICIO"); },
         "INVENTORY",
         "ITEM",
         "DROP",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "LLAVE_INV"); },
         {}},
        {"WalkTo",
         [](rooms::Sequence& s) { return s.WalkTo("CAMINA", "mcGuia", "LEFT", "INICIO", "mcHeroe"); },
         "WALK",
         "MOVIE",
         "",
         [](T t) {
             // The clip, the facing and the walker are three strings in a row in the call, so each
             // is checked on its own field; two swapped arguments would still compile.
             EXPECT_EQ(t.MovieName, "mcGuia");
             EXPECT_EQ(Text(t.Position), "LEFT");
             EXPECT_EQ(Text(t.CharacterMovieName), "mcHeroe");
         },
         {{"mcGuia", ""}}},
        {"WatchCharacter",
         [](rooms::Sequence& s) { return s.WatchCharacter("MIRA", "mcHeroe", "mcPerro", "INICIO"); },
         "WATCH",
         "CHARACTER",
         "",
         [](T t) {
             // The watcher and the watched are both given by clip name. The first goes to the task
             // itself and the second to its Walk record, and neither is put in the named-clip
             // list.
             EXPECT_EQ(Text(t.CharacterMovieName), "mcHeroe");
             EXPECT_EQ(t.Walk().TargetCharacterMovieName, "mcPerro");
         },
         {}},
        {"WalkToTarget",
         [](rooms::Sequence& s) { return s.WalkToTarget("CAMINA", "BACK", "INICIO"); },
         "WALK",
         "TARGET",
         "",
         [](T t) { EXPECT_EQ(Text(t.Position), "BACK"); },
         {{"mcLlaveInv.mcTarget", ""}}},
        {"WalkBeside",
         [](rooms::Sequence& s) { return s.WalkBeside("ALCANZA", "mcPuerta", "mcHeroe", "mcGuia", "INICIO"); },
         "WALK",
         "CHARACTER",
         "",
         [](T t) {
             // The walker comes first, then the character walked to, then a point of that
             // character. The task stores the bare name "mcGuia", but the list gets
             // "mcHeroe.mcGuia", because the point is looked for inside the target character and
             // not directly in the room.
             EXPECT_EQ(Text(t.CharacterMovieName), "mcPuerta");
             EXPECT_EQ(Text(t.Walk().TargetMovieCharacter), "mcHeroe");
             EXPECT_EQ(t.MovieName, "mcGuia");
             // Restoring the facing is the default; the next row passes false as the last argument
             // and expects the flag cleared.
             EXPECT_TRUE(t.RestoreFacing);
             EXPECT_EQ(Text(t.Motion().JumpToTarget), "false");
         },
         {{"mcHeroe.mcGuia", ""}}},
        {"WalkBesideFacingOn",
         [](rooms::Sequence& s) { return s.WalkBeside("ALCANZA", "mcPuerta", "mcHeroe", "mcGuia", "INICIO", false); },
         "WALK",
         "CHARACTER",
         "",
         [](T t) { EXPECT_FALSE(t.RestoreFacing); },
         {{"mcHeroe.mcGuia", ""}}},
        {"Watch",
         [](rooms::Sequence& s) { return s.Watch("MIRA", "PUERTA", "INICIO"); },
         "WATCH",
         "ITEM",
         "",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "PUERTA"); },
         {}},
        {"MoveTo",
         [](rooms::Sequence& s) { return s.MoveTo("PON", "PUERTA", "mcGuia", "INICIO"); },
         "MOVE",
         "ITEM",
         "",
         [](T t) {
             // The guide goes to the Motion record as GuideClipName, not to MovieName where the
             // walks keep theirs, and the move is "DIRECT", with no tween.
             EXPECT_EQ(t.Motion().MoveMode, "DIRECT");
             EXPECT_EQ(Text(t.Motion().GuideClipName), "mcGuia");
         },
         {{"mcGuia", ""}}},
        {"Face",
         [](rooms::Sequence& s) { return s.Face("ORIENTA", "RIGHT", "INICIO", "PUERTA"); },
         "POSITION",
         "",
         "RIGHT",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "PUERTA"); },
         {}},
        {"Expression",
         [](rooms::Sequence& s) { return s.Expression("TRISTE", "HEROE_CUARTO_PRUEBA", "Triste", "INICIO"); },
         "EXPRESION",
         "",
         "Triste",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "HEROE_CUARTO_PRUEBA"); },
         {{"mcHeroe.mcCabeza", "Triste"}}},
        {"LockExpression",
         [](rooms::Sequence& s) { return s.LockExpression("TRISTE", "HEROE_CUARTO_PRUEBA", "Triste", "INICIO"); },
         "EXPRESION",
         "LOCK",
         "Triste",
         [](T t) { EXPECT_EQ(t.CharacterName, "HEROE_CUARTO_PRUEBA"); },
         {{"mcHeroe.mcCabeza", "Triste"}}},
        {"WalkAlias",
         [](rooms::Sequence& s) { return s.WalkAlias("ALIAS", "mcHeroe", "Gato", "INICIO"); },
         "CHARACTER",
         "WALK_ALIAS",
         "Gato",
         [](T t) { EXPECT_EQ(Text(t.CharacterMovieName), "mcHeroe"); },
         {{"mcHeroe", "Stand_Lateral@Gato"}, {"mcHeroe", "Walk_Front@Gato"}}},
        {"Decide",
         [](rooms::Sequence& s) {
             return s.Decide("DECIDE", {{"HAVE@ABRIO", "NADA"}, {"ELSE", "ABRE"}}, "INICIO");
         },
         "CONDITIONAL",
         "",
         "",
         [](T t) {
             // An ASSERT inside a lambda returns from the lambda only. Here it protects the
             // indexing that follows, while the loop goes on to its remaining checks. The
             // condition rows count from 0, unlike the messages, and keep the order in which they
             // were written.
             ASSERT_EQ(t.Branch().Conditions.size(), 2u);
             EXPECT_EQ(t.Branch().Conditions[0]->Condition, "HAVE@ABRIO");
             EXPECT_EQ(t.Branch().Conditions[1]->TargetTaskId, "ABRE");
         },
         {}},
        {"AddFlag",
         [](rooms::Sequence& s) { return s.AddFlag("ADD_ABRIO", "ABRIO;HINT_ABRIO", "INICIO"); },
         "ACTION",
         "ADD",
         "ABRIO;HINT_ABRIO",
         nullptr,
         {}},
        {"DropFlag",
         [](rooms::Sequence& s) { return s.DropFlag("DROP_ABRIO", "ABRIO", "INICIO"); },
         "ACTION",
         "DROP",
         "ABRIO",
         nullptr,
         {}},
        {"Delay",
         [](rooms::Sequence& s) { return s.Delay("INTRO", "DELAY_CUARTO_OTRO", "DELAY_CUARTO_OTRO_INTRO", "INICIO"); },
         "DELAY",
         "",
         "0",
         [](T t) {
             // The call gives the task id, then the delay item of the other room, then the
             // sequence of that item to launch. The item lands on ItemName and the sequence on
             // FriendToLunch.
             EXPECT_EQ(Text(t.ItemName), "DELAY_CUARTO_OTRO");
             EXPECT_EQ(Text(t.FriendToLunch), "DELAY_CUARTO_OTRO_INTRO");
         },
         {}},
        {"FreeFlowStart",
         [](rooms::Sequence& s) { return s.FreeFlowStart("COCINA", "DELAY_CUARTO_PRUEBA", "DELAY_COCINA", "INICIO"); },
         "FREE_FLOW",
         "START",
         "",
         [](T t) { EXPECT_EQ(Text(t.FriendToLunch), "DELAY_COCINA"); },
         {}},
        {"FreeFlowEnd",
         [](rooms::Sequence& s) { return s.FreeFlowEnd("NO_COCINA", "DELAY_CUARTO_PRUEBA", "DELAY_COCINA", "INICIO"); },
         "FREE_FLOW",
         "END",
         "",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "DELAY_CUARTO_PRUEBA"); },
         {}},
        {"Dialog",
         [](rooms::Sequence& s) { return s.Dialog("SALUDA_1", "SALUDA_1", "INICIO"); },
         "DIALOG",
         "",
         "SALUDA_1",
         [](T t) {
             EXPECT_EQ(Text(t.Other().BlockName), "SALUDA_1");
             EXPECT_TRUE(t.DialogFlagB);
             EXPECT_FALSE(t.DialogFlagA);
         },
         {}},
        {"RestrictInput",
         [](rooms::Sequence& s) {
             return s.RestrictInput("BLOQUEA", rooms::InputRestriction::ArrowsOnly("FLECHA_DERECHA"), "INICIO");
         },
         "MOUSE_STATE",
         "DISABLED",
         "",
         [](T t) {
             // ArrowsOnly blocks walking, the scene's menu and dragging in the scene, and leaves
             // both inventory flags alone. The arrow it is given becomes the exception to the
             // blocked menu, as the one enabled menu item.
             EXPECT_TRUE(t.WalkBlocked && t.MenuSceneBlocked && t.SceneDragBlocked);
             EXPECT_FALSE(t.InventoryBlocked || t.InventoryDragBlocked);
             EXPECT_EQ(t.Check().EnabledMenuItems, "FLECHA_DERECHA");
         },
         {}},
        {"RestrictInput all",
         [](rooms::Sequence& s) { return s.RestrictInput("BLOQUEA", rooms::InputRestriction::AllLocked(), "INICIO"); },
         "MOUSE_STATE",
         "DISABLED",
         "",
         [](T t) {
             // AllLocked sets all five blocks and leaves the list of enabled menu items empty, so
             // no item is exempted there.
             EXPECT_TRUE(t.WalkBlocked && t.MenuSceneBlocked && t.InventoryBlocked && t.SceneDragBlocked &&
                         t.InventoryDragBlocked);
             EXPECT_EQ(t.Check().EnabledMenuItems, "");
         },
         {}},
        {"RestrictInput exceptions",
         [](rooms::Sequence& s) {
             // A default-constructed restriction blocks nothing: the checks below find the five
             // flags false. The six lists get different texts, so a list copied to the wrong field
             // would show up. Lists of several ids are kept as one string joined by semicolons, as
             // in "LLAVE_INV;MAPA_INV".
             rooms::InputRestriction r;
             r.DisabledMenuItems = "PUERTA";
             r.EnabledInventoryItems = "LLAVE_INV";
             r.DisabledInventoryItems = "MAPA_INV";
             r.DisabledSceneDragItems = "HEROE_CUARTO_PRUEBA";
             r.EnabledInventoryDragItems = "LLAVE_INV;MAPA_INV";
             r.DisabledInventoryDragItems = "PALO_INV";
             return s.RestrictInput("BLOQUEA", r, "INICIO");
         },
         "MOUSE_STATE",
         "DISABLED",
         "",
         [](T t) {
             EXPECT_FALSE(t.WalkBlocked || t.MenuSceneBlocked || t.InventoryBlocked || t.SceneDragBlocked ||
                          t.InventoryDragBlocked);
             EXPECT_EQ(t.Check().DisabledMenuItems, "PUERTA");
             EXPECT_EQ(t.Check().EnabledInventoryItems, "LLAVE_INV");
             EXPECT_EQ(t.Check().DisabledInventoryItems, "MAPA_INV");
             EXPECT_EQ(t.Check().DisabledSceneDragItems, "HEROE_CUARTO_PRUEBA");
             EXPECT_EQ(t.Check().EnabledInventoryDragItems, "LLAVE_INV;MAPA_INV");
             EXPECT_EQ(t.Check().DisabledInventoryDragItems, "PALO_INV");
         },
         {}},
        {"FreeInput",
         [](rooms::Sequence& s) { return s.FreeInput("LIBERA", "INICIO"); },
         "MOUSE_STATE",
         "ENABLED",
         "",
         nullptr,
         {}},
        {"BlockAllInput",
         [](rooms::Sequence& s) { return s.BlockAllInput("BLOQUEA_TODO", "INICIO"); },
         "MOUSE_STATE",
         "DISABLED_TOTAL",
         "",
         nullptr,
         {}},
        {"MaskStart",
         [](rooms::Sequence& s) { return s.MaskStart("MASCARA", "mcHeroe", "mcGuia", "INICIO"); },
         "MASK",
         "START",
         "mcHeroe",
         [](T t) { EXPECT_EQ(t.MovieName, "mcGuia"); },
         {{"mcGuia", ""}}},
        {"ShowHintButton",
         [](rooms::Sequence& s) { return s.ShowHintButton("MUESTRA_PISTA", "INICIO"); },
         "HINT_BUTTON",
         "SHOW",
         "",
         nullptr,
         {}},
        {"HideHintButton",
         [](rooms::Sequence& s) { return s.HideHintButton("OCULTA_PISTA", "INICIO"); },
         "HINT_BUTTON",
         "HIDE",
         "",
         nullptr,
         {}},
        {"MarkHintsBefore",
         [](rooms::Sequence& s) { return s.MarkHintsBefore("PISTAS_PREVIAS", "HINT_UNO", "INICIO"); },
         "ADD_PREVIOUS_HINT_ACTIONS",
         "",
         "HINT_UNO",
         nullptr,
         {}},
        {"OfferAdvert",
         [](rooms::Sequence& s) { return s.OfferAdvert("INICIO"); },
         "REQUEST_AD",
         "",
         "",
         [](T t) {
             // The verb returns the request, but it declares two more tasks in the same sequence,
             // reached here through OwnerFriend: the decision that follows "REQUEST_AD" and the
             // task that shows the advert.
             const engine::Task* decide = t.OwnerFriend->FindAction("DECIDE_ADS_RETURNED");
             ASSERT_NE(decide, nullptr);
             EXPECT_EQ(decide->Type.Text(), "CONDITIONAL");
             EXPECT_EQ(decide->AndPreviousIds, std::vector<std::string>{"REQUEST_AD"});
             ASSERT_EQ(decide->Branch().Conditions.size(), 2u);
             EXPECT_EQ(decide->Branch().Conditions[0]->Condition, "HAVE@ADS_RETURNED");
             EXPECT_EQ(decide->Branch().Conditions[0]->TargetTaskId, "MUESTRA_ANUNCIO");
             // The other row leads nowhere: with no advert back, nothing more runs.
             EXPECT_EQ(decide->Branch().Conditions[1]->Condition, "ELSE");
             EXPECT_EQ(t.OwnerFriend->FindAction(decide->Branch().Conditions[1]->TargetTaskId), nullptr);
             const engine::Task* show = t.OwnerFriend->FindAction("MUESTRA_ANUNCIO");
             // The ASSERT on the pointer has to come before the fields are read; a missing task
             // then fails the row without a null dereference.
             ASSERT_NE(show, nullptr);
             EXPECT_EQ(show->Type.Text(), "SHOW_AD");
             EXPECT_TRUE(show->AndPreviousIds.empty());  // started only by the row
         },
         {}},
        {"ChangeScene",
         [](rooms::Sequence& s) {
             return s.ChangeScene("A_CUARTO_OTRO", "CUARTO_OTRO", "mcFlechaIzquierda.mcTarget", "RIGHT", "INICIO");
         },
         "SCENE",
         "CHANGE",
         "CUARTO_OTRO",
         [](T t) {
             // The room appears both as the value and as SceneName, and the verb leaves the scene
             // fade off unless told otherwise.
             EXPECT_EQ(Text(t.SceneName), "CUARTO_OTRO");
             EXPECT_EQ(t.MovieName, "mcFlechaIzquierda.mcTarget");
             EXPECT_EQ(Text(t.Position), "RIGHT");
             EXPECT_FALSE(t.UseSceneFade);
         },
         {}},  // the arrival point is named in the other room (below)
        {"Sound",
         [](rooms::Sequence& s) { return s.Sound("SUENA", "Pierde", "INICIO"); },
         "SOUND",
         "ASINCRONO",
         "Pierde",
         [](T t) { EXPECT_EQ(Text(t.Other().SoundName), "Pierde"); },
         {}},
        {"Music",
         [](rooms::Sequence& s) { return s.Music("MUSICA", "fondo_celda_low", "INICIO"); },
         "SCENE",
         "CHANGE_MUSIC",
         "",
         [](T t) {
             EXPECT_EQ(Text(t.Other().SoundName), "fondo_celda_low");
             EXPECT_TRUE(t.ChangeMusicFlag && t.MusicLoop);
         },
         {}},
        {"LoseScreen",
         [](rooms::Sequence& s) { return s.LoseScreen("PIERDE_1", "Ruin1", "MUSICA", "INICIO"); },
         "SCREEN",
         "",
         "",
         [](T t) {
             EXPECT_EQ(t.MovieName, "mcPerdiste");
             EXPECT_EQ(Text(t.FrameLabel), "Ruin1");
             // A single call declares two tasks: the popup, which it returns, and the one that
             // resumes the music under the id passed as third argument. The music waits for the
             // popup, so its predecessor is "PIERDE_1".
             const engine::Task* music = t.OwnerFriend->FindAction("MUSICA");
             ASSERT_NE(music, nullptr);
             EXPECT_EQ(music->Type.Text(), "SCENE");
             EXPECT_EQ(music->SubType, "RESUME_MUSIC");
             EXPECT_EQ(music->AndPreviousIds, std::vector<std::string>{"PIERDE_1"});
         },
         {}},
        {"Screen",
         [](rooms::Sequence& s) { return s.Screen("PANTALLA", "mcScreen", "Pergamino", "INICIO"); },
         "SCREEN",
         "",
         "",
         [](T t) {
             EXPECT_EQ(t.MovieName, "mcScreen");
             EXPECT_EQ(Text(t.FrameLabel), "Pergamino");
         },
         {}},
        {"DisableTaps",
         [](rooms::Sequence& s) { return s.DisableTaps("SIN_TOQUES", "PUERTA", "INICIO"); },
         "DISABLE_EVENTS",
         "",
         "",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "PUERTA"); },
         {}},
        {"GainOfTwo",
         [](rooms::Sequence& s) { return s.Gain("GANA", "LLAVE_INV", "INICIO", 2); },
         "INVENTORY",
         "ITEM",
         "ADD",
         [](T t) {
             EXPECT_EQ(Text(t.ItemName), "LLAVE_INV");
             // A count above one is written to the Other record. The next row leaves the count out
             // and expects no side record at all, so an ordinary gain stays as small as the basic
             // task.
             EXPECT_EQ(Text(t.Other().InvMultipleCount), "2");
         },
         {}},
        {"GainOfOne",
         [](rooms::Sequence& s) { return s.Gain("GANA", "LLAVE_INV", "INICIO"); },
         "INVENTORY",
         "ITEM",
         "ADD",
         [](T t) { EXPECT_EQ(t.SideRecordsMade(), 0); },
         {}},
        {"SaveFamilyScene",
         [](rooms::Sequence& s) { return s.SaveFamilyScene("GUARDA", "<FAMILIA>", "INICIO"); },
         "VAR",
         "SAVE_FAMILY_CURRENT_SCENE",
         "FAMILY_CURRENT_SCENE",
         [](T t) { EXPECT_EQ(Text(t.Other().FamilyVarName), "<FAMILIA>"); },
         {}},
        {"CancelFamilyIntro",
         [](rooms::Sequence& s) { return s.CancelFamilyIntro("CANCELA", "<FAMILIA>", "INICIO"); },
         "SCENE",
         "CANCEL_FAMILY_CURRENT_SCENE_CALL_INTRO",
         "",
         [](T t) {
             // The scene is a placeholder in angle brackets, not a room's name, and the family it
             // refers to travels separately in FamilyVarName.
             EXPECT_EQ(Text(t.SceneName), "<FAMILY_CURRENT_SCENE>");
             EXPECT_EQ(Text(t.Other().FamilyVarName), "<FAMILIA>");
         },
         {}},
        {"ItemTask",
         [](rooms::Sequence& s) { return s.ItemTask("LIBERA", "FREE_BASE", "", "PUERTA", "INICIO"); },
         "ITEM",
         "FREE_BASE",
         "",
         [](T t) { EXPECT_EQ(Text(t.ItemName), "PUERTA"); },
         {}},
    };
    for (const VerbCase& c : cases) {
        SCOPED_TRACE(c.Verb);
        // Every row gets its own world, so ids such as "OCULTA", "CAMINA" or "GANA" can be used
        // again and an error recorded by one verb cannot fail the next.
        KitWorld world;
        rooms::Sequence s = world.Room->On(*world.Key, "PRUEBA");
        // Gives the verb a real task to follow. A task declared after "START" has an empty
        // predecessor list, which would not show whether the verb passes its last argument on.
        s.Dummy("INICIO", "START");
        // Must come after the world and the sequence are made and right before the verb, so that
        // the list holds what this declaration adds and not what the fixture did.
        rooms::BeginNamedClips();
        engine::Task* task = c.Declare(s);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(task->Type.Text(), c.Type);
        EXPECT_EQ(task->SubType, c.SubType);
        EXPECT_EQ(Text(task->val), c.Value);
        EXPECT_EQ(task->AndPreviousIds, std::vector<std::string>{"INICIO"});
        if (c.Fields) c.Fields(*task);
        std::vector<NamedAs> named;
        // Entries for other rooms are left out. The ChangeScene row needs this: its arrival point
        // is recorded under "CUARTO_OTRO", and the row therefore expects an empty list.
        for (const rooms::NamedClip& n : rooms::NamedClips())
            if (n.Scene == "CUARTO_PRUEBA") named.push_back({n.Path, n.Label});
        // Stops the test when the counts differ, which keeps the loop below from indexing past the
        // end of the expected list.
        ASSERT_EQ(named.size(), c.Named.size());
        for (std::size_t n = 0; n < named.size(); ++n) {
            EXPECT_EQ(named[n].Path, c.Named[n].Path);
            EXPECT_EQ(named[n].Label, c.Named[n].Label);
        }
        // The streamed message is evaluated only when the check fails, and it fails only when the
        // list has an entry, so front() is never called on an empty list.
        EXPECT_TRUE(world.E.HaltReasons().empty()) << world.E.HaltReasons().front();
        EXPECT_TRUE(world.E.DeclarationErrors().empty()) << world.E.DeclarationErrors().front();
    }
}

// What a room sets beyond a verb's defaults lands on the field the verb leaves alone.
TEST(RoomKit, EachSettingBeyondAVerbLandsOnItsTaskField) {
    using T = const engine::Task&;
    struct Case {
        const char* Setting;
        // The lambdas end on a setting instead of a verb. This works because what a verb returns
        // accepts further settings and converts to engine::Task*, which std::function applies to
        // the lambda's result.
        std::function<engine::Task*(rooms::Sequence&)> Declare;
        std::function<void(T)> Fields;
    };
    const Case cases[] = {
        {"Holds", [](rooms::Sequence& s) { return s.Face("ORIENTA", "LEFT", "INICIO").Holds(10); },
         [](T t) { EXPECT_EQ(t.StepFrames, 10); }},
        {"OrAfter and AlsoAfter",
         [](rooms::Sequence& s) { return s.Dummy("JUNTA", "INICIO").OrAfter("A").OrAfter("B").AlsoAfter("C"); },
         [](T t) {
             // OrAfter called twice collects both ids in call order, while AlsoAfter appends "C"
             // behind the "INICIO" that the verb itself gave. The extra parentheses are required:
             // the preprocessor does not treat braces as grouping, so the comma in {"A", "B"}
             // would split the macro's arguments.
             EXPECT_EQ(t.Branch().OrPreviousIds, (std::vector<std::string>{"A", "B"}));
             EXPECT_EQ(t.AndPreviousIds, (std::vector<std::string>{"INICIO", "C"}));
         }},
        {"WalksAllTheWay and KeepsFootprints",
         [](rooms::Sequence& s) {
             return s.WalkTo("CAMINAR", "mcGuia", "LEFT", "INICIO").WalksAllTheWay().KeepsFootprints();
         },
         [](T t) {
             // Both settings are stored as the text "false" on two different records: the first
             // stops the jump to the target, the second keeps the near bases from being released.
             EXPECT_EQ(Text(t.Motion().JumpToTarget), "false");
             EXPECT_EQ(Text(t.Walk().ReleaseNearBases), "false");
         }},
        {"ToTheSpacingPoint",
         [](rooms::Sequence& s) {
             return s.WalkBeside("JUNTO", "mcHeroe", "mcHeroe", "mcGuia", "INICIO").ToTheSpacingPoint();
         },
         [](T t) { EXPECT_FALSE(t.ApproachBeside); }},
        {"EndsFacing",
         [](rooms::Sequence& s) { return s.WalkToItem("CAMINAR", "PUERTA", "INICIO").EndsFacing("BACK"); },
         [](T t) { EXPECT_EQ(Text(t.Position), "BACK"); }},
        {"a panel's look",
         [](rooms::Sequence& s) {
             return s.Say("HABLA", "HOLA", "INICIO")
                 .WiderBy(200)
                 .FontSize(20)
                 .MovedBy(50, -30)
                 .AnchoredAt("mcGuia")
                 .NotSkippable();
         },
         [](T t) {
             // The five settings spread over the task and its Panel record. MovedBy(50, -30) keeps
             // the signs as given, and the anchor reuses MovieName, the field where other verbs
             // keep their clip.
             EXPECT_EQ(Text(t.Panel().PanelExtraWidth), "200");
             EXPECT_EQ(Text(t.Panel().PanelFontSize), "20");
             EXPECT_EQ(t.DeltaX, 50);
             EXPECT_EQ(t.DeltaY, -30);
             EXPECT_EQ(t.MovieName, "mcGuia");
             EXPECT_FALSE(t.Skippable);
         }},
        {"KeepsOtherSounds", [](rooms::Sequence& s) { return s.Sound("SUENA", "golpe", "INICIO").KeepsOtherSounds(); },
         [](T t) { EXPECT_EQ(Text(t.Other().StopAllSounds), "false"); }},
        {"a change of scene",
         [](rooms::Sequence& s) {
             return s.ChangeScene("A_PRUEBA", "CUARTO_PRUEBA", "", "RIGHT", "INICIO")
                 .WithoutHero()
                 .WithoutFade()
                 .ToFamily("<FAMILIA>");
         },
         [](T t) {
             EXPECT_FALSE(t.ShowCurrentCharacter);
             EXPECT_FALSE(t.UseSceneFade);
             EXPECT_EQ(Text(t.Other().GroupName), "<FAMILIA>");
         }},
        {"a timer's waits",
         [](rooms::Sequence& s) {
             return s.TimerCheck("TIMER", "PRUEBA", 3, "INICIO")
                 .CountsWhileBusy()
                 .WaitsOutSequences("A;B")
                 .WaitsOutItems("PUERTA");
         },
         [](T t) {
             EXPECT_FALSE(t.OnlyWhenIdle);
             // The text "A;B" is split at the semicolon into two names, and "PUERTA" without one
             // gives a list of one. This differs from AddFlag and the input restrictions, which
             // keep such a list as a single string.
             EXPECT_EQ(t.Check().CurDelayNames, (std::vector<std::string>{"A", "B"}));
             EXPECT_EQ(t.Check().ItemNames, (std::vector<std::string>{"PUERTA"}));
         }},
        {"an item's frame and sync",
         [](rooms::Sequence& s) {
             return s.ItemTask("POSE", "GOTOANDSTOP", "", "PUERTA", "INICIO").AtLabel("Abre").Async();
         },
         [](T t) {
             EXPECT_EQ(Text(t.FrameLabel), "Abre");
             EXPECT_EQ(t.SyncMode, "ASYNC");
         }},
        {"OfCharacter",
         [](rooms::Sequence& s) { return s.Expression("CARA", "", "Triste", "INICIO").OfCharacter("mcHeroe"); },
         [](T t) { EXPECT_EQ(t.CharacterName, "mcHeroe"); }},
        {"Declared", [](rooms::Sequence& s) { return s.Declared("INICIO").Holds(5); },
         [](T t) {
             // Declared brings back a task that is already in the sequence, here the "INICIO"
             // added by the loop, so a setting can be applied after the fact. Nothing new is
             // declared: the id stays "INICIO" and gets the 5 frames.
             EXPECT_EQ(t.ID, "INICIO");
             EXPECT_EQ(t.StepFrames, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Setting);
        KitWorld world;
        rooms::Sequence s = world.Room->On(*world.Key, "PRUEBA");
        // The rows depend on this task as a predecessor, and the Declared row looks it up by name,
        // so it has to exist before the lambda runs.
        s.Dummy("INICIO", "START");
        engine::Task* task = c.Declare(s);
        ASSERT_NE(task, nullptr);
        c.Fields(*task);
    }
}

// An item's label: none at all, an empty one, or a text.
TEST(RoomKit, AnItemsLabelIsNoneEmptyOrAText) {
    struct Case {
        const char* Label;
        rooms::ItemLabel Given;
        // The number of messages is what tells a missing label from an empty one: none gives 0, an
        // empty one gives 1 holding "".
        int Texts;
        std::string First;
    };
    const Case cases[] = {
        {"none", rooms::ItemLabel::None(), 0, ""},
        {"empty", rooms::ItemLabel::Empty(), 1, ""},
        {"a text", rooms::ItemLabel::Saying("Puerta"), 1, "Puerta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        KitWorld world;
        engine::Item* item = world.Room->Add("mcAuxPuerta", "AUX_PUERTA", "W", c.Given);
        ASSERT_NE(item, nullptr);
        ASSERT_EQ(item->Messages.Size(), c.Texts);
        // Message 1 is read only when there is one; with no label there is nothing to compare.
        if (c.Texts > 0) EXPECT_EQ(item->Messages.Get(1), c.First);
    }
}

// Each way of losing has its screen, started by name; the music comes back after whichever closes.
TEST(RoomKit, LoseScreensShareOneReturnOfTheMusic) {
    KitWorld world;
    rooms::Sequence s = world.Room->On(*world.Key, "PRUEBA");
    s.Dummy("INICIO", "START");
    // Popup ids are the stem plus a number from 1, paired with the frames in order: "Monje1" goes
    // to "PERDISTE_1" and "Monje2" to "PERDISTE_2". No predecessor is passed, so each popup waits
    // to be started by its name.
    s.LoseScreens("PERDISTE_", {"Monje1", "Monje2"}, "MUSICA");
    const engine::Friend& seq = s.Record();
    for (const auto& [name, frame] : {std::pair{"PERDISTE_1", "Monje1"}, std::pair{"PERDISTE_2", "Monje2"}}) {
        const engine::Task* popup = seq.FindAction(name);
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_EQ(popup->Type.Text(), "SCREEN");
        EXPECT_EQ(popup->MovieName, "mcPerdiste");
        EXPECT_EQ(Text(popup->FrameLabel), frame);
        EXPECT_TRUE(popup->AndPreviousIds.empty());
    }
    const engine::Task* music = seq.FindAction("MUSICA");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->SubType, "RESUME_MUSIC");
    EXPECT_TRUE(music->AndPreviousIds.empty());
    // The popups are alternatives, so they sit in the "or" list and the "and" list stays empty.
    // Were both in the "and" list, the music would wait for two popups of which only one opens.
    EXPECT_EQ(music->Branch().OrPreviousIds, (std::vector<std::string>{"PERDISTE_1", "PERDISTE_2"}));
}

// The popup of the first loss flag set; the music comes back after whichever popup closes.
TEST(RoomKit, LoseScreensByFlagChooseThePopupOfTheLoss) {
    KitWorld world;
    rooms::Sequence s = world.Room->On(*world.Key, "PRUEBA");
    s.Dummy("INICIO", "START");
    // The count of 2 drives the numbering: the stems "PERDISTE_" and "Ruin" give "PERDISTE_1" with
    // frame "Ruin1" and "PERDISTE_2" with "Ruin2". Unlike LoseScreens, this also declares the
    // decision that picks a popup, and that decision follows "INICIO".
    s.LoseScreensByFlag("DECIDE_PERDISTE", "PIERDE_PRUEBA_", "Ruin", 2, "PERDISTE_", "MUSICA", "INICIO");
    const engine::Friend& seq = s.Record();
    const engine::Task* decide = seq.FindAction("DECIDE_PERDISTE");
    ASSERT_NE(decide, nullptr);
    EXPECT_EQ(decide->Type.Text(), "CONDITIONAL");
    EXPECT_EQ(decide->AndPreviousIds, std::vector<std::string>{"INICIO"});
    for (const auto& [name, frame] : {std::pair{"PERDISTE_1", "Ruin1"}, std::pair{"PERDISTE_2", "Ruin2"}}) {
        const engine::Task* popup = seq.FindAction(name);
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_EQ(popup->Type.Text(), "SCREEN");
        EXPECT_EQ(Text(popup->FrameLabel), frame);
    }
    const engine::Task* music = seq.FindAction("MUSICA");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->Branch().OrPreviousIds, (std::vector<std::string>{"PERDISTE_1", "PERDISTE_2"}));
}

// A walk or a mask in another room names its clip in that room, not in the builder's.
TEST(RoomKit, AWalkOrAMaskInAnotherRoomNamesItsClipThere) {
    const std::vector<std::pair<const char*, std::function<void(rooms::Sequence&)>>> cases = {
        {"WalkTo", [](rooms::Sequence& s) { s.WalkTo("CAMINA", "mcGuiaOtro", "LEFT", "START", "", "CUARTO_OTRO"); }},
        {"MaskStart", [](rooms::Sequence& s) { s.MaskStart("MASCARA", "mcPerro", "mcGuiaOtro", "START", "CUARTO_OTRO"); }},
    };
    for (const auto& [verb, declare] : cases) {
        SCOPED_TRACE(verb);
        KitWorld world;
        rooms::Sequence s = world.Room->OnTap(*world.Key);
        // Restarted after the sequence is opened, so the count of one below covers the verb alone.
        // For the mask it also shows that the masked clip, "mcPerro", adds no entry.
        rooms::BeginNamedClips();
        declare(s);
        ASSERT_EQ(rooms::NamedClips().size(), 1u);
        EXPECT_EQ(rooms::NamedClips().back().Scene, "CUARTO_OTRO");
        EXPECT_EQ(rooms::NamedClips().back().Path, "mcGuiaOtro");
    }
}

TEST(RoomKit, AChangeOfSceneNamesItsArrivalPointInTheRoomItLeadsTo) {
    KitWorld world;
    rooms::Sequence s = world.Room->OnTap(*world.Key);
    s.ChangeScene("A_CUARTO_OTRO", "CUARTO_OTRO", "mcFlechaIzquierda.mcTarget", "RIGHT", "START");
    // The list was not restarted in this test, so it may hold entries from the fixture. That is
    // why the last entry is examined and not the total.
    ASSERT_FALSE(rooms::NamedClips().empty());
    EXPECT_EQ(rooms::NamedClips().back().Scene, "CUARTO_OTRO");
    EXPECT_EQ(rooms::NamedClips().back().Path, "mcFlechaIzquierda.mcTarget");
}

TEST(RoomKit, AWalkAfterAChangeOfSceneNamesItsGuideInTheRoomItLeadsTo) {
    KitWorld world;
    rooms::Sequence s = world.Room->OnTap(*world.Key);
    rooms::BeginNamedClips();
    engine::Task* walk = s.WalkTo("CAMINAR", "mcGuiaOtro", "RIGHT", "START", "", "CUARTO_OTRO");
    ASSERT_NE(walk, nullptr);
    // Naming the clip in another room does not alter the task: MovieName is still the bare clip
    // name, and the room shows only in the list entry.
    EXPECT_EQ(walk->MovieName, "mcGuiaOtro");
    ASSERT_EQ(rooms::NamedClips().size(), 1u);
    EXPECT_EQ(rooms::NamedClips().back().Scene, "CUARTO_OTRO");
    EXPECT_EQ(rooms::NamedClips().back().Path, "mcGuiaOtro");
}

// Several lose screens of one sequence bring the music back through one task, whichever is closed.
TEST(RoomKit, LoseScreensNamingOneMusicTaskShareIt) {
    KitWorld world;
    rooms::Sequence s = world.Room->OnTap(*world.Key);
    s.Dummy("INICIO", "START");
    // The first call declares "MUSICA" with "PIERDE_1" as its ordinary predecessor. The second and
    // third find that id already there and add their popups as alternatives, so one sequence never
    // holds two tasks with the same id.
    s.LoseScreen("PIERDE_1", "Ruin1", "MUSICA", "");
    s.LoseScreen("PIERDE_2", "Ruin2", "MUSICA", "");
    s.LoseScreen("PIERDE_3", "Ruin3", "MUSICA", "");
    int musics = 0;
    // Adds the comparison itself, which counts as 1 when true and 0 when false.
    for (const engine::Task* task : s.Record().Tasks) musics += task->SubType == "RESUME_MUSIC";
    EXPECT_EQ(musics, 1);
    const engine::Task* music = s.Record().FindAction("MUSICA");
    ASSERT_NE(music, nullptr);
    // The first popup stays in the "and" list and the later ones go to the "or" list. LoseScreens,
    // which knows all its popups at once, puts every one of them in the "or" list instead.
    EXPECT_EQ(music->AndPreviousIds, std::vector<std::string>{"PIERDE_1"});
    EXPECT_EQ(music->Branch().OrPreviousIds, (std::vector<std::string>{"PIERDE_2", "PIERDE_3"}));
}

TEST(RoomKit, AMoveAfterAChangeOfSceneNamesItsGuideInTheRoomItLeadsTo) {
    KitWorld world;
    rooms::Sequence s = world.Room->OnTap(*world.Key);
    rooms::BeginNamedClips();
    engine::Task* move = s.MoveTo("MUEVE", "CURRENT_CHARACTER", "mcGuiaOtro", "START", "CUARTO_OTRO");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(Text(move->Motion().GuideClipName), "mcGuiaOtro");
    ASSERT_EQ(rooms::NamedClips().size(), 1u);
    EXPECT_EQ(rooms::NamedClips().back().Scene, "CUARTO_OTRO");
    EXPECT_EQ(rooms::NamedClips().back().Path, "mcGuiaOtro");
}

// The exit walks to the arrow's own target ("WALK" "TARGET"), then changes the scene.
TEST(RoomKit, AnExitWalksToTheArrowsTargetThenChangesTheScene) {
    KitWorld world;
    // The last two arguments are facings: "LEFT" for the hero at the arrow, "RIGHT" for the
    // arrival in the other room. They differ on purpose, so a swap would fail the check on the
    // walk.
    engine::Item* arrow = world.Room->Exit("mcFlechaDerecha", "CUARTO_OTRO", "mcFlechaIzquierda.mcTarget", "LEFT", "RIGHT");
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(arrow->Friends.size(), 1u);
    engine::Friend* tap = arrow->Friends.front();
    ASSERT_EQ(tap->Tasks.size(), 2u);
    const engine::Task& walk = *tap->Tasks[0];
    // The item id is derived from the clip: "mcFlechaDerecha" loses its prefix, is split into
    // upper-case words and gets the room's name, giving "FLECHA_DERECHA_CUARTO_PRUEBA". The walk's
    // id then puts "CAMINAR_" in front of that.
    EXPECT_EQ(arrow->Name, "FLECHA_DERECHA_CUARTO_PRUEBA");
    // An arrow's label is empty, not missing: the saved item record holds it.
    EXPECT_EQ(arrow->nMessages, 1);
    EXPECT_EQ(arrow->Messages[1], "");
    EXPECT_EQ(walk.ID, "CAMINAR_FLECHA_DERECHA_CUARTO_PRUEBA");
    EXPECT_EQ(walk.Type.Text(), "WALK");
    EXPECT_EQ(walk.SubType, "TARGET");
    EXPECT_EQ(Text(walk.Position), "LEFT");
    EXPECT_EQ(tap->StartAction, &walk);
    const engine::Task& change = *tap->Tasks[1];
    EXPECT_EQ(change.ID, "A_CUARTO_OTRO");
    // The change hangs from the walk, so the room is not left before the hero has reached the
    // arrow.
    EXPECT_EQ(change.AndPreviousIds, std::vector<std::string>{walk.ID});
}

TEST(RoomKit, AnExitMayShowTheNewRoomsWalkBlockAfterTheChange) {
    KitWorld world;
    engine::Item* arrow =
        world.Room->ExitShowingWalkBlock("mcFlechaDerecha", "CUARTO_OTRO", "mcFlechaIzquierda.mcTarget", "RIGHT", "RIGHT");
    ASSERT_NE(arrow, nullptr);
    ASSERT_EQ(arrow->Friends.size(), 1u);
    const engine::Friend& tap = *arrow->Friends.front();
    ASSERT_EQ(tap.Tasks.size(), 3u);
    const engine::Task& block = *tap.Tasks[2];
    // This exit is the ordinary one with a third task behind the change. It follows
    // "A_CUARTO_OTRO" and not the walk, so the clip is shown once the other room is the current
    // one.
    EXPECT_EQ(block.ID, "MUESTRA_BLOCK_WALK");
    EXPECT_EQ(block.Type.Text(), "MOVIE");
    EXPECT_EQ(block.MovieName, "mcBlockWalk");
    EXPECT_EQ(block.AndPreviousIds, std::vector<std::string>{"A_CUARTO_OTRO"});
}

// While the flag is set the tap only says the line; the walk and the change start by name otherwise.
TEST(RoomKit, AnExitRefusedWhileAFlagIsSetSaysItsLineInstead) {
    KitWorld world;
    engine::Item* arrow = world.Room->ExitRefusedWhile("CORRE", "HOLA", "mcFlechaDerecha", "CUARTO_OTRO",
                                                       "mcFlechaIzquierda.mcTarget", "RIGHT", "LEFT");
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->Name, "FLECHA_DERECHA_CUARTO_PRUEBA");
    ASSERT_EQ(arrow->Friends.size(), 1u);
    const engine::Friend& tap = *arrow->Friends.front();
    // The five tasks are the decision, the refusal line, the walk, the change and the walk block,
    // in that order. The checks go by index, so a task inserted between them would shift all that
    // follow.
    ASSERT_EQ(tap.Tasks.size(), 5u);
    const engine::Task& decide = *tap.Tasks[0];
    EXPECT_EQ(decide.ID, "DECIDE_HAVE_CORRE");
    EXPECT_EQ(tap.StartAction, &decide);
    ASSERT_EQ(decide.Branch().Conditions.size(), 2u);
    EXPECT_EQ(decide.Branch().Conditions[0]->Condition, "HAVE@CORRE");
    // With "CORRE" held the first row leads to "PANEL" and the tap ends there. Otherwise "ELSE"
    // leads to "CAMINAR", on which the change and then the walk block depend.
    EXPECT_EQ(decide.Branch().Conditions[0]->TargetTaskId, "PANEL");
    EXPECT_EQ(decide.Branch().Conditions[1]->Condition, "ELSE");
    EXPECT_EQ(decide.Branch().Conditions[1]->TargetTaskId, "CAMINAR");
    const engine::Task& line = *tap.Tasks[1];
    EXPECT_EQ(line.ID, "PANEL");
    EXPECT_EQ(Text(line.val), "Hola");
    EXPECT_TRUE(line.AndPreviousIds.empty());
    const engine::Task& walk = *tap.Tasks[2];
    EXPECT_EQ(walk.ID, "CAMINAR");
    EXPECT_EQ(walk.SubType, "TARGET");
    EXPECT_EQ(Text(walk.Position), "RIGHT");
    // Neither the line nor the walk has a predecessor. If one followed the decision directly it
    // would run whichever row was chosen.
    EXPECT_TRUE(walk.AndPreviousIds.empty());
    const engine::Task& change = *tap.Tasks[3];
    EXPECT_EQ(change.ID, "A_CUARTO_OTRO");
    EXPECT_EQ(change.MovieName, "mcFlechaIzquierda.mcTarget");
    EXPECT_EQ(Text(change.Position), "LEFT");
    EXPECT_EQ(change.AndPreviousIds, std::vector<std::string>{"CAMINAR"});
    EXPECT_EQ(tap.Tasks[4]->MovieName, "mcBlockWalk");
    EXPECT_EQ(tap.Tasks[4]->AndPreviousIds, std::vector<std::string>{"A_CUARTO_OTRO"});
}

// A drop that is spent, refused until a flag is held or while it is: the rows lead the held flag one
// way or the other; the remark, the zone's hiding and the spending are the same either way.
TEST(RoomKit, ASpendingDropIsRefusedUntilOrWhileItsFlagIsHeld) {
    struct Case {
        bool RefusedWhile;
        const char* Held;
        const char* Else;
    };
    // The same flag with its rows exchanged. With RefusedWhile false, holding "CORRE" leads to
    // "DUMMY" and the drop goes through, and lacking it leads to "PANEL". With true, holding it
    // gives the remark and lacking it lets the drop through.
    for (const Case& c : {Case{false, "DUMMY", "PANEL"}, Case{true, "PANEL", "DUMMY"}}) {
        KitWorld world;
        engine::Item* zone = world.Room->Add("mcAuxPuerta", "AUX_PUERTA", "W", rooms::ItemLabel::Empty());
        ASSERT_NE(zone, nullptr);
        rooms::Sequence drop = world.Room->SpendingDrop(*zone, "LLAVE_INV", "CORRE", c.RefusedWhile, "PANEL", "HOLA");
        const engine::Friend& seq = drop.Record();
        // The sequence bears the name of the item dropped on the zone, not the zone's own.
        EXPECT_EQ(seq.Name, "LLAVE_INV");
        ASSERT_EQ(seq.Tasks.size(), 5u);
        const engine::Task& decide = *seq.Tasks[0];
        EXPECT_EQ(decide.ID, "DECIDE_HAVE_CORRE");
        EXPECT_EQ(seq.StartAction, &decide);
        ASSERT_EQ(decide.Branch().Conditions.size(), 2u);
        EXPECT_EQ(decide.Branch().Conditions[0]->Condition, "HAVE@CORRE");
        EXPECT_EQ(decide.Branch().Conditions[0]->TargetTaskId, c.Held) << c.RefusedWhile;
        EXPECT_EQ(decide.Branch().Conditions[1]->Condition, "ELSE");
        EXPECT_EQ(decide.Branch().Conditions[1]->TargetTaskId, c.Else) << c.RefusedWhile;
        EXPECT_EQ(seq.Tasks[1]->ID, "PANEL");
        EXPECT_EQ(Text(seq.Tasks[1]->val), "Hola");
        EXPECT_EQ(seq.Tasks[2]->ID, "DUMMY");
        const engine::Task& hide = *seq.Tasks[3];
        EXPECT_EQ(hide.ID, "OCULTA_AUX_PUERTA");
        EXPECT_EQ(Text(hide.ItemName), "AUX_PUERTA");
        // "DUMMY" is the common start of the accepted branch. Hiding the zone and losing the item
        // both follow it, so the refused branch reaches neither and the player keeps the item.
        EXPECT_EQ(hide.AndPreviousIds, std::vector<std::string>{"DUMMY"});
        const engine::Task& spent = *seq.Tasks[4];
        EXPECT_EQ(spent.ID, "PIERDE_LLAVE_INV");
        EXPECT_EQ(Text(spent.val), "DROP");
        EXPECT_EQ(spent.AndPreviousIds, std::vector<std::string>{"DUMMY"});
    }
}

TEST(RoomKit, ADoorZoneHidesItselfBeforeTheWalkAndTheReach) {
    KitWorld world;
    // Declares the zone as an item and returns the tap sequence already filled, so a room goes on
    // adding its own tasks to it. The ids are built from the zone's name, as in
    // "CAMINAR_AUX_PUERTA".
    rooms::Sequence open = world.Room->DoorZone("mcAuxPuerta", "AUX_PUERTA", "mcGuia", "BACK", "Agacha");
    const engine::Friend& tap = open.Record();
    ASSERT_NE(tap.OwnerItem, nullptr);
    EXPECT_EQ(tap.OwnerItem->Name, "AUX_PUERTA");
    ASSERT_EQ(tap.Tasks.size(), 4u);
    const engine::Task& hide = *tap.Tasks[1];
    EXPECT_EQ(hide.ID, "OCULTA_AUX_PUERTA");
    EXPECT_EQ(hide.SubType, "VISIBLE");
    EXPECT_EQ(Text(hide.ItemName), "AUX_PUERTA");
    // Hiding and walking share the predecessor "INICIO", so the zone is gone as soon as the tap is
    // taken and cannot be tapped again during the walk. The reach waits for the walk.
    EXPECT_EQ(hide.AndPreviousIds, std::vector<std::string>{"INICIO"});
    const engine::Task& walk = *tap.Tasks[2];
    EXPECT_EQ(walk.ID, "CAMINAR_AUX_PUERTA");
    EXPECT_EQ(walk.MovieName, "mcGuia");
    EXPECT_EQ(Text(walk.Position), "BACK");
    EXPECT_EQ(walk.AndPreviousIds, std::vector<std::string>{"INICIO"});
    const engine::Task& reach = *tap.Tasks[3];
    EXPECT_EQ(reach.ID, "ESTIRA_MANO_AUX_PUERTA");
    EXPECT_EQ(Text(reach.FrameLabel), "Agacha");
    EXPECT_EQ(Text(reach.ItemName), "CURRENT_CHARACTER");
    EXPECT_EQ(reach.StepFrames, 10);
    EXPECT_EQ(reach.AndPreviousIds, std::vector<std::string>{walk.ID});
}

// The zone stays until the reach is over; then everything the opening does happens side by side.
TEST(RoomKit, ADoorOpenedByReachKeepsItsZoneUntilTheReach) {
    KitWorld world;
    // The arguments go by field name because ten strings in a row would be easy to mix up;
    // designated initializers must follow the order in which the struct declares its fields. Stem
    // ends the ids of the walk, the reach and the opening, while Turn is the whole id of the
    // turning task.
    rooms::Sequence open = world.Room->DoorOpenedByReach({.ZoneClip = "mcAuxPuerta", .Zone = "AUX_PUERTA",
                                                          .Guide = "mcGuia", .Facing = "BACK", .Pose = "Agacha",
                                                          .Door = "PUERTA", .Arrow = "FLECHA_DERECHA_CUARTO_PRUEBA",
                                                          .Stem = "PUERTA", .Turn = "ORIENTA_ESPALDA",
                                                          .Flag = "ABRIO_PUERTA"});
    const engine::Friend& tap = open.Record();
    ASSERT_NE(tap.OwnerItem, nullptr);
    EXPECT_EQ(tap.OwnerItem->Name, "AUX_PUERTA");
    EXPECT_EQ(tap.OwnerItem->Message(), "");
    struct Expected {
        std::string Id, Type, SubType, Value, Item, Previous;
    };
    // Five of the seven tasks follow "ESTIRA_MANO_PUERTA": the turn, the door, the zone, the arrow
    // and the flag. None waits for another, so a task that needs the door open should follow
    // "ABRE_PUERTA" by name.
    const std::vector<Expected> expected = {
        {"CAMINAR_PUERTA", "WALK", "MOVIE", "", "<unset>", "START"},
        {"ESTIRA_MANO_PUERTA", "ITEM", "GOTOANDSTOP", "", "CURRENT_CHARACTER", "CAMINAR_PUERTA"},
        {"ORIENTA_ESPALDA", "POSITION", "", "BACK", "<unset>", "ESTIRA_MANO_PUERTA"},
        {"ABRE_PUERTA", "ITEM", "GOTOANDSTOP", "", "PUERTA", "ESTIRA_MANO_PUERTA"},
        {"OCULTA_AUX_PUERTA", "ITEM", "VISIBLE", "false", "AUX_PUERTA", "ESTIRA_MANO_PUERTA"},
        {"MUESTRA_FLECHA_DERECHA_CUARTO_PRUEBA", "ITEM", "VISIBLE", "true", "FLECHA_DERECHA_CUARTO_PRUEBA",
         "ESTIRA_MANO_PUERTA"},
        {"ADD_ABRIO_PUERTA", "ACTION", "ADD", "ABRIO_PUERTA", "<unset>", "ESTIRA_MANO_PUERTA"},
    };
    ASSERT_EQ(tap.Tasks.size(), expected.size());
    for (std::size_t n = 0; n < expected.size(); ++n) {
        const engine::Task& task = *tap.Tasks[n];
        SCOPED_TRACE(expected[n].Id);
        EXPECT_EQ(task.ID, expected[n].Id);
        EXPECT_EQ(task.Type.Text(), expected[n].Type);
        EXPECT_EQ(task.SubType, expected[n].SubType);
        EXPECT_EQ(Text(task.val), expected[n].Value);
        EXPECT_EQ(Text(task.ItemName), expected[n].Item);
        // "START" is not kept as a predecessor: the first task has an empty list and is known as
        // the beginning by being the sequence's StartAction, which is checked below.
        const std::vector<std::string> previous =
            expected[n].Previous == "START" ? std::vector<std::string>{} : std::vector<std::string>{expected[n].Previous};
        EXPECT_EQ(task.AndPreviousIds, previous);
    }
    EXPECT_EQ(tap.Tasks[0]->MovieName, "mcGuia");
    EXPECT_EQ(Text(tap.Tasks[0]->Position), "BACK");
    EXPECT_EQ(tap.Tasks[0], tap.StartAction);
    EXPECT_EQ(Text(tap.Tasks[1]->FrameLabel), "Agacha");
    EXPECT_EQ(tap.Tasks[1]->StepFrames, 10);
    // The call gives no frame for the door. The kit itself asks for "Abre", so a door opened this
    // way needs that label on its drawing.
    EXPECT_EQ(Text(tap.Tasks[3]->FrameLabel), "Abre");
}

TEST(RoomKit, AConversationChainsItsPanelsAndReturnsTheLast) {
    KitWorld world;
    rooms::Sequence s = world.Room->OnTap(*world.Key);
    // Each line gives a text key, then optionally the speaking item and whether the panel can be
    // skipped. The ids are the stem plus a number from 1, and the returned "HABLA_2" is what the
    // next task should follow to run after the whole exchange.
    const std::string last = s.Conversation("HABLA_", {{"HOLA"}, {"HOLA", "PUERTA", false}}, "START");
    EXPECT_EQ(last, "HABLA_2");
    const engine::Task* second = s.Record().FindAction("HABLA_2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->AndPreviousIds, std::vector<std::string>{"HABLA_1"});
    EXPECT_EQ(Text(second->ItemName), "PUERTA");
    EXPECT_FALSE(second->Skippable);
    EXPECT_TRUE(s.Record().FindAction("HABLA_1")->Skippable);
}

TEST(RoomKit, ACheckIsDeclaredOutsideTheFlowAndRegisteredOnItsRoom) {
    KitWorld world;
    rooms::Sequence delay = world.Room->DelayItem();
    // The event names come from the second argument: "ROBOT" gives "ACTIVA_TIMER_ROBOT",
    // "DESACTIVA_TIMER_ROBOT" and "PAUSA_TIMER_ROBOT". The last argument, false, lets the timer
    // count outside its own room.
    engine::Task* timer = delay.TimerCheck("TIMER_ROBOT", "ROBOT", 4, "DELAY_CUARTO_PRUEBA_PIERDE", false);
    engine::Task* zone = delay.ZoneCheck("CHECKZONE_RIO", "RIO", "mcGuia", "DELAY_CUARTO_PRUEBA_PIERDE");
    EXPECT_EQ(timer->Type.Text(), "CHECK_EVENT");
    EXPECT_EQ(timer->SubType, "TIMER");
    EXPECT_EQ(timer->Check().EnableEventName, "ACTIVA_TIMER_ROBOT");
    EXPECT_EQ(timer->Check().DisableEventName, "DESACTIVA_TIMER_ROBOT");
    EXPECT_EQ(timer->Check().PauseEventName, "PAUSA_TIMER_ROBOT");
    EXPECT_EQ(timer->Check().TimerSeconds, 4);
    EXPECT_FALSE(timer->OnlyInOwnScene);
    EXPECT_EQ(zone->SubType, "HIT_CHAR");
    EXPECT_EQ(zone->Check().EnableEventName, "ACTIVA_CHECKZONE_RIO");
    EXPECT_EQ(zone->Check().HitClipName, "mcGuia");
    EXPECT_EQ(Text(zone->FriendToLunch), "DELAY_CUARTO_PRUEBA_PIERDE");
    // Both checks are counted on the scene, although they were declared through a sequence of the
    // delay item.
    EXPECT_EQ(world.E.FindScene("CUARTO_PRUEBA")->nSceneTasks, 2);
}

// The start's tasks bear the names the saved slots know them by: an entry "DUMMY", then the hint
// button shown, "HINT_BUTTON_SHOW".
TEST(RoomKit, TheStartsTasksAreTheDummyEntryAndTheHintButtonShown) {
    KitWorld world;
    rooms::Sequence start = world.Room->StartGame();
    const engine::Friend& record = start.Record();
    EXPECT_EQ(record.Name, "STARTGAME");
    ASSERT_EQ(record.Tasks.size(), 2u);
    EXPECT_EQ(record.Tasks[0]->ID, "DUMMY");
    EXPECT_EQ(record.Tasks[0]->Type.Text(), "DUMMY");
    EXPECT_EQ(record.StartAction, record.Tasks[0]);
    EXPECT_EQ(record.Tasks[1]->ID, "HINT_BUTTON_SHOW");
    EXPECT_EQ(record.Tasks[1]->Type.Text(), "HINT_BUTTON");
    EXPECT_EQ(record.Tasks[1]->AndPreviousIds, std::vector<std::string>{"DUMMY"});
}

TEST(RoomKit, TheStartAndTheDelayItemTakeTheirVariations) {
    KitWorld world;
    // The argument leaves out the hint button but keeps the "DUMMY" entry, which the gain then
    // follows. Gains builds each id from the item, giving "GANA_LLAVE_INV".
    rooms::Sequence start = world.Room->StartGame(false);
    start.Gains({"LLAVE_INV"}, "DUMMY");
    EXPECT_EQ(start.Record().FindAction("HINT_BUTTON_SHOW"), nullptr);
    ASSERT_NE(start.Record().FindAction("GANA_LLAVE_INV"), nullptr);
    rooms::Sequence intro = world.Room->DelayItem();
    // Without an argument the delay item opens with the sequence "DELAY_", room, "_INTRO".
    // DelaySequence adds another suffix to the same beginning, while DelaySequenceNamed takes the
    // name as it stands.
    EXPECT_EQ(intro.Record().Name, "DELAY_CUARTO_PRUEBA_INTRO");
    intro.Dummy("INICIO", "START");
    EXPECT_EQ(intro.Record().nTasks, 1);
    EXPECT_EQ(world.Room->DelaySequence("_PIERDE").Record().Name, "DELAY_CUARTO_PRUEBA_PIERDE");
    // A sequence named without the room's prefix still belongs to the room's delay item.
    rooms::Sequence timer = world.Room->DelaySequenceNamed("TIMER_PRUEBA");
    EXPECT_EQ(timer.Record().Name, "TIMER_PRUEBA");
    EXPECT_EQ(timer.Record().OwnerItem, world.E.FindScene("CUARTO_PRUEBA")->FindItem("DELAY_CUARTO_PRUEBA"));
    rooms::SceneSwitches switches;
    switches.CharacterSwitchEnabled = false;
    EXPECT_FALSE(world.Room->Begin(switches)->CharacterSwitchEnabled);
}

// A room that keeps the engine's settings, and a delay item whose one sequence bears its own name.
TEST(RoomKit, ARoomMayKeepTheEngineSettingsAndNameItsDelaySequence) {
    KitWorld world;
    engine::Scene* scene = world.Room->Begin(rooms::SceneSwitches::EngineDefaults());
    // A scene built directly, without the kit, supplies the engine's own values. Comparing with it
    // keeps the test right even if those defaults change.
    const engine::Scene defaults(world.E, "CUARTO_VACIO", NewClip("mcCuartoVacio"));
    EXPECT_EQ(scene->ReleaseNearBases, defaults.ReleaseNearBases);
    EXPECT_EQ(scene->FreeTargetPointIfBlocked, defaults.FreeTargetPointIfBlocked);
    EXPECT_EQ(scene->CharacterSwitchEnabled, defaults.CharacterSwitchEnabled);
    rooms::Sequence dummy = world.Room->DelayItem("DELAY_CUARTO_DUMMY2_INTRO");
    EXPECT_EQ(dummy.Record().Name, "DELAY_CUARTO_DUMMY2_INTRO");
    EXPECT_EQ(dummy.Record().OwnerItem, scene->FindItem("DELAY_CUARTO_PRUEBA"));
    EXPECT_TRUE(world.E.DeclarationErrors().empty());
}

// A cutscene another room queues: from its "LUNCHER" the view comes to this room at once.
TEST(RoomKit, ACutsceneOpensWithTheChangeToItsOwnRoom) {
    KitWorld world;
    world.Room->DelayItem();
    // Cutscene wraps a sequence that already exists, so the delay item must be declared first. It
    // puts the launcher and the change of room at the front and hands the sequence back for the
    // rest.
    rooms::Sequence scene = world.Room->Cutscene(world.Room->DelaySequence("_ENTRA"), "BACK");
    scene.Dummy("DESPUES", "LUNCHER");
    const engine::Friend& record = scene.Record();
    EXPECT_EQ(record.Name, "DELAY_CUARTO_PRUEBA_ENTRA");
    ASSERT_EQ(record.Tasks.size(), 3u);
    const engine::Task& launcher = *record.Tasks[0];
    EXPECT_EQ(launcher.ID, "LUNCHER");
    EXPECT_EQ(launcher.Type.Text(), "LUNCHER");
    EXPECT_EQ(record.StartAction, &launcher);
    const engine::Task& change = *record.Tasks[1];
    EXPECT_EQ(change.ID, "A_CUARTO_PRUEBA");
    EXPECT_EQ(change.Type.Text(), "SCENE");
    EXPECT_EQ(change.SubType, "CHANGE");
    EXPECT_EQ(Text(change.SceneName), "CUARTO_PRUEBA");
    EXPECT_EQ(Text(change.Position), "BACK");
    EXPECT_FALSE(change.UseSceneFade);
    EXPECT_EQ(change.AndPreviousIds, std::vector<std::string>{"LUNCHER"});
    // The task added by the test follows "LUNCHER" and so runs alongside the change. A task that
    // must wait until the view has arrived has to follow "A_CUARTO_PRUEBA" instead.
    EXPECT_EQ(record.Tasks[2]->AndPreviousIds, std::vector<std::string>{"LUNCHER"});
}

TEST(RoomKit, ADelaySequenceBeforeTheDelayItemIsADeclarationError) {
    KitWorld world;
    rooms::Sequence lost = world.Room->DelaySequence("_PIERDE");
    // The sequence returned after the error still accepts tasks, so a room's declarations run on
    // to their end, and this further call adds no second error.
    lost.Dummy("INICIO", "START");
    ASSERT_EQ(world.E.DeclarationErrors().size(), 1u);
    EXPECT_EQ(world.E.DeclarationErrors().front(), "CUARTO_PRUEBA: sequence DELAY_CUARTO_PRUEBA_PIERDE before the room's delay item");
}

TEST(RoomKit, ClipsHiddenWhenTheRoomIsBuiltAreNamedForTheLint) {
    KitWorld world;
    world.Room->HideClips({"mcGuia"});
    // Hiding happens at once on the clip itself and is not a task to be run later.
    EXPECT_FALSE(world.E.FindScene("CUARTO_PRUEBA")->FindClip("mcGuia")->visible());
    EXPECT_EQ(rooms::NamedClips().back().Path, "mcGuia");
}

TEST(RoomKit, AnOptionMenuCarriesEachOptionInEveryLanguage) {
    KitWorld world;
    rooms::Sequence s = world.Room->OnTap(*world.Key);
    // Each option pairs a text key with the task started when it is chosen. Options count from 1,
    // so Options[2] is the "LLAVE" row.
    engine::Task* menu = s.OptionMenu("MENU", {{"HOLA", "SALUDA"}, {"LLAVE", "USA"}}, "START");
    EXPECT_EQ(menu->Type.Text(), "MENU_INVENTORY");
    ASSERT_EQ(menu->Panel().nOptions, 2);
    EXPECT_EQ(menu->Panel().Options[2]->Text, "Llave");
    EXPECT_EQ(menu->Panel().Options[2]->TargetTaskId, "USA");
    EXPECT_EQ(menu->Panel().Options[2]->nMessages, 7);
}

TEST(RoomKit, AnOptionTheRoomDoesNotWordTakesTheSharedMenuWord) {
    KitWorld world;
    rooms::Sequence s = world.Room->OnTap(*world.Key);
    engine::Task* menu = s.OptionMenu("MENU", {{"LLAVE", "USA"}, {"AGARRAR", "DRAG_ACTION"}}, "START");
    ASSERT_EQ(menu->Panel().nOptions, 2);
    EXPECT_EQ(menu->Panel().Options[1]->Text, "Llave");  // the room's own wording
    EXPECT_EQ(menu->Panel().Options[2]->Text, "Agarrar");
    EXPECT_EQ(menu->Panel().Options[2]->nMessages, 7);
    // A key found neither in the room's table nor among the shared words throws, so a mistyped
    // option stops the declaration instead of showing a blank line.
    EXPECT_THROW(s.OptionMenu("MENU2", {{"NADA", "USA"}}, "START"), std::out_of_range);
}

}  // namespace

namespace {

// A room's dialogue goes to the dialogue manager through the builder; the block keeps what the room
// gives each line.
TEST(RoomKit, ADialogueRegistersEachLineInEveryLanguage) {
    KitWorld world;
    world.AddDialogManager();
    ASSERT_NE(world.E.DialogAdmin, nullptr);
    // The fields in order are the block's name, the speaker, the text key and the next block, then
    // optionally the ending mark, the flag to raise, the two offsets and the extra panel width.
    // The first line leaves the optional ones out, so it also checks their defaults.
    world.Room->Dialogue({
        {"SALUDA_1", "MAIN", "HOLA", "SALUDA_2"},
        {"SALUDA_2", "PUERTA", "LLAVE", "", true, "SALUDO_PUERTA", -40, 10, 50.0},
    });
    const engine::Block* first = world.E.DialogAdmin->FindBlock("SALUDA_1");
    const engine::Block* last = world.E.DialogAdmin->FindBlock("SALUDA_2");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->BlockType, "B");
    EXPECT_EQ(first->Speaker, "MAIN");
    EXPECT_EQ(first->NextBlock, std::optional<std::string>("SALUDA_2"));
    EXPECT_EQ(first->nMessages, 7);
    EXPECT_EQ(first->MainExpresionStart, std::optional<std::string>("Normal"));
    EXPECT_FALSE(first->EndDialog);
    // An omitted flag stays an empty optional, not an empty string.
    EXPECT_FALSE(first->FlagToSet.has_value());
    EXPECT_TRUE(last->EndDialog);
    EXPECT_EQ(last->FlagToSet, std::optional<std::string>("SALUDO_PUERTA"));
    EXPECT_EQ(last->DeltaX, -40);
    EXPECT_EQ(last->DeltaY, 10);
    EXPECT_EQ(last->PanelExtraWidth, std::optional<double>(50));
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

// A chain names its blocks in a row, each leading to the next, the player's panels moved aside;
// only the last ends the dialogue, raising its flag, and it may lead to a block no chain declares.
TEST(RoomKit, AChainLinksItsNumberedLinesAndEndsOnTheLast) {
    KitWorld world;
    world.AddDialogManager();
    const rooms::TextTable texts("CUARTO_PRUEBA", {
        {"CHARLA_4", {"Hola", "Hello", "Olá", "Salut", "Hallo", "Ciao", "Привет"}},
        {"CHARLA_5", {"Llave", "Key", "Chave", "Clé", "Schlüssel", "Chiave", "Ключ"}},
        {"CHARLA_6", {"Adiós", "Bye", "Tchau", "Salut", "Tschüss", "Ciao", "Пока"}},
    });
    // This must be set before Dialogue is called, since the wording is picked when the block is
    // declared. Changing it afterwards would leave these blocks in the earlier language.
    world.E.LanguageIndex = 2;  // English: each block keeps the line of the language current
    rooms::RoomKit room(world.Api, "CUARTO_PRUEBA", texts);
    // The first number is 4 and there are three speakers, so the blocks are "CHARLA_4" to
    // "CHARLA_6", and the same names serve as text keys. The shift of -50 goes to the lines of
    // "MAIN" only, and "CHARLA_7" is where the last one leads.
    room.Dialogue(rooms::DialogChain{"CHARLA_", 4, {"MAIN", "PUERTA", "MAIN"}, -50, "CHARLA_7", "CHARLO"});
    struct Row {
        const char* Name;
        const char* Speaker;
        const char* Next;
        double DeltaX;
        bool Ends;
        const char* English;
    };
    for (const Row& row : {Row{"CHARLA_4", "MAIN", "CHARLA_5", -50, false, "Hello"},
                           Row{"CHARLA_5", "PUERTA", "CHARLA_6", 0, false, "Key"},
                           Row{"CHARLA_6", "MAIN", "CHARLA_7", -50, true, "Bye"}}) {
        const engine::Block* block = world.E.DialogAdmin->FindBlock(row.Name);
        ASSERT_NE(block, nullptr) << row.Name;
        EXPECT_EQ(block->Speaker, row.Speaker) << row.Name;
        EXPECT_EQ(block->NextBlock, std::optional<std::string>(row.Next)) << row.Name;
        EXPECT_EQ(block->DeltaX, row.DeltaX) << row.Name;
        EXPECT_EQ(block->EndDialog, row.Ends) << row.Name;
        // The flag is present exactly where the chain ends; on an earlier block it would be raised
        // before the conversation was over.
        EXPECT_EQ(block->FlagToSet.has_value(), row.Ends) << row.Name;
        EXPECT_EQ(block->MainExpresionStart, std::optional<std::string>("Normal")) << row.Name;
        EXPECT_EQ(block->MainExpresionEnd, std::optional<std::string>("Normal")) << row.Name;
        EXPECT_EQ(block->nMessages, 7) << row.Name;
        EXPECT_EQ(block->Message, row.English) << row.Name;
    }
    EXPECT_EQ(world.E.DialogAdmin->FindBlock("CHARLA_6")->FlagToSet, std::optional<std::string>("CHARLO"));
    EXPECT_EQ(world.E.DialogAdmin->FindBlock("CHARLA_7"), nullptr);
    EXPECT_TRUE(world.E.HaltReasons().empty());
}

// Without a dialogue manager nothing can take the lines: the declaration fails, naming the room.
TEST(RoomKit, ADialogueWithoutTheManagerIsADeclarationError) {
    KitWorld world;
    world.Room->Dialogue({{"SALUDA_1", "MAIN", "HOLA", "", true}});
    ASSERT_FALSE(world.E.DeclarationErrors().empty());
    // Looks for part of the message, so only the room and the block's name are fixed and the rest
    // of the wording may change.
    EXPECT_NE(world.E.DeclarationErrors().front().find("CUARTO_PRUEBA: dialogue block SALUDA_1"), std::string::npos)
        << world.E.DeclarationErrors().front();
}

}  // namespace

namespace {

// A room the player walks in opens with its start, delay item, scene items and hero, in that order.
// A room clip with the hero and the floor, opened by the kit: the ids of the items it declared.
struct OpenedRoom {
    engine::Engine e;
    engine::Builder api{e};
    // The kit is built before the constructor's body registers the scene, so making a kit must not
    // need its scene. The scene is looked for only when a test calls Open.
    rooms::RoomKit kit{api, "CUARTO_PRUEBA", FixtureTexts()};

    OpenedRoom() {
        e.Root = NewClip("root");
        engine::ClipPtr room = NewClip("mcCuartoPrueba");
        room->addChild(NewClip("mcVukoFennic"));
        room->addChild(NewClip("mcWalkRange"));
        e.Root->addChild(room);
        e.RegisterScene(std::make_unique<engine::Scene>(e, "CUARTO_PRUEBA", room));
    }
    // Lists item names in the order they were registered, which is how the tests can check the
    // order of the standard items. The engine's items count from 1, and empty slots are skipped.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (int n = 1; n <= e.Items.Size(); ++n)
            if (e.Items[n]) ids.push_back(e.Items[n]->Name);
        return ids;
    }
};

TEST(RoomKit, OpeningARoomDeclaresItsStandardItemsAndItsHero) {
    OpenedRoom opened;
    ASSERT_NE(opened.kit.Open("mcVukoFennic"), nullptr);
    // The ids do not follow one pattern: the start, the delay item and the hero keep the room's
    // name with its underscores, while the inventory, the mouse and the floor use it without them,
    // as in "MOUSECUARTOPRUEBA".
    EXPECT_EQ(opened.Ids(), (std::vector<std::string>{"STARTGAME_CUARTO_PRUEBA", "DELAY_CUARTO_PRUEBA",
                                                      "INVENTORYCUARTOPRUEBA", "MOUSECUARTOPRUEBA",
                                                      "TERRENOCUARTOPRUEBA", "VUKO_FENNIC_CUARTO_PRUEBA"}));
    // Open also records which item is the player's character, in a map keyed by the room's name
    // that is reached without going through the engine.
    EXPECT_EQ(rooms::PlayableCharacters()["CUARTO_PRUEBA"], "VUKO_FENNIC_CUARTO_PRUEBA");
    rooms::RoomKit missing(opened.api, "CUARTO_NINGUNO", FixtureTexts());
    // No scene was registered under this name, so Open returns null, and callers have to test the
    // result before using it.
    EXPECT_EQ(missing.Open("mcVukoFennic"), nullptr);
}

// A stand-in opened without its delay item: a launch of one of its sequences finds nothing to queue.
TEST(RoomKit, AStandInMayOpenWithoutItsDelayItem) {
    OpenedRoom opened;
    // The second argument, false, drops the delay item alone: the other five follow in the same
    // order as before, and the omission is not counted as a declaration error.
    ASSERT_NE(opened.kit.Open("mcVukoFennic", false), nullptr);
    EXPECT_EQ(opened.Ids(), (std::vector<std::string>{"STARTGAME_CUARTO_PRUEBA", "INVENTORYCUARTOPRUEBA",
                                                      "MOUSECUARTOPRUEBA", "TERRENOCUARTOPRUEBA",
                                                      "VUKO_FENNIC_CUARTO_PRUEBA"}));
    EXPECT_TRUE(opened.e.DeclarationErrors().empty());
}

}  // namespace
