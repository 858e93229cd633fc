/*
 * Decides whether a row of a CONDITIONAL task holds. The row's condition is a list of terms joined
 * by ";", each written KEY or KEY@argument, and a RowTest works through them from left to right
 * until one does not hold. Term prepares the argument as the two key sets demand, then calls the
 * handler found in the Keys table. A handler answers with holds, fails or halt; a halt is only
 * reported in the outcome, with its reason, for the caller to act on. CheckFlagConditions is a
 * smaller reader beside this one, for flag terms alone and without the resolver.
 */
#include "engine/tasks/ConditionLanguage.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/SceneGroup.h"
#include "engine/model/SmallRecords.h"
#include "engine/model/Task.h"
#include "engine/ui/InputRestrictions.h"
#include "engine/ui/Settings.h"
#include "engine/ui/ValueCompare.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/text/Utf8.h"

namespace engine {

namespace {

using Kind = ConditionOutcome::Kind;

// Keys whose argument is used as written, without the value resolver.
const std::set<std::string>& UnpreparedKeys() {
    // These handlers receive the raw text. DYNVAR_IS and DYNTEXT split it at "=" first and resolve
    // the parts they need on their own, so the resolver does not see the whole pair as one value.
    static const std::set<std::string> keys{"DYNVAR_IS", "DYNVAR_DEF", "DYNVAR_NODEF", "DYNTEXT", "DYNTEXT_LEN"};
    return keys;
}

// Keys whose argument is upper-cased before use.
const std::set<std::string>& UpperKeys() {
    // The whole argument is converted, so for DYNVAR_IS both sides of the "=" change: "door=open"
    // becomes "DOOR=OPEN". Handlers compare it with names as they are stored, which therefore
    // match only when they are upper case too.
    static const std::set<std::string> keys{
        "HAVE",          "DONTHAVE",           "HAVE_FAMILY",         "DONTHAVE_FAMILY",
        "DYNVAR_IS",     "DYNVAR_ISNOT",       "IN_SCENE",            "NOT_IN_SCENE",
        "PREVIOUS_SCENE", "IN_SCENE_FAMILY",   "NOT_IN_SCENE_FAMILY", "FAMILY_CURRENT_SCENE_CALL_INTRO",
        "IS_FROZEN",     "ORIENTATION_DESIGN", "NOT_ORIENTATION_DESIGN", "ITEM_IN_INVENTORY",
        "TARGETITEM_IS_WALKABLE", "TARGETITEM_ISNOT_WALKABLE"};
    return keys;
}

ConditionOutcome Held(bool holds) { return {holds ? Kind::Holds : Kind::Fails, "", true}; }

// completeFirst travels with the outcome for the caller. The frame tests and the orientation test
// pass false when their item or clip is missing; the other halts keep true.
ConditionOutcome Halt(std::string reason, bool completeFirst = true) {
    return {Kind::Halt, std::move(reason), completeFirst};
}

// Evaluates one row for one task; one object per row test.
class RowTest {
public:
    // The current scene is taken once, so all terms of a row are tested against the same room. It
    // can be null, and handlers have to check for that.
    RowTest(Task& task, ClipPair& row) : t_(task), row_(row), e_(task.Host()), scene_(e_.curScene) {}

    // The terms are joined by "and". "HAVE@KEY;DONTHAVE@LAMP" holds when the flag KEY is set and
    // LAMP is not. The first term that fails or halts decides the row, and later terms are not
    // evaluated.
    ConditionOutcome Run() {
        for (const std::string& term : SplitText(row_.Condition, ";")) {
            ConditionOutcome outcome = Term(term);
            if (!outcome.Holds()) return outcome;
        }
        return Held(true);
    }

private:
    using Key = std::function<ConditionOutcome(RowTest&, const std::string&)>;

    ConditionOutcome Term(const std::string& term) {
        // Only the first "@" separates, so further ones stay in the argument. Without "@" the
        // whole term is the key and the argument is empty.
        std::string::size_type at = term.find('@');
        const std::string key = term.substr(0, at);
        std::string argument = at == std::string::npos ? std::string() : term.substr(at + 1);
        const auto& keys = Keys();
        auto found = keys.find(key);
        // Keys match exactly, case included. An unknown or empty key halts instead of failing, so
        // a misspelt condition is reported with its full text and not taken for an ordinary "no".
        if (key.empty() || found == keys.end())
            return Halt(Where() + ": " + (key.empty() ? std::string("an empty term") : "the unknown key \"" + key + "\"") +
                        " in condition \"" + row_.Condition + "\"");
        if (!UnpreparedKeys().count(key)) argument = Resolve(argument);
        // Upper-casing comes after resolving so that text delivered by the resolver is converted
        // as well. "IN_SCENE@hall", if the resolver leaves it as it is, reaches its handler as
        // "HALL".
        if (UpperKeys().count(key)) argument = UpperCase(argument);
        return found->second(*this, argument);
    }

    std::string Where() const {
        return "CONDITIONAL " + t_.Where();
    }

    Value ResolveValue(const std::string& text) { return e_.Storage().ResolveValue(Value(text), nullptr, false); }
    std::string Resolve(const std::string& text) { return ResolveValue(text).ToText(); }

    // A comparison argument; `byLength` compares the left side's length. Nothing without operator.
    ConditionOutcome Compare(const std::string& argument, bool byLength) {
        // Term has already resolved the argument as a whole; each side is resolved again here once
        // the operator is cut out. A comparison that gives no answer counts as false.
        std::optional<Comparison> parts = SplitComparison(argument);
        if (!parts) {
            e_.TraceLog(Where() + ": comparison \"" + argument + "\" has no operator; the term does not hold");
            return Held(false);
        }
        return Held(CompareValues(ResolveValue(parts->Left), parts->Operator, ResolveValue(parts->Right), byLength)
                        .value_or(false));
    }

    // A number compared with an argument "subject op number" whose subject `measure` turns into a
    // number, or into nothing (with the halt it asks for, when it asks for one).
    ConditionOutcome CompareMeasure(const std::string& argument,
                                    const std::function<std::optional<double>(const std::string&, ConditionOutcome&)>& measure) {
        std::optional<Comparison> parts = SplitComparison(argument);
        if (!parts) {
            e_.TraceLog(Where() + ": comparison \"" + argument + "\" has no operator; the term does not hold");
            return Held(false);
        }
        // The preset outcome is a plain "fails". A measure that returns nothing leaves it so, or
        // overwrites it with a halt when the missing subject is to be reported.
        ConditionOutcome failure = Held(false);
        std::optional<double> number = measure(Resolve(parts->Left), failure);
        if (!number) return failure;
        // For GRAPH_FRAME_NUMBER with "LAMP>=5", the measure turns LAMP into its drawing's frame,
        // say 7, and the term holds because 7 >= 5.
        return Held(CompareValues(Value(*number), parts->Operator, ResolveValue(parts->Right)).value_or(false));
    }

    // ---- Clips
    ClipPtr SceneClip() const { return scene_ ? scene_->Clip : nullptr; }
    // An unset or empty path, or an engine without a root, gives null, which lets callers try
    // several candidates in turn.
    ClipPtr FromRoot(const Value& path) const {
        if (path.IsUnset() || path.ToText().empty() || !e_.Root) return nullptr;
        return AsClip(eval(e_.Root, path.ToText(), e_.Root));
    }
    ClipPtr CurrentCharacterClip() const { return scene_ ? scene_->Personaje : nullptr; }
    // The row's CharacterName item's clip, else the current character's.
    ClipPtr RowCharacterClip() {
        if (!row_.Hit().CharacterName.empty()) {
            // A named item that is not found gives null; the current character does not step in
            // for it.
            Item* item = e_.FindItem(row_.Hit().CharacterName, false, &t_);
            return item ? item->mc : nullptr;
        }
        return CurrentCharacterClip();
    }
    // The zone of the hit and pointer keys.
    ClipPtr Zone(const std::string& argument) {
        // The first candidate that leads to a clip wins: the row's ClipName, its ClipPath1, the
        // argument as a path from the root, and last the argument as a clip name in the current
        // scene. The argument therefore has no say when the row's own clip is found.
        if (ClipPtr zone = FromRoot(row_.Hit().ClipName)) return zone;
        if (ClipPtr zone = FromRoot(row_.Hit().ClipPath1)) return zone;
        if (ClipPtr zone = FromRoot(Value(argument))) return zone;
        return scene_ && !argument.empty() ? scene_->FindClip(argument) : nullptr;
    }
    // Stage coordinates give points from differently nested clips a common base. The clip must not
    // be null.
    static platform::Point OriginOnStage(const ClipPtr& clip) { return clip->localToGlobal({0, 0}); }
    // The stage point is on a walkable cell of the current scene's grid.
    bool WalkableAt(platform::Point stage) const {
        ClipPtr sceneClip = SceneClip();
        if (!sceneClip) return false;
        platform::Point local = sceneClip->globalToLocal(stage);
        int row = 0, col = 0;
        scene_->PixelToCell(local.x, local.y, row, col);
        return scene_->IsCellWalkable(row, col);
    }
    // The index counts within the clip's own parent. -1 stands for a clip that is missing or not
    // placed in a parent, and cannot be mistaken for a real index, which starts at 0.
    static int DepthIndex(const ClipPtr& clip) {
        if (!clip || !clip->parent()) return -1;
        return clip->parent()->getChildIndex(clip.get());
    }

    // ---- Keys
    ConditionOutcome Family(const std::string& name, bool complete) {
        ItemFamily* family = FindItemFamily(e_, name);
        bool allTaken = family && family->IsComplete();
        return Held(complete ? allTaken : !allTaken);
    }

    // A variable that does not exist equals nothing: the IS form fails and the ISNOT form holds.
    // An argument without "=" fails in both forms.
    ConditionOutcome VariableIs(const std::string& argument, bool equal) {
        std::vector<std::string> parts = SplitText(argument, "=");
        if (parts.size() < 2) return Held(false);
        std::optional<std::string> value = e_.GetVariable(parts[0], &t_);
        if (!value) return Held(!equal);
        bool same = CompareValues(Value(*value), "==", ResolveValue(parts[1])).value_or(false);
        return Held(same == equal);
    }

    // The text field that a field reference names.
    const platform::TextField* TextFieldOf(const std::string& reference) {
        std::string path = Resolve(reference);
        const std::string prefix = "Main.Root.";
        // Paths are evaluated from the root, so a leading "Main.Root." is dropped:
        // "Main.Root.mcPanel.txtName" becomes "mcPanel.txtName". The current scene's clip is tried
        // only when the root has nothing at that path.
        if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
        DisplayPtr object = e_.Root ? eval(e_.Root, path, e_.Root) : nullptr;
        if (!object && SceneClip()) object = eval(SceneClip(), path, e_.Root);
        // The pointer is borrowed from the display object and gives no ownership, so callers read
        // the field at once and do not keep it.
        return object ? object->asText() : nullptr;
    }

    ConditionOutcome DynText(const std::string& argument) {
        std::vector<std::string> parts = SplitText(argument, "=");
        if (parts.size() < 2) return Held(false);
        const platform::TextField* field = TextFieldOf(parts[0]);
        if (!field) {
            e_.TraceLog(Where() + ": DYNTEXT names no text field \"" + parts[0] + "\"");
            return Held(false);
        }
        // This is exact text equality, case included, and does not go through CompareValues as the
        // DYNVAR keys do.
        return Held(field->text() == Resolve(parts[1]));
    }

    ConditionOutcome DynTextLength(const std::string& argument) {
        return CompareMeasure(argument, [this](const std::string& name, ConditionOutcome&) -> std::optional<double> {
            const platform::TextField* field = TextFieldOf(name);
            // A missing field leaves the preset outcome alone, so the term fails without a halt.
            if (!field) return std::nullopt;
            return static_cast<double>(platform::TextLength(field->text()));
        });
    }

    // An unknown item halts, since the condition names something the game does not have. An item
    // whose clip has no mcGraph child merely fails the term.
    ConditionOutcome GraphFrame(const std::string& argument, bool total) {
        return CompareMeasure(argument, [this, total](const std::string& id, ConditionOutcome& failure) -> std::optional<double> {
            Item* item = e_.FindItem(id, false, &t_);
            if (!item) {
                failure = Halt(Where() + ": no item \"" + id + "\" for a drawing frame test", false);
                return std::nullopt;
            }
            ClipPtr graph = ChildClip(item->mc, "mcGraph");
            if (!graph) return std::nullopt;
            return static_cast<double>(total ? graph->totalFrames() : graph->currentFrame());
        });
    }

    // The path starts at the current scene's clip, not at the root. A path that leads to no clip,
    // or having no scene at all, halts.
    ConditionOutcome MovieFrame(const std::string& argument, bool total) {
        return CompareMeasure(argument, [this, total](const std::string& path, ConditionOutcome& failure) -> std::optional<double> {
            ClipPtr clip = SceneClip() ? AsClip(eval(SceneClip(), path, e_.Root)) : nullptr;
            if (!clip) {
                failure = Halt(Where() + ": no clip at \"" + path + "\" for a frame test", false);
                return std::nullopt;
            }
            return static_cast<double>(total ? clip->totalFrames() : clip->currentFrame());
        });
    }

    ConditionOutcome FamilyIntro(const std::string& argument) {
        std::string name = Resolve(argument);
        SceneGroup* group = FindSceneGroup(e_, name);
        if (!group) {
            // An unknown group halts a test build, where the reason can be seen, and elsewhere
            // just fails the term.
            if (e_.IsTestBuild()) return Halt(Where() + ": no scene group \"" + name + "\"");
            return Held(false);
        }
        return Held(group->IsIntroDelayed());
    }

    // Without a current character both CURCHAR_IS and CURCHAR_ISNOT fail, so the two are not exact
    // opposites. The visibility pair below behaves the same way.
    ConditionOutcome CurrentCharacterIs(const std::string& name, bool is) {
        ClipPtr clip = CurrentCharacterClip();
        if (!clip) return Held(false);
        return Held((clip->name() == name) == is);
    }

    ConditionOutcome CurrentCharacterVisible(bool visible) {
        ClipPtr clip = CurrentCharacterClip();
        if (!clip) return Held(false);
        return Held(clip->visible() == visible);
    }

    ConditionOutcome CurrentCharacterHas(const std::string& id) {
        Item* item = e_.FindItem(id, false, &t_);
        ClipPtr owner = CurrentCharacterClip();
        // Being in the inventory is not enough: the item must also be unused and belong to the
        // current character, who is identified by clip name.
        if (!item || !owner || !item->InInventory || item->Used) return Held(false);
        return Held(e_.Ui().IsOwnedBy(owner->name(), item));
    }

    // Both forms need a known character that is in some room. CHARACTER_NOTIN_CURSCENE therefore
    // means "is in another room" and fails for a character that is in none.
    ConditionOutcome CharacterInScene(const std::string& clipName, bool here) {
        if (!e_.FindMovieCharacter(clipName)) return Held(false);
        Scene* where = CharacterCurrentScene(e_, clipName);
        if (!where) return Held(false);
        return Held((where == scene_) == here);
    }

    // The argument is "clip=orientation", as in "mcGuard=LEFT", with exactly one "=". A clip
    // without an item in the current scene halts. A LastOrientation that is unset or not text
    // fails the term.
    ConditionOutcome CharacterOrientation(const std::string& argument) {
        std::vector<std::string> parts = SplitText(argument, "=");
        if (parts.size() != 2) return Held(false);
        Item* item = scene_ ? scene_->FindItemByClipName(parts[0]) : nullptr;
        if (!item || !item->mc) return Halt(Where() + ": no item with clip \"" + parts[0] + "\" in the current scene", false);
        const platform::PropValue& facing = item->mc->props().get("LastOrientation");
        const std::string* text = std::get_if<std::string>(&facing);
        return Held(text && *text == parts[1]);
    }

    ConditionOutcome CharacterWalking(const std::string& clipName) {
        MovieCharacter* character = e_.FindMovieCharacter(clipName);
        return Held(character && character->swWalking);
    }

    ConditionOutcome Frozen(const std::string& id) {
        Item* item = e_.FindItem(id, false, &t_);
        return Held(item && item->Frozen);
    }

    // Only the signs of the horizontal scales are compared. An item that started at 1 and now has
    // -0.8 is mirrored, so ORIENTATION_DESIGN fails and NOT_ORIENTATION_DESIGN holds. An unset
    // start scale counts as 1, and a scale of 0 matches neither sign. A missing item or clip fails
    // both forms.
    ConditionOutcome FacesAsDrawn(const std::string& id, bool asDrawn) {
        Item* item = e_.FindItem(id, false, &t_);
        if (!item || !item->mc) return Held(false);
        double start = item->StartXScale.IsSet() ? item->StartXScale.ToNumber() : 1;
        double now = item->mc->scaleX();
        bool same = (start > 0 && now > 0) || (start < 0 && now < 0);
        return Held(same == asDrawn);
    }

    // A null item matches no id, so callers can pass on a target or dragged item that may not
    // exist.
    static ConditionOutcome ItemIs(const Item* item, const std::string& id) { return Held(item && item->Name == id); }

    ConditionOutcome InInventory(const std::string& id) {
        Item* item = e_.FindItem(id, false, &t_);
        return Held(item && item->InInventory);
    }

    ConditionOutcome HitCharacter(const std::string& argument, bool hit) {
        // A row that names only an item has that item taken as the character. The change is
        // written into the row itself, so later terms that ask for the row's character see it too.
        if (row_.Hit().CharacterName.empty() && !row_.Hit().ItemName.empty())
            row_.EditHit().CharacterName = row_.Hit().ItemName;
        ClipPtr zone = Zone(argument);
        if (!zone) {
            // The lookup falls back to the current room, so a free flow's test after the player
            // left can miss its zone: the term fails rather than stopping the game.
            e_.TraceLog(Where() + ": no zone clip \"" + argument + "\" for " + (hit ? "HIT_CHAR" : "DONTHIT_CHAR") +
                        "; the term does not hold");
            return Held(false);
        }
        ClipPtr character;
        if (!row_.Hit().CharacterName.empty()) {
            Item* item = e_.FindItem(row_.Hit().CharacterName, false, &t_);
            character = item ? item->mc : nullptr;
            // Only HIT_CHAR asks whether the named character is in the current room. DONTHIT_CHAR
            // goes on to the position test wherever the character is.
            if (hit && character && CharacterCurrentScene(e_, character->name()) != scene_) return Held(false);
        } else {
            character = CurrentCharacterClip();
        }
        // With no character there is nothing to hit, so DONTHIT_CHAR holds and HIT_CHAR fails.
        if (!character) return Held(!hit);
        platform::Point origin = OriginOnStage(character);
        // The character is reduced to its origin point; its outline may overlap the zone without
        // counting as a hit.
        return Held(zone->hitTestPoint(origin.x, origin.y, true) == hit);
    }

    // The limits are inclusive: with DeltaX 10, x positions 100 and 110 are close and 100 and 111
    // are not. Positions are read as the clips hold them, without conversion to the stage. Both
    // clips must exist, which the callers check first.
    static bool Close(const ClipPtr& a, const ClipPtr& b, const ClipPair& row) {
        return std::fabs(a->x() - b->x()) <= row.Hit().DeltaX && std::fabs(a->y() - b->y()) <= row.Hit().DeltaY;
    }

    ConditionOutcome MatchXY() {
        ClipPtr a = FromRoot(row_.Hit().ClipPath1);
        ClipPtr b = FromRoot(row_.Hit().ClipPath2);
        return Held(a && b && Close(a, b, row_));
    }

    // The argument names a child of the scene's clip, and the other side is the row's character.
    // When either is missing the term fails.
    ConditionOutcome MatchXYCharacter(const std::string& childName) {
        ClipPtr child = ChildClip(SceneClip(), childName);
        ClipPtr character = RowCharacterClip();
        return Held(child && character && Close(child, character, row_));
    }

    ConditionOutcome MovieVisible(const std::string& argument, bool visible) {
        std::string path = Resolve(argument);
        ClipPtr clip = scene_ ? scene_->FindClip(path) : nullptr;
        // A clip that is not found is neither visible nor invisible here, and both forms fail.
        return Held(clip && clip->visible() == visible);
    }

    ConditionOutcome MovieWalkable(const std::string& argument, bool walkable) {
        ClipPtr clip = scene_ ? scene_->FindClip(argument) : nullptr;
        if (!clip) return Held(false);
        // The clip's origin decides, not the area it covers. With no clip, both the walkable and
        // the not walkable form fail.
        return Held(WalkableAt(OriginOnStage(clip)) == walkable);
    }

    ConditionOutcome TargetWalkable(const std::string& id, bool walkable) {
        Item* item = e_.FindItem(id, false, &t_);
        // What is tested is the item's mcTarget child, not the place where the item itself is
        // drawn. Without that child both forms fail.
        ClipPtr target = item ? ChildClip(item->mc, "mcTarget") : nullptr;
        if (!target) return Held(false);
        return Held(WalkableAt(OriginOnStage(target)) == walkable);
    }

    ConditionOutcome DepthAgainstCharacter(bool greater) {
        Item* item = row_.Hit().ItemName.empty() ? nullptr : e_.FindItem(row_.Hit().ItemName, false, &t_);
        int itemIndex = DepthIndex(item ? item->mc : nullptr);
        int characterIndex = DepthIndex(RowCharacterClip());
        // A missing clip on either side fails both forms. Equal indexes satisfy both, because the
        // comparisons below include equality.
        if (itemIndex < 0 || characterIndex < 0) return Held(false);
        return Held(greater ? itemIndex >= characterIndex : itemIndex <= characterIndex);
    }

    ConditionOutcome MouseOver(const std::string& argument, bool over) {
        ClipPtr zone = Zone(argument);
        if (!zone) {
            e_.TraceLog(Where() + ": no zone clip \"" + argument + "\" for a pointer test; the term does not hold");
            return Held(false);
        }
        // PairFlag chooses the pointer position: MouseX and MouseY when set, otherwise the
        // ReleaseXMouse and ReleaseYMouse pair.
        double x = row_.Hit().PairFlag ? e_.MouseX : e_.ReleaseXMouse;
        double y = row_.Hit().PairFlag ? e_.MouseY : e_.ReleaseYMouse;
        return Held(zone->hitTestPoint(x, y, true) == over);
    }

    // An argument other than ENABLED or DISABLED puts no demand on the menu, and the term holds.
    ConditionOutcome MenuSceneState(const std::string& argument) {
        if (argument == "ENABLED") return Held(!e_.MenuSceneBlocked);
        if (argument == "DISABLED") return Held(e_.MenuSceneBlocked);
        return Held(true);
    }

    ConditionOutcome SavedVersion(const std::string& argument, bool greater) {
        double limit = Value(argument).ToNumber();
        if (std::isnan(limit)) return Held(false);
        // Without a recorded number 9999 is used, so against a limit of 120 the GREATER_THAN form
        // holds and the LESS_THAN form fails. Both comparisons are strict, so a number equal to
        // the limit fails either way. A limit that is no number fails before this point.
        double first = FirstSavedVersionNumber(e_).value_or(9999);
        return Held(greater ? first > limit : first < limit);
    }

    // The table is built on first use and then shared by all row tests. The handlers therefore
    // capture nothing and get the RowTest they work for as a parameter. A key added here must also
    // be entered in UnpreparedKeys or UpperKeys if its argument needs that treatment.
    static const std::map<std::string, Key>& Keys() {
        static const std::map<std::string, Key> keys = [] {
            std::map<std::string, Key> k;
            // ELSE holds whatever its argument, so it suits a row that is to apply when the rows
            // before it did not.
            k["ELSE"] = [](RowTest&, const std::string&) { return Held(true); };
            k["HAVE"] = [](RowTest& r, const std::string& a) { return Held(r.e_.HasFlag(a)); };
            k["DONTHAVE"] = [](RowTest& r, const std::string& a) { return Held(!r.e_.HasFlag(a)); };
            k["HAVE_FAMILY"] = [](RowTest& r, const std::string& a) { return r.Family(a, true); };
            k["DONTHAVE_FAMILY"] = [](RowTest& r, const std::string& a) { return r.Family(a, false); };
            k["DYNVAR"] = [](RowTest& r, const std::string& a) { return r.Compare(a, false); };
            k["DYNVAR_LEN"] = [](RowTest& r, const std::string& a) { return r.Compare(a, true); };
            k["DYNVAR_IS"] = [](RowTest& r, const std::string& a) { return r.VariableIs(a, true); };
            k["DYNVAR_ISNOT"] = [](RowTest& r, const std::string& a) { return r.VariableIs(a, false); };
            // Only the existence of the variable counts, not its value; a variable holding an
            // empty text is still defined.
            k["DYNVAR_DEF"] = [](RowTest& r, const std::string& a) { return Held(r.e_.FindVariableIndex(a).has_value()); };
            k["DYNVAR_NODEF"] = [](RowTest& r, const std::string& a) { return Held(!r.e_.FindVariableIndex(a).has_value()); };
            k["DYNTEXT"] = [](RowTest& r, const std::string& a) { return r.DynText(a); };
            k["DYNTEXT_LEN"] = [](RowTest& r, const std::string& a) { return r.DynTextLength(a); };
            k["GRAPH_FRAME_NUMBER"] = [](RowTest& r, const std::string& a) { return r.GraphFrame(a, false); };
            k["GRAPH_TOTAL_FRAMES"] = [](RowTest& r, const std::string& a) { return r.GraphFrame(a, true); };
            k["MOVIE_FRAME_NUMBER"] = [](RowTest& r, const std::string& a) { return r.MovieFrame(a, false); };
            k["MOVIE_TOTAL_FRAMES"] = [](RowTest& r, const std::string& a) { return r.MovieFrame(a, true); };
            k["IN_SCENE"] = [](RowTest& r, const std::string& a) { return Held(r.scene_ && r.scene_->Name == a); };
            // Both scene keys need a current scene: without one NOT_IN_SCENE fails as well. The
            // scene family pair follows the same rule.
            k["NOT_IN_SCENE"] = [](RowTest& r, const std::string& a) { return Held(r.scene_ && r.scene_->Name != a); };
            k["PREVIOUS_SCENE"] = [](RowTest& r, const std::string& a) { return Held(r.e_.PrevScene && r.e_.PrevScene->Name == a); };
            k["IN_SCENE_FAMILY"] = [](RowTest& r, const std::string& a) {
                return Held(r.scene_ && r.scene_->GroupName.ToText() == a);
            };
            k["NOT_IN_SCENE_FAMILY"] = [](RowTest& r, const std::string& a) {
                return Held(r.scene_ && r.scene_->GroupName.ToText() != a);
            };
            k["FAMILY_CURRENT_SCENE_CALL_INTRO"] = [](RowTest& r, const std::string& a) { return r.FamilyIntro(a); };
            k["CURCHAR_IS"] = [](RowTest& r, const std::string& a) { return r.CurrentCharacterIs(a, true); };
            k["CURCHAR_ISNOT"] = [](RowTest& r, const std::string& a) { return r.CurrentCharacterIs(a, false); };
            k["CURCHAR_IS_VISIBLE"] = [](RowTest& r, const std::string&) { return r.CurrentCharacterVisible(true); };
            k["CURCHAR_IS_NOT_VISIBLE"] = [](RowTest& r, const std::string&) { return r.CurrentCharacterVisible(false); };
            k["CURCHAR_HAS_ITEM"] = [](RowTest& r, const std::string& a) { return r.CurrentCharacterHas(a); };
            k["CHARACTER_IN_CURSCENE"] = [](RowTest& r, const std::string& a) { return r.CharacterInScene(a, true); };
            k["CHARACTER_NOTIN_CURSCENE"] = [](RowTest& r, const std::string& a) { return r.CharacterInScene(a, false); };
            k["CHAR_ORIENTATION"] = [](RowTest& r, const std::string& a) { return r.CharacterOrientation(a); };
            // This key is a second name for CHAR_ORIENTATION and tests the orientation, not
            // coordinates.
            k["CHAR_POSITION"] = [](RowTest& r, const std::string& a) { return r.CharacterOrientation(a); };
            k["CHAR_IS_WALKING"] = [](RowTest& r, const std::string& a) { return r.CharacterWalking(a); };
            k["IS_FROZEN"] = [](RowTest& r, const std::string& a) { return r.Frozen(a); };
            k["ORIENTATION_DESIGN"] = [](RowTest& r, const std::string& a) { return r.FacesAsDrawn(a, true); };
            k["NOT_ORIENTATION_DESIGN"] = [](RowTest& r, const std::string& a) { return r.FacesAsDrawn(a, false); };
            // TARGET_ITEM and DRAGGED_ITEM read the task's owning Friend and fail when it has
            // none. The two inventory keys further down ask the user interface instead.
            k["TARGET_ITEM"] = [](RowTest& r, const std::string& a) {
                return ItemIs(r.t_.OwnerFriend ? r.t_.OwnerFriend->TargetItem : nullptr, a);
            };
            k["DRAGGED_ITEM"] = [](RowTest& r, const std::string& a) {
                return ItemIs(r.t_.OwnerFriend ? r.t_.OwnerFriend->DragItem : nullptr, a);
            };
            k["REAL_TARGET_ITEM"] = [](RowTest& r, const std::string& a) { return ItemIs(r.e_.Ui().InventoryRealTargetItem(), a); };
            k["INVENTORY_SELECTED_ITEM"] = [](RowTest& r, const std::string& a) { return ItemIs(r.e_.Ui().InventoryItemDragged(), a); };
            k["ITEM_IN_INVENTORY"] = [](RowTest& r, const std::string& a) { return r.InInventory(a); };
            k["HIT_CHAR"] = [](RowTest& r, const std::string& a) { return r.HitCharacter(a, true); };
            k["DONTHIT_CHAR"] = [](RowTest& r, const std::string& a) { return r.HitCharacter(a, false); };
            k["MATCHXY"] = [](RowTest& r, const std::string&) { return r.MatchXY(); };
            k["MATCHXY_CHAR"] = [](RowTest& r, const std::string& a) { return r.MatchXYCharacter(a); };
            k["MOVIE_IS_VISIBLE"] = [](RowTest& r, const std::string& a) { return r.MovieVisible(a, true); };
            k["MOVIE_ISNOT_VISIBLE"] = [](RowTest& r, const std::string& a) { return r.MovieVisible(a, false); };
            k["MOVIE_IS_WALKABLE"] = [](RowTest& r, const std::string& a) { return r.MovieWalkable(a, true); };
            k["MOVIE_ISNOT_WALKABLE"] = [](RowTest& r, const std::string& a) { return r.MovieWalkable(a, false); };
            k["TARGETITEM_IS_WALKABLE"] = [](RowTest& r, const std::string& a) { return r.TargetWalkable(a, true); };
            k["TARGETITEM_ISNOT_WALKABLE"] = [](RowTest& r, const std::string& a) { return r.TargetWalkable(a, false); };
            k["DEPTH_ITEM_GREATER_THAN_CHAR"] = [](RowTest& r, const std::string&) { return r.DepthAgainstCharacter(true); };
            k["DEPTH_ITEM_LESS_THAN_CHAR"] = [](RowTest& r, const std::string&) { return r.DepthAgainstCharacter(false); };
            k["MOUSE_OVER_MOVIE"] = [](RowTest& r, const std::string& a) { return r.MouseOver(a, true); };
            k["MOUSE_NOT_OVER_MOVIE"] = [](RowTest& r, const std::string& a) { return r.MouseOver(a, false); };
            k["MOUSE_IS_BLOCKED"] = [](RowTest& r, const std::string&) { return Held(HasInputRestrictions(r.e_)); };
            k["MOUSE_STATE_GLOBAL"] = [](RowTest& r, const std::string&) { return Held(!r.e_.MouseStateCharacterMode); };
            k["MOUSE_STATE_CHARACTER"] = [](RowTest& r, const std::string&) { return Held(r.e_.MouseStateCharacterMode); };
            k["MENUSCENE_STATE"] = [](RowTest& r, const std::string& a) { return r.MenuSceneState(a); };
            k["FREE_FLOW_RUNNING"] = [](RowTest& r, const std::string&) { return Held(r.e_.nFreeFlows > 0); };
            k["TIMER_RUNNING"] = [](RowTest& r, const std::string&) { return Held(r.e_.TimerRunning); };
            // The running flow is recognised by its Friend's name, compared as written.
            // CANCELED_DELAY_IS does the same with the saved flow, and either fails when there is
            // no such flow.
            k["CURDELAY_IS"] = [](RowTest& r, const std::string& a) {
                return Held(r.e_.curFlowFriend && r.e_.curFlowFriend->Name == a);
            };
            k["CANCELED_DELAY_IS"] = [](RowTest& r, const std::string& a) {
                return Held(r.e_.SavedFlowFriend && r.e_.SavedFlowFriend->Name == a);
            };
            k["HAVE_TOUCH_SCREEN"] = [](RowTest& r, const std::string&) { return Held(r.e_.TouchMode); };
            k["HAVE_MOBILE_DEVICE"] = [](RowTest& r, const std::string&) { return Held(r.e_.IsMobileApp); };
            k["HAVE_SOUND_ENABLED"] = [](RowTest& r, const std::string&) { return Held(r.e_.PCHasAudio.ToBool()); };
            k["TEST_VERSION"] = [](RowTest& r, const std::string&) { return Held(r.e_.TestVersion); };
            // Only the language name is upper-cased here, so the argument has to be upper case
            // already to match.
            k["LANGUAGE_IS"] = [](RowTest& r, const std::string& a) { return Held(UpperCase(CurrentLanguageName(r.e_)) == a); };
            k["FIRST_SAVED_VERSION_NUMBER_GREATER_THAN"] = [](RowTest& r, const std::string& a) { return r.SavedVersion(a, true); };
            k["FIRST_SAVED_VERSION_NUMBER_LESS_THAN"] = [](RowTest& r, const std::string& a) { return r.SavedVersion(a, false); };
            return k;
        }();
        return keys;
    }

    Task& t_;
    ClipPair& row_;
    Engine& e_;
    Scene* scene_;
};

}  // namespace

std::optional<Comparison> SplitComparison(const std::string& argument) {
    // The order of this list matters, because the first operator found anywhere in the text wins.
    // Two-character operators come before the single characters they contain: "SCORE>=10" is split
    // at ">=" into "SCORE" and "10", whereas testing "=" first would leave "SCORE>" on the left.
    for (const char* op : {"!=", ">=", "<=", ">", "<", "==", "="}) {
        if (argument.find(op) == std::string::npos) continue;
        std::vector<std::string> parts = SplitText(argument, op);
        // Nothing after the operator gives an empty right side, so "NAME=" still counts as a
        // comparison.
        return Comparison{parts[0], op, parts.size() > 1 ? parts[1] : std::string()};
    }
    return std::nullopt;
}

ConditionOutcome EvaluateCondition(Task& task, ClipPair& row) { return RowTest(task, row).Run(); }

// An empty text sets no condition and holds. A term without "@" is short for HAVE, so
// "LAMP;DONTHAVE@KEY" needs the flag LAMP set and KEY not set. Flag names are upper-cased before
// the lookup, but keys are not. Terms with other keys have no influence on the result.
bool CheckFlagConditions(const Engine& engine, const std::string& text) {
    if (text.empty()) return true;
    for (const std::string& term : SplitText(text, ";")) {
        std::string::size_type at = term.find('@');
        std::string key = at == std::string::npos ? "HAVE" : term.substr(0, at);
        std::string flag = UpperCase(at == std::string::npos ? term : term.substr(at + 1));
        if (key == "HAVE" && !engine.HasFlag(flag)) return false;
        if (key == "DONTHAVE" && engine.HasFlag(flag)) return false;
    }
    return true;
}

}  // namespace engine
