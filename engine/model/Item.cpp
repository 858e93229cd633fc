/*
 * Ties a clip of the display tree to the game state kept about it. Construction reads the clip's
 * role children, records its starting geometry and links clip and item to each other. Sequences
 * are then declared with AddSequence, and the passes that walk Friends (PrepareTaskWaits,
 * LinkCombinations, PrepareSequences) cover only those already in that list. LinkCombinations also
 * picks the MenuFriend that AddMouseEvents depends on, so it has to come first. The rest refreshes
 * conditional parts, resets the clip, turns the base footprint into text and back, and lists the
 * fields a save names.
 */
#include "engine/model/Item.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string_view>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

using Role = RoleChildren::Role;
// Role children that take no pointer input: only the drawing and touch area are hit.
constexpr Role kDeafRoles[] = {Role::Drag,  Role::Front,  Role::Base,  Role::Target,
                               Role::Panel, Role::Sincro, Role::Sombra};
// Role children the player never sees outside the test view.
constexpr Role kUnseenRoles[] = {Role::YBase, Role::Front, Role::Base, Role::Drag, Role::Panel, Role::Sincro, Role::Roll};

// Names every item's making passes to the clip, made once: the scales the proximity scaling
// reads back, the starting label and the empty scene name.
const std::string& IniXScaleName() {
    // Built at the first call, so an item made while other statics are still being set up finds it
    // ready.
    static const std::string name = "IniXScale";
    return name;
}
const std::string& IniYScaleName() {
    static const std::string name = "IniYScale";
    return name;
}
const std::string& EscenaryLabel() {
    static const std::string label = "Escenary";
    return label;
}
const std::string& NoSceneName() {
    static const std::string none;
    return none;
}

}  // namespace

// Gathers the role children itself. Without a clip the item keeps its names and engine but gets no
// links, Graph or start measures, so methods that touch mc test it first.
Item::Item(Engine& engine, ClipPtr clip, std::string id, std::string kind)
    : Name(std::move(id)), mc(std::move(clip)), Tipo(std::move(kind)), engine_(&engine) {
    if (!mc) return;
    RoleChildren roles(mc);
    PrepareClip(roles);
}

// Uses role children the caller has already gathered; they must come from this same clip, since
// PrepareClip hides and links what it finds in them.
Item::Item(Engine& engine, ClipPtr clip, std::string id, std::string kind, RoleChildren& roles)
    : Name(std::move(id)), mc(std::move(clip)), Tipo(std::move(kind)), engine_(&engine) {
    if (mc) PrepareClip(roles);
}

// Needs a clip and engine_ already set, which both constructors see to before calling.
void Item::PrepareClip(RoleChildren& roles) {
    Engine& engine = *engine_;
    ExportMovieName = mc->symbol();
    // Looked up once: every item of the game passes here at the tap.
    ClipLinks& links = engine.Links(mc);
    links.Tipo = Tipo;
    // A Block child is what makes an item a character. That decides the attachment below, the twin
    // looked for in RefreshConditionalParts and the clip whose frame ResetToStart rewinds.
    IsCharacter = roles.Clip(Role::Block) != nullptr;

    ClipPtr drawing = roles.Clip(Role::Graph);
    // "mcAux" clips are invisible hotspots: hit-testable, never seen.
    if (StartsWith(mc->name(), "mcAux") && drawing) drawing->setAlpha(0);

    // The two branches exclude each other, so a character's touch area, if it has one, is left as
    // it is.
    if (IsCharacter) {
        engine.AttachCharacter(*this);
        links.Task = engine.DummyTask;
    } else if (ClipPtr touch = roles.Clip(Role::GraphTouch)) {
        // In touch mode the touch area stays hit-testable, only unseen.
        if (engine.TouchMode)
            touch->setAlpha(0);
        else
            touch->setVisible(false);
    }
    // Keyboard focus does not exist on our display tree, so there is nothing to switch off.

    AlwaysWalkable = mc->totalFrames() == 1 && (StartsWith(Name, "FLECHA") || StartsWith(mc->name(), "mcFlecha"));

    mc->props().set(IniXScaleName(), mc->scaleX());
    mc->props().set(IniYScaleName(), mc->scaleY());
    // Measured once: the box walks the clip's whole tree.
    const platform::Rect box = mc->boxInParent();
    // Measured before the clip is sent to its Escenary frame below, so the start sizes belong to
    // the frame the clip arrived in.
    IniWidth = box.width;
    IniHeight = box.height;
    StartX = mc->x();
    StartY = mc->y();
    StartWidth = box.width;
    StartHeight = box.height;
    StartXScale = mc->scaleX();
    StartYScale = mc->scaleY();
    StartAlpha = mc->alpha();
    links.Parent = this;

    // Items of type "T" skip this block: their clip keeps its frame, gets no dummy task here, and
    // its role children stay visible.
    if (drawing && Tipo != "T") {
        // The reference in links is used again after this call, so it counts on an entry staying
        // in place when another clip's entry is asked for.
        ClipLinks& drawingLinks = engine.Links(drawing);
        drawingLinks.Task = engine.DummyTask;
        links.Task = engine.DummyTask;
        // A missing label is ignored: the clip stays where it was.
        if (mc->frameOfLabel(EscenaryLabel(), NoSceneName()) > 0) mc->gotoAndStop(EscenaryLabel(), NoSceneName());
        if (drawing->frameOfLabel(curGraphFrame, NoSceneName()) > 0) drawing->gotoAndStop(curGraphFrame, NoSceneName());
        links.IsPlaying = false;
        drawingLinks.IsPlaying = false;
        HideRoleClips(roles);
    }
    // Falls back to the Block child only after the block above, so a Block used this way is linked
    // to its item but not moved to curGraphFrame or given the dummy task. With neither child Graph
    // stays null, and its users check for that.
    if (!drawing) drawing = roles.Clip(Role::Block);
    Graph = drawing;
    if (Graph) engine.Links(Graph).Parent = this;

    const auto& found = roles.Found();
    for (Role role : kDeafRoles) SetPointerInput(found[role], false);

    // The listener holds a bare this, so the item must stay alive at the same address for as long
    // as its clip can send clicks.
    if (Tipo == "T" && engine.IsTestBuild())
        mc->addEventListener(platform::EventType::Click, [this](platform::Event&) { ClickTerrain(); });
}

// Gathers the role children afresh for callers that have none at hand; the test comes first so
// that the test view costs no lookup.
void Item::HideRoleClips() {
    if (!mc || engine_->DebugView.TestMode) return;
    RoleChildren roles(mc);
    HideRoleClips(roles);
}

void Item::HideRoleClips(RoleChildren& roles) {
    if (!mc || engine_->DebugView.TestMode) return;
    // Entries are null for roles the clip lacks, hence the check in the loop.
    const auto& found = roles.Found();
    for (Role role : kUnseenRoles)
        if (found[role]) found[role]->setVisible(false);
}

// Special names are compared as given, in capitals, while the sequence itself is stored under the
// upper-cased name. The returned pointer does not own the sequence.
Friend* Item::AddSequence(const std::string& name, const std::string& text, const std::string& text2) {
    std::string stored = name;
    if (name == "ANY") HasAnyFriend = true;
    engine::Scene* scene = engine_->curScene;
    if (name == "MOUSE" || name == "INVENTORY") {
        // MOUSE and INVENTORY stand for whichever item the current room has in that part. If the
        // room's LinkedItem is named "Door", a sequence declared as MOUSE is stored as "DOOR".
        // With no room or no such item the declaration is refused and the caller gets an inert
        // sequence to go on with.
        Item* named = scene ? (name == "MOUSE" ? scene->LinkedItem : scene->InventoryItem) : nullptr;
        if (!named) {
            engine_->RefuseDeclaration("sequence " + name + " of item " + Name + " in room " +
                                       (scene ? scene->Name : std::string("(none)")) + ": the room has no " +
                                       (name == "MOUSE" ? "tap" : "inventory") + " item");
            return engine_->MakeInertSequence(name);
        }
        stored = named->Name;
    }
    // An inert item's sequence is not registered and does not become a start, skip or no-friend
    // sequence; only HasAnyFriend has been set by this point.
    if (Inert) return engine_->MakeInertSequence(UpperCase(std::move(stored)));

    auto created = std::make_unique<Friend>(*engine_, UpperCase(std::move(stored)), text, text2);
    // Taken before the move below, which empties created.
    Friend* sequence = created.get();
    // Each further sequence of an "S" item replaces the room's StartSequence, so the last one
    // declared stands.
    if (Tipo == "S" && scene) {
        scene->HasStartSequence = true;
        scene->StartSequence = sequence;
    }
    engine_->RegisterSequence(*this, std::move(created));
    if (name == "SKIP_INTRO") engine_->SkipIntroFriend = sequence;
    if (name == "NOFRIEND_HANDLE") engine_->NoFriendHandle = sequence;
    return sequence;
}

void Item::AddMessages(const std::string& text) {
    // Raised first, so messages are numbered from 1, as Message expects.
    ++nMessages;
    Messages.Put(nMessages, text);
}

std::string Item::Message() const {
    // Picks the message numbered like the language and falls back to the first. With two messages,
    // language 2 gives the second, while language 3 or 0 gives the first.
    int language = engine_->LanguageIndex;
    if (language >= 1 && nMessages >= language) return Messages.Get(language);
    return Messages.Get(1);
}

Friend* Item::FindSequence(const std::string& name) const {
    // The match is exact and the first one wins. AddSequence upper-cases the names it stores, so a
    // name in small letters is not found.
    for (Friend* f : Friends)
        if (f->Name == name) return f;
    return nullptr;
}

void Item::AddConditionalPart(const std::string& path, const std::string& condition) {
    if (!mc) return;
    // OwnedParts keeps the condition lists alive and ConditionalParts holds plain pointers to
    // them, numbered from 1. A part taken out of one must leave the other as well.
    ItemExtras& extras = EditExtras();
    extras.OwnedParts.push_back(std::make_unique<ConditionList>(*engine_, path, condition));
    ++nConditionalParts;
    extras.ConditionalParts.Put(nConditionalParts, extras.OwnedParts.back().get());
    engine_->Scenery().AddUniqueItem(this);
    if (Scene) Scene->AddUniqueItem(this);
}

void Item::RefreshConditionalParts() {
    // An item with no parts of its own passes the request on to its MovieCharacter, if that one
    // has parts.
    if (nConditionalParts == 0) {
        if (MovieCharacter && MovieCharacter->nConditionalParts > 0) MovieCharacter->RefreshConditionalParts();
        return;
    }
    for (int n = 1; n <= nConditionalParts; ++n) {
        const ConditionList* part = Extras().ConditionalParts[n];
        // Asked every frame of a playing clip: the part in the room and its twin need no list.
        DisplayPtr shown, twinShown;
        std::vector<DisplayPtr> inBoxes;
        // There are three cases. A visible clip has the part in the room and, for a character, the
        // same part in the clip of that name in the previous room. A hidden clip of a carried item
        // has a copy in each inventory box clip. A hidden item that is not carried has nothing to
        // show.
        if (mc && mc->visible()) {
            shown = eval(mc, part->Path, engine_->Root);
            if (IsCharacter && engine_->PrevScene && engine_->PrevScene->Clip)
                if (DisplayPtr twin = ChildNamed(engine_->PrevScene->Clip, mc->name()))
                    twinShown = eval(twin, part->Path, engine_->Root);
        } else if (!InInventory) {
            // The test is on the item and not on the part, so it ends the whole loop.
            return;
        } else {
            for (const ClipPtr& box : engine_->Ui().InventoryBoxClips(BoxIndex))
                inBoxes.push_back(eval(box, part->Path, engine_->Root));
        }
        // Evaluated once, so every copy of the part gets the same answer. Copies whose path led
        // nowhere are null and are passed over.
        bool holds = part->CheckFlagConditions(mc);
        for (const DisplayPtr* clip : {&shown, &twinShown})
            if (*clip) (*clip)->setVisible(holds);
        for (const DisplayPtr& clip : inBoxes)
            if (clip) clip->setVisible(holds);
    }
}

void Item::PrepareTaskWaits() {
    for (Friend* f : Friends) {
        // A later flagged sequence overwrites an earlier one, in this item or in one prepared
        // before it.
        if (f->IsSkipIntro) engine_->SkipIntroFriend = f;
        if (f->NoFriendHandle) engine_->NoFriendHandle = f;
        for (Task* t : f->Tasks) {
            // Leaves the two waits equal, with a positive StepFrames taking precedence: 12 and 5
            // become 12 and 12, while 0 and 8 become 8 and 8.
            if (t->StepFrames > 0)
                t->WaitFramesAtEnd = t->StepFrames;
            else
                t->StepFrames = t->WaitFramesAtEnd;
        }
    }
}

// A sequence's name is also the name of the item used on this one. If item A has a sequence named
// B, then B receives the combination (target A, dragged B), and the sequence gets B as DragItem
// and A as TargetItem. The items must therefore be findable by name before this runs.
void Item::LinkCombinations() {
    for (Friend* f : Friends) {
        Item* found = engine_->FindItem(f->Name);
        // Names that match no item leave here, so "ANY" fills AnyFriend only when FindItem returns
        // an item for it.
        if (!found) continue;
        if (found->Tipo == "M") MenuFriend = f;
        if (f->Name == "ANY") AnyFriend = f;
        if (found->Tipo == "I") InventoryFriend = f;
        found->AddCombination(this, found, f);
        f->DragItem = found;
        f->TargetItem = this;
    }
    // Done after the loop so that a sequence with an "M" item wins wherever it stands in the list.
    if (!MenuFriend && AnyFriend) MenuFriend = AnyFriend;
}

// Called on the dragged item, so each item lists what it can be used on. nCombinations is read
// back from the list's size to keep the two in step.
void Item::AddCombination(Item* target, Item* dragged, Friend* sequence) {
    std::vector<ItemCombination>& combinations = EditExtras().Combinations;
    combinations.push_back({target, dragged, sequence, false});
    nCombinations = static_cast<int>(combinations.size());
}

int Item::PrepareSequences() {
    // A result of -2 stops the pass at once and leaves the later sequences unprepared; other
    // results are ignored.
    for (Friend* f : Friends)
        if (f->PrepareActions() == -2) return -2;
    return 0;
}

void Item::AddMouseEvents(bool force) {
    // Without a MenuFriend the panel is still marked for refresh, but HasMouseEvents keeps its
    // value.
    if (!MenuFriend) {
        RefreshPanel = true;
        return;
    }
    // Force matters only when the events are already there: it raises RefreshPanel again.
    if (!HasMouseEvents || force) HasMouseEvents = RefreshPanel = true;
}

void Item::RemoveMouseEvents(bool force) {
    if (HasMouseEvents || force) HasMouseEvents = RefreshPanel = false;
    // Set even when there was nothing to remove, and AddMouseEvents does not clear it.
    MouseEventsRemoved = true;
}

bool Item::HasClickListener() const {
    if (!mc) return false;
    // A click listener may sit on the clip, on its touch area or on the drawing, so all three are
    // asked before answering no.
    if (mc->hasEventListener(platform::EventType::Click)) return true;
    DisplayPtr touch = ChildNamed(mc, "mcGraphTouch");
    if (touch && touch->hasEventListener(platform::EventType::Click)) return true;
    return Graph && Graph->hasEventListener(platform::EventType::Click);
}

// If LastCheckEventDelayFrame is 40, a click while NewVersion is 41 is dropped; at 42 it goes on
// to the interface.
void Item::ClickTerrain() {
    // The tap that ended an event check's frame is not also a walk.
    if (engine_->NewVersion == engine_->LastCheckEventDelayFrame + 1) return;
    engine_->Ui().ClickTerrain(mc);
}

void Item::PlayWalk(const std::string& direction) {
    if (!MovieCharacter || !MovieCharacter->swWalking || !mc) return;
    // An empty direction means the side view: "" plays "Walk_Lateral", and "Up" would play
    // "Walk_Up".
    std::string label = "Walk_" + (direction.empty() ? std::string("Lateral") : direction);
    mc->gotoAndPlay(label);
    engine_->Links(mc).IsPlaying = true;
    // Comes after the jump and the IsPlaying mark, so triggers run with the walk already under
    // way.
    engine_->ReevaluateTriggers("WALK_CYCLE", false, nullptr, MovieCharacter);
}

void Item::ResetToStart() {
    if (!mc) return;
    if (mc->x() == StartX.ToNumber() && mc->y() == StartY.ToNumber() && mc->width() == StartWidth.ToNumber() &&
        mc->height() == StartHeight.ToNumber() && mc->scaleX() == StartXScale.ToNumber())
        return;
    mc->setX(StartX.ToNumber());
    mc->setY(StartY.ToNumber());
    mc->setWidth(StartWidth.ToNumber());
    mc->setHeight(StartHeight.ToNumber());
    // Scales are written after the sizes, so the stored scales have the last word where the two
    // affect each other.
    mc->setScaleX(StartXScale.ToNumber());
    mc->setScaleY(StartYScale.ToNumber());
    mc->setAlpha(StartAlpha.ToNumber());
    // A character's frames are on its own clip, any other item's on its drawing. An InitialFrame
    // below 1 leaves the frame as it is.
    ClipPtr frameClip = IsCharacter ? mc : Graph;
    if (frameClip && InitialFrame >= 1) frameClip->gotoAndStop(InitialFrame);
}

void Item::ProcessOwnSortRule() {
    if (!HaveRule || !Scene) return;
    Scene->ProcessSortRule(RuleName);
}

void Item::SetProximityClips(const std::string& names) {
    for (const std::string& name : SplitText(names, ";")) {
        // The clips must be siblings of the item's clip. An item with no clip, or whose clip has
        // no parent, finds no sibling and so halts the engine at the first name.
        platform::Container* parent = mc ? mc->parent() : nullptr;
        DisplayPtr sibling = parent ? parent->getChildByName(name) : nullptr;
        auto clip = std::dynamic_pointer_cast<platform::Clip>(sibling);
        if (!clip || !StartsWith(clip->name(), "mcProximity")) {
            engine_->HaltEngine("item " + Name + ": proximity clip \"" + name +
                                "\" is missing beside the item clip or is not named mcProximity...");
            return;
        }
        // Both the clip and its head, when there is one, wait hidden on their first frame.
        clip->gotoAndStop(1);
        clip->setVisible(false);
        if (ClipPtr head = ChildClip(clip, "mcCabeza")) head->gotoAndStop(1);
        EditExtras().ProximityClips.push_back(clip);
        nProximityClips = static_cast<int>(Extras().ProximityClips.size());
    }
    // Reached only when every name has passed. A bad name returns earlier, with the clips before
    // it already recorded.
    HasProximity = true;
}

int Item::StackCount() const {
    // An unset count is 0, and a value that is not a number is caught before the cast, which has
    // no defined result for it. Fractions are cut off: 2.9 counts as 2.
    const double n = InvMultipleCount.IsUnset() ? 0 : InvMultipleCount.ToNumber();
    return std::isnan(n) ? 0 : static_cast<int>(n);
}

// Writes the cached cells as runs "row;first column;length". Rows 4,4,4,5 with columns 7,8,9,2
// become "4;7;3|5;2;1". Cells join a run only when they follow each other in the lists, so the
// order of the lists shapes the text.
std::string Item::ZipBaseCache() const {
    if (!BaseCached || BaseCacheRows.empty()) return "";
    std::string out;
    std::size_t n = std::min(BaseCacheRows.size(), BaseCacheCols.size());
    std::size_t runStart = 0;
    // Goes one step past the last cell, where continues is false, so that the final run is written
    // too.
    for (std::size_t k = 1; k <= n; ++k) {
        bool continues = k < n && BaseCacheRows[k] == BaseCacheRows[k - 1] && BaseCacheCols[k] == BaseCacheCols[k - 1] + 1;
        if (continues) continue;
        if (!out.empty()) out += "|";
        out += std::to_string(BaseCacheRows[runStart]) + ";" + std::to_string(BaseCacheCols[runStart]) + ";" +
               std::to_string(k - runStart);
        runStart = k;
    }
    return out;
}

namespace {
constexpr int kMaxFootprintRun = 100000;
constexpr std::size_t kMaxFootprintCells = 1000000;

// Visits the "|"-separated runs of a footprint text in place.
template <class Visit>
void ForEachRun(std::string_view text, Visit visit) {
    // The runs are views into text, which must stay alive and unchanged until the last visit.
    std::vector<std::string_view> runs;
    platform::SplitViews(runs, text, "|");
    for (const std::string_view run : runs) visit(run);
}

// Reads a run "row;first column;length" into `values`, its length at least 1 (a run always names
// its first cell); the reason it cannot, else the empty text.
std::string ReadRun(std::string_view run, int (&values)[3]) {
    // Exactly two separators are required here, so both searches for ';' in the loop below are
    // sure to succeed.
    if (std::count(run.begin(), run.end(), ';') != 2)
        return "run \"" + std::string(run) + "\" is not row;column;length";
    std::size_t from = 0;
    for (int k = 0; k < 3; ++k) {
        const std::size_t end = k < 2 ? run.find(';', from) : run.size();
        const std::string_view p = run.substr(from, end - from);
        // Parsing must use up the whole part, so "12a", an empty part and a number too large for
        // an int are all refused.
        auto [stop, ec] = std::from_chars(p.data(), p.data() + p.size(), values[k]);
        if (p.empty() || ec != std::errc() || stop != p.data() + p.size() || (k < 2 && values[k] < 0))
            return "\"" + std::string(p) + "\" in run \"" + std::string(run) + "\" is not a whole number of 0 or more";
        from = end + 1;
    }
    // A negative length passes the check above, unlike a negative row or column, and becomes 1
    // here: "4;7;-2" covers just the cell at row 4, column 7.
    if (values[2] < 1) values[2] = 1;
    return {};
}

}  // namespace

// The reverse of ZipBaseCache: "4;7;3|5;2;1" gives rows 4,4,4,5 and columns 7,8,9,2. On false the
// old cells are still in place. BaseCached is not set here, and ZipBaseCache returns nothing until
// it is true.
bool Item::UnzipBaseCache(const std::string& text) {
    if (text.empty()) return false;
    // The text comes from saves and the footprint table: all of it is checked, and its cells
    // counted, before the cache is touched; then it is read again straight into the cache.
    std::string why;
    std::size_t cells = 0;
    ForEachRun(text, [&](std::string_view run) {
        // Later runs are passed over once one has failed, so the log names the first reason.
        if (!why.empty()) return;
        int values[3];
        why = ReadRun(run, values);
        // ReadRun may have left values partly unset, so they are looked at only after it succeeds.
        if (!why.empty()) return;
        // A footprint never spans more than a grid row, nor more cells than a grid holds: this bounds
        // what a corrupt text can allocate.
        if (values[2] > kMaxFootprintRun || values[1] > std::numeric_limits<int>::max() - values[2])
            why = "run \"" + std::string(run) + "\" is longer than any grid row";
        else if (cells + values[2] > kMaxFootprintCells)
            why = "it covers more cells than any walk grid holds";
        else
            cells += static_cast<std::size_t>(values[2]);
    });
    if (!why.empty()) {
        engine_->TraceLog("item " + Name + ": footprint cache \"" + text + "\" refused: " + why);
        return false;
    }
    BaseCacheRows.clear();
    BaseCacheCols.clear();
    BaseCacheRows.reserve(cells);
    BaseCacheCols.reserve(cells);
    ForEachRun(text, [&](std::string_view run) {
        int values[3];
        // The result can be ignored because the first pass accepted this same text.
        ReadRun(run, values);
        // The sum of column and offset cannot overflow: the first pass refused any run whose first
        // column exceeds the largest int less its length.
        for (int c = 0; c < values[2]; ++c) {
            BaseCacheRows.push_back(values[0]);
            BaseCacheCols.push_back(values[1] + c);
        }
    });
    return true;
}

void Item::stopAll(const ClipPtr& clip) {
    if (!clip) return;
    clip->stop();
    // Only children that are themselves clips are entered, each stopping its own subtree in turn.
    for (const DisplayPtr& child : clip->children())
        if (auto sub = std::dynamic_pointer_cast<platform::Clip>(child)) stopAll(sub);
}

const FieldTable<Item>& Item::SavedFields() {
    // Built once, at the first call, and shared by all items: it pairs names with member pointers
    // and holds no item's values.
    static const FieldTable<Item> table = [] {
        FieldTable<Item> t;
        using I = Item;
        // The strings are separate from the member names, so a member can be renamed while its
        // string stays. BaseCacheRows and BaseCacheCols have no entry; a footprint is kept as text
        // and its cells come back through UnzipBaseCache.
        t.Add("WalkItemBases", &I::WalkItemBases)
            .Add("CheckingWalkItemBases", &I::CheckingWalkItemBases)
            .Add("InvMultipleCount", &I::InvMultipleCount)
            .Add("MustActivateEvents", &I::MustActivateEvents)
            .Add("Messages", &I::Messages)
            .Add("nMessages", &I::nMessages)
            .Add("Voice", &I::Voice)
            .Add("AlwaysWalkable", &I::AlwaysWalkable)
            .Add("ActiveCharacter", &I::ActiveCharacter)
            .Add("MouseBlocked", &I::MouseBlocked)
            .Add("MouseClickBlocked", &I::MouseClickBlocked)
            .Add("DragBlocked", &I::DragBlocked)
            .Add("DropBlocked", &I::DropBlocked)
            .Add("Frozen", &I::Frozen)
            .Add("HitFrontVisibility", &I::HitFrontVisibility)
            .Add("HasMouseEvents", &I::HasMouseEvents)
            .Add("RefreshPanel", &I::RefreshPanel)
            .Add("curGraphFrame", &I::curGraphFrame)
            .Add("BoxIndex", &I::BoxIndex)
            .Add("InInventory", &I::InInventory)
            .Add("Used", &I::Used)
            .Add("Tipo", &I::Tipo)
            .Add("HaveRule", &I::HaveRule)
            .Add("RuleName", &I::RuleName)
            .Add("SortRule", &I::SortRule)
            .Add("StartX", &I::StartX)
            .Add("StartY", &I::StartY)
            .Add("StartWidth", &I::StartWidth)
            .Add("StartHeight", &I::StartHeight)
            .Add("StartXScale", &I::StartXScale)
            .Add("StartYScale", &I::StartYScale)
            .Add("StartAlpha", &I::StartAlpha)
            .Add("ExportMovieName", &I::ExportMovieName)
            .Add("NormalExpresion", &I::NormalExpresion)
            .Add("LockedExpresion", &I::LockedExpresion)
            .Add("SortValidated", &I::SortValidated)
            .Add("SortType", &I::SortType)
            .Add("SincroSize", &I::SincroSize)
            .Add("SincroSizeFilter", &I::SincroSizeFilter)
            .Add("AlwaysBackward", &I::AlwaysBackward)
            .Add("AlwaysForward", &I::AlwaysForward)
            .Add("PerformBaseCache", &I::PerformBaseCache)
            .Add("BaseCached", &I::BaseCached)
            .Add("ZipBaseCacheBuffer", &I::ZipBaseCacheBuffer)
            .Add("BlockWalkOnBase", &I::BlockWalkOnBase)
            .Add("ReScanBase", &I::ReScanBase)
            .Add("Owner", &I::Owner)
            .Add("ForceOwner", &I::ForceOwner)
            .Add("AllOwners", &I::AllOwners)
            .Add("MovieCharacter", &I::MovieCharacter)
            .Add("BaseBlocked", &I::BaseBlocked)
            .Add("AlwaysFirstInInventory", &I::AlwaysFirstInInventory)
            .Add("AlwaysSecondInInventory", &I::AlwaysSecondInInventory)
            .Add("AlwaysThirdInInventory", &I::AlwaysThirdInInventory)
            .Add("AdjustPanelPosition", &I::AdjustPanelPosition)
            .Add("AdjustPanelWidth", &I::AdjustPanelWidth)
            .Add("HitGraph", &I::HitGraph)
            .Add("Front_xMin", &I::Front_xMin)
            .Add("Front_xMax", &I::Front_xMax)
            .Add("Front_yxMax", &I::Front_yxMax)
            .Add("Front_yxMin", &I::Front_yxMin)
            .Add("Front_yMax", &I::Front_yMax)
            .Add("Front_yMin", &I::Front_yMin)
            .Add("ComplexFront_Type", &I::ComplexFront_Type)
            .Add("Front_m", &I::Front_m)
            .Add("Front_b", &I::Front_b)
            .Add("UseComplexFrontLine", &I::UseComplexFrontLine)
            .Add("HitCharacterSortRule", &I::HitCharacterSortRule)
            .Add("HitCharacterSortRuleDirect", &I::HitCharacterSortRuleDirect)
            .Add("HitCharacterSortRuleIndirect", &I::HitCharacterSortRuleIndirect)
            .Add("SortAsCharacter", &I::SortAsCharacter)
            .Add("InitialFrame", &I::InitialFrame)
            .Add("FaceToFaceAction", &I::FaceToFaceAction);
        return t;
    }();
    return table;
}

}  // namespace engine
