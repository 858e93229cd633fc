// The clip state of the scene clips that a save keeps beside the records.
#include "engine/scene/SceneClipState.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "engine/model/Scene.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SaveText.h"
#include "platform/display/Clip.h"

namespace engine {

namespace {

// Stands between an item's name and its clip's path in a variable line, so that a load can seek
// the clip in the item's present room when the saved room lacks it.
constexpr const char* kItemPathMark = "|_|RR|_|";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::string& line : SplitText(text, "\r\n"))
        if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

// A room's chunk cut into its saved scene number and its lines, as SplitText cuts the chunk
// without its close marks at the open mark: views into the chunk, or into `kept` when a close
// mark had to be taken out first.
std::pair<std::string_view, std::string_view> ChunkHalves(std::string_view chunk, std::string& kept) {
    // The marks are searched on their middle character: the bars around it stand in every entry.
    const std::string_view open = SceneChunkOpen, close = SceneChunkClose;
    const std::size_t key = open.size() / 2;
    std::string_view text = chunk;
    if (FindOnCharacter(chunk, close, key) != std::string_view::npos)
        text = kept = ReplaceText(std::string(chunk), SceneChunkClose, "");
    const std::size_t at = FindOnCharacter(text, open, key);
    // Without an open mark the whole text counts as the number and there are no lines; text after
    // a second open mark is left out.
    if (at == std::string_view::npos) return {text, {}};
    const std::size_t from = at + open.size();
    const std::size_t next = FindOnCharacter(text, open, key, from);
    return {text.substr(0, at), text.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from)};
}

// The next line of a chunk that is not empty, from `start` on, moving `start` past its CR LF;
// false once none is left. Cut in place: a load goes through every line of every room.
bool NextLine(std::string_view lines, std::size_t& start, std::string_view& line) {
    while (start < lines.size()) {
        const std::size_t end = std::min(lines.find("\r\n", start), lines.size());
        line = lines.substr(start, end - start);
        // This may step past the end after a last line without CR LF; the loop test then ends the
        // search.
        start = end + 2;
        if (!line.empty()) return true;
    }
    return false;
}

// A missing piece reads as empty text, so a line with too few fields never indexes past the end.
// The static string is there because the result is a reference.
const std::string& At(const std::vector<std::string>& pieces, std::size_t index) {
    static const std::string empty;
    return index < pieces.size() ? pieces[index] : empty;
}

double NumberAt(const std::vector<std::string>& pieces, std::size_t index) { return TextToNumber(At(pieces, index)); }

int WholeAt(const std::vector<std::string>& pieces, std::size_t index) {
    // Kept within the int range: a damaged file may hold any number here.
    double n = NumberAt(pieces, index);
    // Infinity and NaN become 0, and a fraction is cut toward zero; converting a double outside
    // the int range would be undefined.
    return std::isfinite(n) ? static_cast<int>(std::clamp(n, -1e9, 1e9)) : 0;
}

std::string_view At(const std::vector<std::string_view>& pieces, std::size_t index) {
    return index < pieces.size() ? pieces[index] : std::string_view();
}

double NumberAt(const std::vector<std::string_view>& pieces, std::size_t index) { return TextNumber(At(pieces, index)); }

int WholeAt(const std::vector<std::string_view>& pieces, std::size_t index) {
    double n = NumberAt(pieces, index);
    return std::isfinite(n) ? static_cast<int>(std::clamp(n, -1e9, 1e9)) : 0;
}

bool HasProperty(const platform::DisplayObject& object, const std::string& name) {
    return !std::holds_alternative<std::monostate>(object.props().get(name));
}

// A saved place and scale waiting for the lines of its clip's subtree to be done.
struct PendingTransform {
    DisplayPtr Target;
    double X = 0, Y = 0, ScaleX = 1, ScaleY = 1;
    // Letting go of the target makes a second call do nothing, so RestoreSceneClips can call this
    // at the next clip, at the room's line and once more at the end.
    void Apply() {
        if (!Target) return;
        Target->setX(X);
        Target->setY(Y);
        Target->setScaleX(ScaleX);
        Target->setScaleY(ScaleY);
        Target.reset();
    }
};

// Clips that keep their own place: "mcAux..." clips, unless mcPreserveSizePosition says otherwise.
bool KeepsPlace(const platform::DisplayObject& clip) {
    static const std::string preserveName = "mcPreserveSizePosition";  // made once, not once a clip
    const platform::PropValue& preserve = clip.props().get(preserveName);
    // The property wins both ways: true keeps the place of a clip with any name, false lets an
    // "mcAux" clip take the saved place. A value that is no bool leaves the decision to the name.
    if (const bool* flag = std::get_if<bool>(&preserve)) return *flag;
    return StartsWith(clip.name(), "mcAux");
}

Item* ItemOfClip(const Engine& engine, const DisplayPtr& child) {
    auto clip = std::dynamic_pointer_cast<platform::Clip>(child);
    const ClipLinks* links = clip ? engine.FindLinks(clip) : nullptr;
    if (!links) return nullptr;
    // A clip linked to both gives its ParentItem first.
    return links->ParentItem ? links->ParentItem : links->Parent;
}

}  // namespace

// Each chunk ends with a close mark, so the piece after the last mark is no chunk and is dropped.
// A chunk cut off before its close mark goes the same way.
std::vector<std::string> SplitSceneChunks(const std::string& fileText) {
    std::vector<std::string> chunks = SplitText(fileText, SceneChunkClose);
    chunks.pop_back();
    return chunks;
}

// The signature holds frame count, x and y in that order. The small tolerance lets a place that
// went through text still match: saved x 100.5 finds a clip at 100.504 but not one at 100.52. The
// first child that fits wins, so two equal clips at one place cannot be told apart.
DisplayPtr FindChildBySignature(const DisplayPtr& parent, const std::string& signature) {
    const platform::Container* container = parent ? parent->asContainer() : nullptr;
    if (!container) return nullptr;
    std::vector<std::string> parts = SplitText(signature, Engine::DegreeSeparator);
    const double frames = NumberAt(parts, 0), x = NumberAt(parts, 1), y = NumberAt(parts, 2);
    for (const DisplayPtr& child : container->children()) {
        const platform::Clip* clip = child->asClip();
        if (clip && clip->totalFrames() == frames && std::fabs(child->x() - x) < 0.01 && std::fabs(child->y() - y) < 0.01)
            return child;
    }
    return nullptr;
}

// The text holds the height first, then the width, as CaptureClipTree writes them, both rounded
// up. One unit of difference is allowed: for a saved height 41 and width 120, a child 40.2 high
// and 120.6 wide rounds to 41 and 121 and matches. The first match in child order wins.
DisplayPtr FindChildBySize(const DisplayPtr& parent, const std::string& size) {
    const platform::Container* container = parent ? parent->asContainer() : nullptr;
    if (!container) return nullptr;
    std::vector<std::string> parts = SplitText(size, Engine::DollarSeparator);
    const double height = NumberAt(parts, 0), width = NumberAt(parts, 1);
    for (const DisplayPtr& child : container->children())
        if (std::fabs(std::ceil(child->width()) - width) <= 1 && std::fabs(std::ceil(child->height()) - height) <= 1)
            return child;
    return nullptr;
}

// Walks down one step at a time from `parent`, or from `root` when there is no parent. A step is
// UNIQUE_CHILD for the first child, a signature when a degree mark stands after its first
// character, or else a child's name. An empty trail answers the starting clip itself.
DisplayPtr ResolveClipTrail(const DisplayPtr& parent, const std::string& trail, bool strict, const DisplayPtr& root) {
    DisplayPtr at = parent ? parent : root;
    if (!at || trail.empty()) return at;
    std::vector<std::string> steps = SplitText(trail, Engine::BarSeparator);
    // SavedClipPath ends its paths with a separator, which leaves an empty last piece that names
    // no child.
    if (steps.back().empty()) steps.pop_back();
    for (const std::string& step : steps) {
        DisplayPtr next;
        if (step == "UNIQUE_CHILD") {
            const platform::Container* container = at->asContainer();
            next = container ? container->getChildAt(0) : nullptr;
            if (!next) return nullptr;
        } else if (auto mark = step.find(Engine::DegreeSeparator); mark != std::string::npos && mark > 0) {
            next = FindChildBySignature(at, step);
            if (!next) return nullptr;
        } else {
            next = ChildNamed(at, step);
            if (!next) {
                // Only a name may fail without ending the search: when not strict, the step is
                // passed over and the next one is sought from the same clip. A failed signature or
                // UNIQUE_CHILD gives null in either mode.
                if (strict) return nullptr;
                continue;
            }
        }
        at = next;
    }
    return at;
}

bool IsDesignClip(const std::string& name) {
    // The first ";name;" of the list, found without making the pattern: asked of every clip at each save.
    // The list's first name stands at place 0 of that search, which answers no.
    const std::string_view list = Engine::DesignClipNames;
    if (name.empty()) return false;
    if (name.find(';') == std::string::npos) {
        // A name without a ';' can only be one of the list's names whole: those are compared.
        static const std::vector<std::string_view> names = [list] {
            std::vector<std::string_view> out;
            // The outer semicolons are cut off before splitting, and the first name is erased so
            // that this path answers as the search below does. For ";a;b;c;" the names b and c
            // answer yes, and a answers no.
            SplitViews(out, list.substr(1, list.size() - 2), ";");
            out.erase(out.begin());
            return out;
        }();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Starting at 1 keeps the look at the character before the match inside the list. A part of a
    // longer name is turned down because a ';' must stand on both sides.
    for (std::size_t at = list.find(name, 1); at != std::string_view::npos; at = list.find(name, at + 1))
        if (list[at - 1] == ';' && at + name.size() < list.size() && list[at + name.size()] == ';') return at - 1 > 0;
    return false;
}

// Tells the helper clips inside an item from those with a state worth saving. CaptureClipTree and
// AppendSceneVariables skip such a clip with all its children. A bool mark on the clip decides
// alone; otherwise the name, the frame count and the parent are judged.
bool IsFixedRoleClip(const Engine& engine, const platform::DisplayObject& clip) {
    static const std::string markName = "FixedRoleClip";  // made once: asked of every clip at each save
    const platform::PropValue& mark = clip.props().get(markName);
    if (const bool* flag = std::get_if<bool>(&mark)) return *flag;
    // Items mark their role children when they are made; a clip made without the mark is judged the same
    // way. Its name is looked at first: most clips bear no role's name, and their parent is not sought.
    const std::string& name = clip.name();
    const bool panel = name == "mcPanel" || name == "mcSincro";
    // Compared as views of known length: no length is counted for every name asked.
    static constexpr std::string_view roles[] = {"mcDrag", "mcFront", "mcBase", "mcTarget"};
    const bool role = std::find(std::begin(roles), std::end(roles), std::string_view(name)) != std::end(roles);
    const platform::Clip* self = role ? clip.asClip() : nullptr;
    // mcPanel and mcSincro count whatever their frames, the other roles only with a single frame:
    // an mcFront with several frames has a frame to save and is not fixed.
    if (!panel && !(role && self && self->totalFrames() == 1)) return false;
    const platform::Container* parent = clip.parent();
    const platform::Clip* parentClip = parent ? parent->asClip() : nullptr;
    if (!parentClip) return false;
    // ItemOfClip needs a shared pointer, and only a raw parent is at hand. A parent that no shared
    // pointer owns gives null here, and the clip counts as not fixed.
    auto shared = std::const_pointer_cast<platform::DisplayObject>(parent->weak_from_this().lock());
    return shared && ItemOfClip(engine, shared);
}

// Climbs from the clip to the root and puts each name in front of those below it, so an mcB inside
// mcA reads mcA, mcB, with a separator after each. A null clip gives an empty path, which the
// restores pass over.
std::string SavedClipPath(const platform::DisplayObject* clip, const platform::DisplayObject* root) {
    std::string path;
    for (const platform::DisplayObject* at = clip; at && at != root; at = at->parent()) {
        const platform::Container* parent = at->parent();
        // A clip whose parent is missing or has no name ends the climb and is itself left out of
        // the path.
        if (!parent || parent->name().empty()) break;
        // A name without the "mc" start is replaced by a fixed word, so the path keeps one step
        // for each level.
        path = (StartsWith(at->name(), "mc") ? at->name() : std::string("NO_NAME")) + Engine::BarSeparator + path;
    }
    return path;
}

SceneClipState::SceneClipState(Engine& engine, const SaveCodec& codec, const SaveReferences& references)
    : engine_(engine), codec_(codec), refs_(references) {}

// The number in a chunk is the scene's number at the time of the save, so it goes through the
// saved references and is not used as an index. Callers must expect null.
Scene* SceneClipState::SceneOfSavedNumber(const std::string& text) const {
    return RemappedRecord<Scene>(refs_, 'E', text);
}

namespace {

std::string Num(double n) { return ShortestNumberText(n); }

// Frame, visibility and alpha; at the top level also the size, rotation, scale and place. Written
// onto the room's text, as this runs for every clip of every room at each save.
void AppendStateList(std::string& s, const platform::DisplayObject& child, bool topLevel) {
    const platform::Clip* clip = child.asClip();
    // Buttons get -2, which is no frame; the restore sets the frame of real clips only and so
    // never goes there.
    const int frame = child.kind() == platform::DisplayKind::Button ? -2 : clip ? clip->currentFrame() : 1;
    s.append(std::to_string(frame)).append(child.visible() ? "$1$" : "$0$");
    AppendShortestNumber(s, child.alpha());
    if (!topLevel) return;
    const platform::Rect box = child.boxInParent();
    for (const double n : {box.height, child.rotation(), child.scaleX(), child.scaleY(), box.width, child.x(), child.y()}) {
        s += '$';
        AppendShortestNumber(s, n);
    }
}

}  // namespace

// Writes a clip's line before the lines of its children, one depth deeper. The restore relies on
// this order, as it finds a child only through the parent met just before. False comes back only
// after the engine was halted, and each level passes it up at once.
bool SceneClipState::CaptureClipTree(const platform::Container& container, int depth, std::string& text) {
    const std::string_view sep = Engine::ClipStateSeparator;
    const auto& children = container.children();
    // The position counts every child, also those that get no line, so it is the child's true
    // index in its container.
    for (std::size_t position = 0; position < children.size(); ++position) {
        const DisplayPtr& child = children[position];
        const std::string& name = child->name();
        // The line's head: depth, name and position.
        auto head = [&] {
            text.append(std::to_string(depth)).append(sep).append(name).append(sep).append(std::to_string(position)).append(sep);
        };
        switch (child->kind()) {
            case platform::DisplayKind::Clip:
            case platform::DisplayKind::Button: {
                const bool button = child->kind() == platform::DisplayKind::Button;
                if (!IsSavedClipName(name)) {
                    // A misnamed top-level clip is a fault of the room, not of the player's game:
                    // the save goes on without it.
                    if (depth == 0)
                        engine_.TraceLog("save: the clip at " + std::to_string(position) + " of scene clip " +
                                         container.name() + " is not named mc, btn or mov (\"" + name +
                                         "\"); its state is not saved");
                    // The children go too: without a line for their parent, the restore could not
                    // place theirs.
                    continue;
                }
                if (depth > 0 && !button && IsFixedRoleClip(engine_, *child)) continue;
                std::string itemId;
                // The item's name is kept for top-level clips alone; with it the restore finds a
                // clip that stands in another room by then.
                if (depth == 0 && !button)
                    if (const Item* item = ItemOfClip(engine_, child)) itemId = item->Name;
                head();
                text.append(button ? "B" : "M").append(sep).append(itemId).append(sep);
                AppendStateList(text, *child, depth == 0);
                text.append(Engine::CrLf);
                if (!button && !CaptureClipTree(*child->asContainer(), depth + 1, text)) return false;
                break;
            }
            case platform::DisplayKind::Container:
            case platform::DisplayKind::Shape:
            case platform::DisplayKind::Text: {
                // Below the top level these objects get no line, and a container found there is
                // not searched for clips.
                if (depth > 0) continue;
                head();
                const platform::Rect box = child->boxInParent();
                // Such an object is known by its size, not its name. The size takes the field
                // where a clip has its item name, so kind "Z" must be tested before that field is
                // read.
                text.append("Z").append(sep).append(Num(std::ceil(box.height))).append("$");
                text.append(Num(std::ceil(box.width))).append(Engine::CrLf);
                if (child->kind() == platform::DisplayKind::Container &&
                    !CaptureClipTree(*child->asContainer(), depth + 1, text))
                    return false;
                break;
            }
            default:
                // A test version stops at an unknown kind, so that it is noticed; otherwise the
                // object is left out and the save goes on.
                if (engine_.TestVersion) {
                    engine_.HaltEngine("save: scene clip " + container.name() + " holds " + name +
                                       ", an object of a kind the save does not know");
                    return false;
                }
                break;
        }
    }
    return true;
}

// Gives one room's chunk: number, open mark, clip lines, the room's own line, close mark. No value
// means that the walk over the clips was halted, not that the room is empty.
std::optional<std::string> SceneClipState::CaptureSceneClipState(const Scene& scene, int index) {
    std::string lines;
    const ClipPtr& clip = scene.Clip;
    if (clip && !CaptureClipTree(*clip, 0, lines)) return std::nullopt;
    // Depth -1 marks the room's own line, as no child can have it. It stands last, so on a load
    // the room's scale and place are set after those of its clips.
    std::string room = "-1" + std::string(Engine::ClipStateSeparator);
    if (clip) {
        // The room's box once: it is the union of every clip in the room.
        const platform::Rect box = clip->boxInParent();
        // This list has its own order: visible, alpha, height, two scales, width, x, y. It has no
        // frame and no rotation, so its numbers differ from those of a clip's list.
        room += std::string(clip->visible() ? "1" : "0") + "$" + Num(clip->alpha()) + "$" + Num(box.height) + "$" +
                Num(clip->scaleX()) + "$" + Num(clip->scaleY()) + "$" + Num(box.width) + "$" + Num(clip->x()) +
                "$" + Num(clip->y());
    }
    return std::to_string(index) + SceneChunkOpen + lines + room + SceneChunkClose;
}

// One frozen clip as path, separator and noted frame, the form RestorePausedClips reads. An entry
// without a clip gives an empty path, and the load drops that line.
std::string SceneClipState::PlayingLine(int n) const {
    return SavedClipPath(engine_.FrozenClips.Get(n).get(), engine_.Root.get()) + Engine::ClipStateSeparator +
           std::to_string(engine_.FrozenFrames.Get(n)) + Engine::CrLf;
}

std::string SceneClipState::PlayingListText() const {
    std::string text;
    for (int n = 1; n <= engine_.nFrozenClips; ++n) text += PlayingLine(n);
    return text;
}

// The masked clip's path comes first and its mask's second; RestoreMaskPairs depends on that
// order.
std::string SceneClipState::MaskListText() const {
    std::string text;
    for (int n = 1; n <= engine_.nClipPairs; ++n)
        text += SavedClipPath(engine_.ClipPairSources.Get(n).get(), engine_.Root.get()) + Engine::ClipStateSeparator +
                SavedClipPath(engine_.ClipPairTargets.Get(n).get(), engine_.Root.get()) + Engine::CrLf;
    return text;
}

// Compares saved paths, not pointers, so a clip made anew at the same path still finds its pair.
// The first pair wins, and -1 means none, as pairs count from 1.
int SceneClipState::FindMaskByName(const ClipPtr& clip) const {
    const std::string path = SavedClipPath(clip.get(), engine_.Root.get());
    for (int n = 1; n <= engine_.nClipPairs; ++n)
        if (SavedClipPath(engine_.ClipPairSources.Get(n).get(), engine_.Root.get()) == path) return n;
    return -1;
}

// The same search on the mask's side of the pairs, also with -1 for none.
int SceneClipState::FindMaskTarget(const ClipPtr& clip) const {
    const std::string path = SavedClipPath(clip.get(), engine_.Root.get());
    for (int n = 1; n <= engine_.nClipPairs; ++n)
        if (SavedClipPath(engine_.ClipPairTargets.Get(n).get(), engine_.Root.get()) == path) return n;
    return -1;
}

// Replays a room's lines in the order CaptureClipTree wrote them. A found child gets its frame,
// visibility and alpha at once, while the scale and place of a top-level clip wait in `pending`
// until the lines of its subtree are done. A line whose child is not found is dropped with all
// deeper lines that follow it.
void SceneClipState::RestoreSceneClips(std::string_view chunk) {
    std::string kept;
    const auto [number, lines] = ChunkHalves(chunk, kept);
    Scene* scene = SceneOfSavedNumber(std::string(number));
    if (!scene || !scene->Clip) return;
    const ClipPtr sceneClip = scene->Clip;

    // parents[d] is where a line of depth d looks for its child; the scene clip serves depth 0.
    std::vector<DisplayPtr> parents{sceneClip};
    bool skipping = false;
    int skipDepth = 0;
    // Counts the saved top-level children that this room no longer has.
    int missing = 0;
    PendingTransform pending;

    std::vector<std::string_view> f, v;
    std::string_view line;
    for (std::size_t start = 0; NextLine(lines, start, line);) {
        SplitViews(f, line, Engine::ClipStateSeparator);
        const int depth = WholeAt(f, 0);
        if (depth < 0) {
            // The room's line comes after all clips, so the last top-level clip still waits for
            // its place here.
            pending.Apply();
            SplitViews(v, At(f, 1), Engine::DollarSeparator);
            sceneClip->setVisible(At(v, 0) == "1");
            sceneClip->setAlpha(NumberAt(v, 1));
            sceneClip->setScaleX(NumberAt(v, 3));
            sceneClip->setScaleY(NumberAt(v, 4));
            sceneClip->setX(NumberAt(v, 6));
            sceneClip->setY(NumberAt(v, 7));
            continue;
        }
        // Lines deeper than the missing child belong to its subtree. The first line at its depth
        // or above is read again.
        if (skipping && depth > skipDepth) continue;

        const std::string_view name = At(f, 1);
        const std::string_view kind = At(f, 3);
        const std::string_view itemOrSize = At(f, 4);
        DisplayPtr child;
        // A line deeper than the lines before it can reach is damaged: skipped like a missing child.
        if (depth < static_cast<int>(parents.size()))
            child = kind == "Z" ? FindChildBySize(sceneClip, std::string(itemOrSize))
                                : ChildNamed(parents[depth], name);

        if (depth == 0) {
            if (child && scene->RestoreChildOrder) {
                // Each missing child before this one moves it down a place: saved position 5 with
                // 2 missing becomes index 3. An index outside the present children is ignored, and
                // the child stays where it is.
                const int target = WholeAt(f, 2) - missing;
                if (target >= 0 && target < sceneClip->numChildren()) sceneClip->setChildIndex(child.get(), target);
            } else if (!child) {
                ++missing;
                if (kind != "Z" && !itemOrSize.empty()) {
                    // The clip may belong to an item that stands in another room by now. The first
                    // item of that name that has a clip is taken, and the rest of the line and its
                    // subtree then apply to that clip.
                    for (int n = 1; n <= engine_.nItems && !child; ++n) {
                        Item* item = engine_.Items.Get(n);
                        if (item && item->Name == itemOrSize && item->mc) {
                            child = item->mc;
                            engine_.Scenery().AddFootprintMove(item, scene, item->Scene);
                        }
                    }
                }
            }
        }
        if (!child) {
            skipping = true;
            skipDepth = depth;
            continue;
        }
        skipping = false;
        // Cuts off the levels left by earlier siblings before this child becomes the parent for
        // the next depth. After a child at depth 1 the list is scene clip, its parent, the child.
        parents.resize(depth + 1);
        parents.push_back(child->isContainer() ? child : nullptr);
        // A sized object has no state list, but it had to enter `parents` first, as the lines of
        // clips inside it may follow.
        if (kind == "Z") continue;

        SplitViews(v, At(f, 5), Engine::DollarSeparator);
        // A new top-level clip means that the subtree of the one before is finished, so that one
        // gets its place now, before `pending` is filled again.
        if (depth == 0) pending.Apply();
        platform::Clip* clip = child->asClip();
        // Made once: asked of every clip restored.
        static const std::string movieLanguage = "MovieLanguage", noScene;
        // Clips with a MovieLanguage property keep the frame they are on; the visibility and alpha
        // below are still restored.
        if (clip && child->kind() == platform::DisplayKind::Clip && !HasProperty(*child, movieLanguage))
            clip->gotoAndStop(WholeAt(v, 0), noScene);
        const bool visible = At(v, 1) == "1";
        // The setters for visibility and alpha are called only on a change.
        if (child->visible() != visible) child->setVisible(visible);
        const double alpha = NumberAt(v, 2);
        if (child->alpha() != alpha) child->setAlpha(alpha);
        if (depth == 0) {
            pending.Target = child;
            if (KeepsPlace(*child)) {
                // The clip's own values are read after its frame was set and put back once its
                // subtree is done, so it ends where that frame had it.
                pending.X = child->x(), pending.Y = child->y();
                pending.ScaleX = child->scaleX(), pending.ScaleY = child->scaleY();
            } else {
                pending.ScaleX = NumberAt(v, 5), pending.ScaleY = NumberAt(v, 6);
                pending.X = NumberAt(v, 8), pending.Y = NumberAt(v, 9);
            }
        }
    }
    // A chunk cut short still puts its last top-level clip in place.
    pending.Apply();
}

// Writes the clip's variables as name, separator, value and bar, one after another. Names that
// begin with "mc" are left out. With `listNames`, a test version also gathers the names met in
// CapturedPropertyNames.
std::string SceneClipState::PropertyEntries(const platform::DisplayObject& clip, bool listNames) {
    std::string entries;
    for (const auto& [name, value] : clip.props().entries()) {
        if (StartsWith(name, "mc")) continue;
        if (listNames && engine_.TestVersion && CapturedPropertyNames.find("|" + name + "|") == std::string::npos)
            CapturedPropertyNames += name + "|";
        // A separator inside a name would cut the entry at the wrong place on load, so the
        // variable is given up and traced.
        if (SaveCodec::NeedsEscape(name, TextPlace::ClipVariable)) {
            engine_.TraceOnce("clip variable \"" + name + "\" of " + clip.name() + " is not saved: its name holds a separator");
            continue;
        }
        // Encoded in place behind its name, and taken back when it stands for a value not written.
        static const std::string separator = Engine::ClipStateSeparator;
        const std::size_t start = entries.size();
        entries.append(name).append(separator);
        const std::size_t at = entries.size();
        codec_.AppendValue(entries, FromProperty(value), name, separator, TextPlace::ClipVariable);
        const std::string_view encoded = std::string_view(entries).substr(at);
        // These words stand for values that are not written. Going back to `start` removes the
        // name and its separator too, so no half entry stays behind.
        if (encoded == "DESIGN" || encoded == "FUNCTION" || encoded == "ERROR") {
            entries.resize(start);
            continue;
        }
        entries.append(Engine::BarSeparator);
    }
    return entries;
}

std::string SceneClipState::CaptureSceneVariables(const ClipPtr& clip, const std::string& path) {
    std::string text;
    AppendSceneVariables(clip, path, text);
    return text;
}

// Goes through the clips from the last child to the first and adds a line for each that has
// variables. An empty path marks the call for the scene clip itself; deeper calls add to the path
// with dots, as in "LAMPARA|_|RR|_|mcLampara.mcLuz".
void SceneClipState::AppendSceneVariables(const ClipPtr& clip, const std::string& path, std::string& text) {
    if (!clip || StartsWith(clip->name(), "mcProximity")) return;
    const auto& children = clip->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayPtr& child = *it;
        if (child->kind() != platform::DisplayKind::Clip) continue;
        const std::string& name = child->name();
        // `continue` also keeps the walk from going below such a clip, so variables of clips
        // inside it are not saved.
        if (!StartsWith(name, "mc") || IsDesignClip(name) || IsFixedRoleClip(engine_, *child)) continue;
        std::string childPath = path + "." + name;
        if (path.empty()) {
            Item* item = ItemOfClip(engine_, child);
            // Only the top level may add the item's name, so the mark occurs once in a path, at
            // its front.
            childPath = item ? item->Name + kItemPathMark + name : name;
        }
        std::string entries = PropertyEntries(*child, true);
        // A clip without variables gets no line, but its children are still searched.
        if (!entries.empty()) text.append(childPath).append("@").append(entries).append(Engine::CrLf);
        AppendSceneVariables(std::static_pointer_cast<platform::Clip>(child), childPath, text);
    }
    // The scene clip's own variables come last, under a word that ApplySceneVariables tests before
    // it looks for a path.
    if (path.empty()) {
        std::string own = PropertyEntries(*clip, false);
        if (!own.empty()) text.append("SCENE@").append(own).append(Engine::CrLf);
    }
}

// Uses the same frame of number, open mark and close mark as CaptureSceneClipState, so ChunkHalves
// can cut both. A scene without a clip gives a chunk without lines.
std::string SceneClipState::CaptureSceneVariablesChunk(const Scene& scene, int index) {
    std::string chunk = std::to_string(index) + SceneChunkOpen;
    AppendSceneVariables(scene.Clip, "", chunk);
    return chunk.append(SceneChunkClose);
}

// Finds the clip of each line, then sets its variables one by one. Variables that the save does
// not name keep their present values, and a line whose clip is not found is dropped whole.
void SceneClipState::ApplySceneVariables(std::string_view chunk) {
    std::string kept;
    const auto [number, lines] = ChunkHalves(chunk, kept);
    Scene* scene = SceneOfSavedNumber(std::string(number));
    if (!scene || !scene->Clip) return;
    std::vector<std::string_view> entries;
    std::string_view line;
    for (std::size_t start = 0; NextLine(lines, start, line);) {
        // The path before the first "@", the entries up to the next.
        const std::size_t at = line.find('@');
        const std::string_view path = line.substr(0, at);
        std::string_view body;
        if (at != std::string_view::npos) {
            body = line.substr(at + 1);
            body = body.substr(0, body.find('@'));
        }
        DisplayPtr target;
        if (path == "SCENE") {
            target = scene->Clip;
        } else {
            // Cut as views: only the clip path is made into a text, once, for the search.
            std::string_view itemId, clipPath = path;
            const std::string_view itemMark = kItemPathMark;
            if (auto mark = path.find(itemMark); mark != std::string_view::npos) {
                itemId = path.substr(0, mark);
                clipPath = path.substr(mark + itemMark.size());
            }
            const std::string clipText(clipPath);
            target = ResolveClipPath(scene->Clip, clipText, true, engine_.Root);
            // The saved room is tried first. Only when it lacks the clip is the item looked up,
            // and the same path is sought in the room where that item stands now.
            if (!target && !itemId.empty())
                if (Item* item = engine_.FindItem(std::string(itemId)); item && item->Scene && item->Scene->Clip)
                    target = ResolveClipPath(item->Scene->Clip, clipText, true, engine_.Root);
        }
        if (!target) continue;
        // Cut in place: a load applies every variable of every room.
        SplitViews(entries, body, Engine::BarSeparator);
        for (const std::string_view entry : entries) {
            // Each entry ends with a bar, so the split leaves an empty piece at the end.
            if (entry.empty()) continue;
            const std::size_t cut = entry.find(Engine::ClipStateSeparator);
            const std::string name(entry.substr(0, cut));
            // The value starts two characters after the cut, so ClipStateSeparator must stay two
            // characters long. An entry without a separator is all name, with an empty value.
            const std::string_view valueText = cut == std::string_view::npos ? std::string_view() : entry.substr(cut + 2);
            // Only an array reads what the variable holds (it refills it); other values skip the copy.
            static const std::string separator = Engine::ClipStateSeparator;
            const bool array = !valueText.empty() && valueText.front() == 'A';
            const SaveValue current = array ? FromProperty(target->props().get(name)) : SaveValue();
            target->props().set(name, ToProperty(codec_.DecodeValue(valueText, separator, current)));
        }
    }
}

// Reads what PlayingListText wrote and rebuilds the frozen-clip list from nothing. The paths are
// followed from the root in strict mode, so the clips must already be in the tree. Entries that
// cannot be used are dropped and the rest numbered anew from 1, without gaps.
void SceneClipState::RestorePausedClips(const std::string& playingText) {
    engine_.nFrozenClips = 0;
    engine_.FrozenClips.Clear();
    engine_.FrozenFrames.Clear();
    for (const std::string& line : Lines(playingText)) {
        const std::vector<std::string> f = SplitText(line, Engine::ClipStateSeparator);
        if (f[0].empty()) continue;
        auto clip = std::dynamic_pointer_cast<platform::Clip>(ResolveClipTrail(engine_.Root, f[0], true, engine_.Root));
        // A clip with a single frame cannot play, so it has no place among the clips to be
        // resumed.
        if (!clip || clip->totalFrames() <= 1) continue;
        const int frame = WholeAt(f, 1);
        clip->gotoAndStop(frame);
        ++engine_.nFrozenClips;
        engine_.FrozenClips.Put(engine_.nFrozenClips, clip);
        engine_.FrozenFrames.Put(engine_.nFrozenClips, frame);
    }
}

// Rebuilds the mask pairs from the text of MaskListText. A pair needs both clips: if either path
// is empty or leads to no clip, no mask is set and no number is used up.
void SceneClipState::RestoreMaskPairs(const std::string& maskText) {
    engine_.nClipPairs = 0;
    engine_.ClipPairSources.Clear();
    engine_.ClipPairTargets.Clear();
    for (const std::string& line : Lines(maskText)) {
        const std::vector<std::string> f = SplitText(line, Engine::ClipStateSeparator);
        // The test of the second piece also makes sure that it exists, so f[1] can be read
        // directly below.
        if (f[0].empty() || At(f, 1).empty()) continue;
        auto masked = std::dynamic_pointer_cast<platform::Clip>(ResolveClipTrail(engine_.Root, f[0], true, engine_.Root));
        auto mask = std::dynamic_pointer_cast<platform::Clip>(ResolveClipTrail(engine_.Root, f[1], true, engine_.Root));
        if (!masked || !mask) continue;
        // The mask is set on the clip as well as listed; the lists alone would only record the
        // pair for the next save and the searches.
        masked->setMask(mask);
        ++engine_.nClipPairs;
        engine_.ClipPairSources.Put(engine_.nClipPairs, masked);
        engine_.ClipPairTargets.Put(engine_.nClipPairs, mask);
    }
}

// Has each scene lower its own walk range; numbers without a scene are passed over.
void SceneClipState::PlaceWalkRangesBelowItems() {
    for (int n = 1; n <= engine_.nScenes; ++n)
        if (Scene* scene = engine_.Scenes.Get(n)) scene->LowerWalkRange();
}

}  // namespace engine
