// The play-test verbs: waits on the engine's own state, the taps a player makes on its windows, and
// checks of what a player sees. Each reads the engine's records and clips; none keeps a rule of its own.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/model/ClipPath.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Services.h"
#include "engine/model/Task.h"
#include "engine/model/Value.h"
#include "engine/scene/Facing.h"
#include "engine/ui/Inventory.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UiService.h"
#include "frontends/headless/Script.h"
#include "frontends/headless/StageQuery.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/services/Storage.h"

namespace frontends {

using platform::Point;
using platform::Result;
using platform::Status;

namespace {

// The frame limit of both waits when the script gives none.
constexpr int DefaultWaitFrames = 3000;

std::string inQuotes(const std::string& s) { return "\"" + s + "\""; }

std::string joined(const ScriptArgs& words, std::size_t from = 0) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i) out += (out.empty() ? "" : " ") + words[i];
    return out;
}

// Rounds to hundredths, so 12.346 prints as 12.35. The stream's default of six significant digits
// still applies, so 12345.67 prints as 12345.7. For messages only; no check compares this text.
std::string number(double v) {
    std::ostringstream s;
    s << std::round(v * 100) / 100;
    return s.str();
}

// The common first step of the verbs that touch the engine. The verb name only goes into the
// failure text, and on success the pointer is not null, as it is taken from a reference. The game
// session keeps ownership.
Result<engine::Engine*> engineOf(ScriptContext& ctx, const std::string& verb) {
    GameSession* game = ctx.driver.game();
    if (!game) return Result<engine::Engine*>::Fail(verb + ": no game runs (started with --demo)");
    return &game->engine();
}

// Null when the engine's UI is not a UiService, so the caller has to check before it reads the
// boxes.
engine::Inventory* inventoryOf(engine::Engine& e) {
    auto* ui = dynamic_cast<engine::UiService*>(&e.Ui());
    return ui ? &ui->Inv() : nullptr;
}

// The id is upper-cased before the lookup, so a script's "llave" is looked up as LLAVE; the
// message keeps the script's spelling.
Result<engine::Item*> itemOf(engine::Engine& e, const std::string& id) {
    engine::Item* item = e.Storage().FindItemByName(engine::UpperCase(id));
    if (!item) return Result<engine::Item*>::Fail("no item '" + id + "'");
    return item;
}

// A null clip counts as not shown, so the result of a lookup can be passed straight in.
bool shown(const engine::DisplayPtr& obj) { return obj && obj->visible(); }

engine::DisplayPtr rootChild(engine::Engine& e, const std::string& name) {
    return e.Root ? engine::ChildNamed(e.Root, name) : nullptr;
}

// The visible ones of a window's numbered buttons, top first.
std::vector<engine::DisplayPtr> shownButtons(const engine::DisplayPtr& window, const std::string& before,
                                             const std::string& after, int count) {
    std::vector<engine::DisplayPtr> out;
    // With before "mcOption", after "Button" and count 3 this looks for mcOption1Button to
    // mcOption3Button. A button that is missing or hidden is skipped without ending the search.
    for (int n = 1; n <= count; ++n)
        if (engine::DisplayPtr b = engine::ChildNamed(window, before + std::to_string(n) + after); shown(b))
            out.push_back(b);
    // The script counts buttons as they stand on the screen, which need not follow the numbers in
    // their names. The stable sort keeps the name order for buttons at the same height.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->getBounds(nullptr).y < b->getBounds(nullptr).y;
    });
    return out;
}

Status tapOn(ScriptContext& ctx, const platform::DisplayObject& obj) {
    // The tap goes through the stage at a point found on the object, not by calling the object's
    // handler, so it takes the path of a player's tap. When no point is found the reason is passed
    // on and nothing is pressed.
    auto point = findTapPoint(ctx.driver.stage(), obj, true);
    if (!point) return point.status();
    return ctx.driver.tapAt(point->x, point->y);
}

// ---- what the game is doing -------------------------------------------------------------------

// The window that waits for the player's tap, or "" when none does.
std::string playerTurn(engine::Engine& e) {
    // Asked every frame of a wait.
    static engine::NamedChild lost("mcPerdiste"), screen("mcScreen"), dialog("mcDialogWindow"), menu("mcMenuInv");
    // When several windows are shown, the first in this order is named. The callers only test
    // whether the text is empty, so the order does not change what a wait does.
    if (shown(lost.Find(e.Root))) return "the screen mcPerdiste waits";
    if (shown(screen.Find(e.Root))) return "the screen mcScreen waits";
    if (shown(dialog.Find(e.Root))) return "the dialogue waits for an answer";
    if (shown(menu.Find(e.Root))) return "the inventory option menu waits";
    return "";
}

// The foreground sequence that keeps the game busy, running or queued; free flows do not count.
// Asked every frame of a wait, so it builds no text.
struct Busy {
    bool starting = false;
    // Borrowed from the engine and read within the same check. It is not kept over a frame, as the
    // engine may have moved on by then.
    const engine::Friend* running = nullptr;
    const engine::Friend* queued = nullptr;
    explicit operator bool() const { return starting || running || queued; }
};
// The cases are tried in order: still starting, a foreground sequence running, one queued. At most
// one of the three fields is set, and whatRuns relies on the same order for its text.
Busy busyWith(GameSession& game) {
    const engine::Engine& e = game.engine();
    if (!game.playing()) return {true};
    // A free flow in curFlowFriend falls through to the next line, so a sequence queued behind it
    // still counts as busy.
    if (const engine::Friend* running = e.curFlowFriend; running && !running->FreeFlow) return {false, running};
    return {false, nullptr, e.FriendToLunch};
}

// What keeps the game busy: the foreground sequence with its running task (a tap's walk is one),
// or the queued one; "" when nothing does.
std::string whatRuns(GameSession& game) {
    const Busy busy = busyWith(game);
    if (busy.starting) return "the game is still starting";
    if (busy.running) {
        std::string what = "the sequence " + busy.running->Name;
        // Only the first task that is neither waiting nor done is named, even if others run beside
        // it. Without such a task the text gives just the sequence.
        for (const engine::Task* task : busy.running->Tasks)
            if (task && task->State != engine::TaskState::Waiting && task->State != engine::TaskState::Done) {
                what += " (task " + task->ID + ", " + task->Type.Text() + (task->SubType.empty() ? "" : " " + task->SubType) + ")";
                break;
            }
        return what + " runs";
    }
    if (busy.queued) return "the sequence " + busy.queued->Name + " is queued";
    return "";
}

// Lets a wait stop with the engine's own reason instead of running to its frame limit. Only the
// first halt is reported when there are several.
Status halted(engine::Engine& e) {
    const std::vector<std::string> failed = e.FailedHalts();
    if (failed.empty()) return Status::Ok();
    return Status::Fail("the engine halted: " + failed.front());
}

Status verbWaitIdle(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "wait idle");
    if (!e) return e.status();
    int most = DefaultWaitFrames;
    if (!args.empty()) {
        auto n = parseCount(args[0], "the most frames");
        if (!n) return n.status();
        most = n.value();
    }
    // If a window already waits for the player, no frame is run. With a limit of 0 this is the
    // only way to succeed, since the loop below does not run. The windows are not asked about
    // while the game is still starting.
    if (ctx.driver.game()->playing() && !playerTurn(*e.value()).empty()) return Status::Ok();
    int idleFrames = 0;
    for (int frame = 1; frame <= most; ++frame) {
        ctx.driver.runFrames(1);
        // Looked at before the idle test, because an engine that has halted may have nothing
        // running and would otherwise pass for idle.
        if (Status s = halted(*e.value()); !s) return s;
        // A game that asked to exit has nothing more to wait for, so this counts as success.
        if (ctx.driver.services().app.exitRequested()) return Status::Ok();
        if (ctx.driver.game()->playing() && !playerTurn(*e.value()).empty()) return Status::Ok();
        // Two idle frames in a row are needed, so a gap of one frame between two sequences does
        // not end the wait. Frames that are busy, idle, busy, idle, idle give the counts 0, 1, 0,
        // 1, 2, and the wait ends on the fifth.
        idleFrames = busyWith(*ctx.driver.game()) ? 0 : idleFrames + 1;
        if (idleFrames >= 2) return Status::Ok();
    }
    // Nothing ran since the last frame's check, so this says what that frame found busy.
    const std::string busy = most >= 1 ? whatRuns(*ctx.driver.game()) : std::string();
    // The text from whatRuns is empty when the last frame was the first idle one of a row, and it
    // is left empty for a limit of 0; both cases get the other wording.
    return Status::Fail("wait idle: still busy after " + std::to_string(most) + " frames: " +
                        (busy.empty() ? std::string("it only just became idle") : busy));
}

// CHECK is an assert without its first word; it is tried at once and after every frame.
Status verbWaitUntil(ScriptContext& ctx, const ScriptArgs& args) {
    ScriptArgs check = args;
    int most = DefaultWaitFrames;
    // "within" is read as a limit only as the word before last and with at least one word of the
    // check before it. From popup "Hola" within 100 the check keeps popup "Hola" and the limit
    // becomes 100. Anywhere else the word stays part of the check.
    if (check.size() >= 3 && check[check.size() - 2] == "within") {
        auto n = parseCount(check.back(), "the frames of 'within'");
        if (!n) return n.status();
        most = n.value();
        check.resize(check.size() - 2);
    }
    // The check is looked up in the same verb table with "assert" put back in front, so an assert
    // verb added there with a two-word name works in a wait with no change here.
    ScriptArgs words{"assert"};
    words.insert(words.end(), check.begin(), check.end());
    std::size_t nameWords = 0;
    const ScriptVerb* verb = ctx.verbs ? ctx.verbs->match(words, &nameWords) : nullptr;
    if (!verb || nameWords != 2)
        return Status::Fail("wait until: unknown check '" + joined(check) + "' (a check is an assert without 'assert')");
    // The first two words are the verb's name, as in "assert popup"; the function gets only what
    // follows them.
    ScriptArgs checkArgs(words.begin() + 2, words.end());
    const int count = static_cast<int>(checkArgs.size());
    // The function is called directly below, so the table's limits have to be applied here: the
    // verbs read args[0], and some args[1], without looking at the size. A negative maxArgs means
    // no upper limit. The usage text loses its first word, so "assert at CHARACTER PATH" is shown
    // as "at CHARACTER PATH".
    if (count < verb->minArgs || (verb->maxArgs >= 0 && count > verb->maxArgs))
        return Status::Fail("usage: wait until " + verb->usage.substr(verb->usage.find(' ') + 1) + " [within N]");
    GameSession* game = ctx.driver.game();
    Status last = Status::Ok();
    // Frame 0 tries the check before any frame has run, so a limit of 2 gives three tries and two
    // frames, and a limit of 0 gives a single try.
    for (int frame = 0; frame <= most; ++frame) {
        if (frame > 0) ctx.driver.runFrames(1);
        // A halt fails the wait even if the check would hold in the same frame. Without a game,
        // checks that need none, such as that of the clipboard, can still be waited for.
        if (game)
            if (Status s = halted(game->engine()); !s) return s;
        // The last failure is kept, so the final message can tell what was seen instead.
        last = verb->run(ctx, checkArgs);
        if (last) return Status::Ok();
    }
    return Status::Fail("wait until " + joined(check) + ": not so within " + std::to_string(most) +
                        " frames; last seen: " + last.reason());
}

// ---- windows ----------------------------------------------------------------------------------

// A root window's numbered buttons, the ones shown counted from the top.
struct ButtonRow {
    const char* verb;
    const char* window;
    const char* before;  // the button's name: before + number + after
    const char* after;
    // The highest number tried in a button's name. Fewer may be shown, and the script's number is
    // held against those.
    int count;
    const char* none;    // said when the window is not shown
    const char* what;    // the buttons, in a message
};

Status tapNumbered(ScriptContext& ctx, const ScriptArgs& args, const ButtonRow& row) {
    auto e = engineOf(ctx, row.verb);
    if (!e) return e.status();
    auto n = parseCount(args[0], "the number");
    if (!n) return n.status();
    // The number is used below as an index less one, so 0 has to be turned away first.
    if (n.value() < 1) return Status::Fail(std::string(row.verb) + ": the number counts from 1, not " + args[0]);
    engine::DisplayPtr window = rootChild(*e.value(), row.window);
    if (!shown(window)) return Status::Fail(std::string(row.verb) + ": " + row.none);
    auto buttons = shownButtons(window, row.before, row.after, row.count);
    // Only shown buttons count. If mcOpcion2 and mcOpcion4 are shown, "choose 1" taps the higher
    // of the two on the screen, and "choose 3" fails with 2 shown.
    if (n.value() > static_cast<int>(buttons.size()))
        return Status::Fail(std::string(row.verb) + ": " + std::to_string(buttons.size()) + " " + row.what +
                            " are shown, not " + args[0]);
    return tapOn(ctx, *buttons[n.value() - 1]);
}

// The names are mcOpcion1 to mcOpcion4, with nothing after the number. A script's number is the
// place on the screen, not the number in the name.
Status verbChoose(ScriptContext& ctx, const ScriptArgs& args) {
    return tapNumbered(ctx, args, {"choose", "mcMenuInv", "mcOpcion", "", 4, "no inventory option menu is open",
                                   "options of the menu"});
}

Status verbAnswer(ScriptContext& ctx, const ScriptArgs& args) {
    return tapNumbered(ctx, args, {"answer", "mcDialogWindow", "mcOption", "Button", 3, "no dialogue window is shown",
                                   "answers"});
}

Status verbClose(ScriptContext& ctx, const ScriptArgs&) {
    auto e = engineOf(ctx, "close");
    if (!e) return e.status();
    // One call closes one screen. When both are shown mcPerdiste goes first, and a second "close"
    // is needed for mcScreen.
    for (auto [screen, control] : {std::pair{"mcPerdiste", "mcCerrar"}, std::pair{"mcScreen", "mcCloseScreen"}}) {
        engine::DisplayPtr window = rootChild(*e.value(), screen);
        if (!shown(window)) continue;
        engine::DisplayPtr button = engine::ChildNamed(window, control);
        if (!button) return Status::Fail(std::string("close: the screen ") + screen + " has no " + control);
        return tapOn(ctx, *button);
    }
    return Status::Fail("close: no screen is shown (mcPerdiste, mcScreen)");
}

// ---- set-up -----------------------------------------------------------------------------------

Status verbSetFlag(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "set flag");
    if (!e) return e.status();
    // Sets the flag on the engine directly and runs no frame, so a script that needs its effects
    // has to run or wait for frames after it.
    e.value()->SetFlag(args[0]);
    return Status::Ok();
}

Status verbClearFlag(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "clear flag");
    if (!e) return e.status();
    e.value()->ClearFlag(args[0]);
    return Status::Ok();
}

// Asks for no engine, so it also works where no game runs. The key stays down over later frames
// until the script sends "key up".
Status verbKeyDown(ScriptContext& ctx, const ScriptArgs& args) { return ctx.driver.keyDown(args[0]); }

Status verbKeyUp(ScriptContext& ctx, const ScriptArgs& args) { return ctx.driver.keyUp(args[0]); }

// tap terrain inside ZONE | outside ZONE [ZONE ...]: a floor point of the current room that a tap
// walks to (the engine's own tap search finds the floor there and the walk is allowed), the one
// nearest the middle of the searched box.
Status verbTapTerrain(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "tap terrain");
    if (!e) return e.status();
    const bool inside = args[0] == "inside";
    if (!inside && args[0] != "outside") return Status::Fail("usage: tap terrain inside ZONE | outside ZONE [ZONE ...]");
    // One zone for "inside", as the search box is cut to that zone alone; "outside" takes several,
    // and the point must be clear of all of them.
    if (inside && args.size() != 2) return Status::Fail("tap terrain inside: name one zone");
    engine::Scene* scene = e.value()->curScene;
    engine::ClipPtr walkRange = scene && scene->Clip ? engine::ChildClip(scene->Clip, "mcWalkRange") : nullptr;
    if (!walkRange) return Status::Fail("tap terrain: the current room has no walk range");
    std::vector<const platform::DisplayObject*> zones;
    for (std::size_t i = 1; i < args.size(); ++i) {
        auto zone = ctx.driver.find(args[i]);
        if (!zone) return zone.status();
        zones.push_back(zone.value());
    }
    platform::Rect box = walkRange->getBounds(nullptr);
    if (inside) {
        // A point both on the floor and in the zone can only lie in the overlap of the two boxes,
        // so the grid is spent there. A walk range from x 100 to 700 and a zone from 600 to 900
        // leave 600 to 700.
        platform::Rect z = zones[0]->getBounds(nullptr);
        box = platform::Rect::fromEdges(std::max(box.left(), z.left()), std::max(box.top(), z.top()),
                                        std::min(box.right(), z.right()), std::min(box.bottom(), z.bottom()));
    }
    // Cuts the box to the stage, with the last column and row as its far edges, because a room may
    // reach past what the player sees and a tap has to land on the stage.
    box = platform::Rect::fromEdges(std::max(box.left(), 0.0), std::max(box.top(), 0.0),
                                    std::min(box.right(), double(platform::Stage::Width) - 1),
                                    std::min(box.bottom(), double(platform::Stage::Height) - 1));
    const Point middle{box.x + box.width / 2, box.y + box.height / 2};
    std::optional<Point> best;
    constexpr int Cells = 48;
    // An empty box, as when the zone and the floor do not meet, skips the search and ends in the
    // failure below.
    for (int j = 0; j < Cells && !box.isEmpty(); ++j)
        for (int i = 0; i < Cells; ++i) {
            // Takes the middle of each grid cell, so no point lies on the box's edge. A box 480
            // wide has cells of 10, with points from 5 to 475 past its left side.
            Point p{box.x + box.width * (i + 0.5) / Cells, box.y + box.height * (j + 0.5) / Cells};
            // The first zone must be hit for "inside" and missed for "outside". It exists because
            // the verb takes at least two arguments.
            if (inside != zones[0]->hitTestPoint(p.x, p.y, true)) continue;
            bool inAnother = false;
            // The first zone has been tested already, so "outside" goes on from index 1. For
            // "inside" the loop starts at the end and does nothing.
            for (std::size_t z = inside ? zones.size() : 1; z < zones.size(); ++z)
                inAnother = inAnother || zones[z]->hitTestPoint(p.x, p.y, true);
            // A tap on the inventory bar would not reach the floor behind it, so such points are
            // passed over.
            if (inAnother || engine::PointOnInventoryBar(*e.value(), p)) continue;
            engine::SceneTap tap = engine::SceneTapAt(*e.value(), p);
            // An item under the point would take the tap, so the engine's own search must find the
            // floor and no item. CanWalkTo then has to allow the walk as well.
            if (tap.item || !tap.walkRange || !scene->CanWalkTo(p.x, p.y, true)) continue;
            auto distance = [&](Point q) { return std::hypot(q.x - middle.x, q.y - middle.y); };
            // Only a strictly nearer point replaces the best, so on a tie the first one found
            // stays. The rows are searched from the top, which gives the same point for the same
            // room state.
            if (!best || distance(p) < distance(*best)) best = p;
        }
    if (!best)
        return Status::Fail("tap terrain: no free floor point " + std::string(inside ? "inside " : "outside ") +
                            joined(args, 1));
    return ctx.driver.tapAt(best->x, best->y);
}

// ---- checks -----------------------------------------------------------------------------------

// The items of the shown boxes, from the first.
std::vector<engine::Item*> shownItems(engine::Inventory& inv) {
    std::vector<engine::Item*> out;
    // The two lists are walked side by side by slot, up to the end of the shorter. A box counts
    // only if it is visible and has an item, so an empty slot leaves no gap in the result.
    for (std::size_t slot = 0; slot < inv.BoxClips.size() && slot < inv.BoxItem.size(); ++slot)
        if (shown(inv.BoxClips[slot]) && inv.BoxItem[slot]) out.push_back(inv.BoxItem[slot]);
    return out;
}

std::string names(const std::vector<engine::Item*>& items) {
    std::string out;
    for (const engine::Item* item : items) out += (out.empty() ? "" : " ") + item->Name;
    return out.empty() ? "nothing" : out;
}

Status verbAssertInventory(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "assert inventory");
    if (!e) return e.status();
    engine::Inventory* inv = inventoryOf(*e.value());
    if (!inv) return Status::Fail("assert inventory: the game has no inventory");
    const std::string& how = args[0];
    // The items on show, which is not the same as the items held: InInventory can be set while no
    // box shows the item. The checks below use both.
    const std::vector<engine::Item*> boxes = shownItems(*inv);
    if (how == "order") {
        std::vector<engine::Item*> want;
        for (std::size_t i = 1; i < args.size(); ++i) {
            auto item = itemOf(*e.value(), args[i]);
            if (!item) return item.status();
            want.push_back(item.value());
        }
        if (want.empty()) return Status::Fail("usage: assert inventory order ITEM [ITEM ...]");
        // Compares from the first box on and ignores what follows. With boxes A B C, "order A B"
        // passes and "order B C" fails. The sizes are compared first because std::equal reads as
        // many boxes as there are wanted items.
        if (boxes.size() < want.size() || !std::equal(want.begin(), want.end(), boxes.begin()))
            return Status::Fail("the inventory boxes show " + names(boxes) + ", expected " + names(want) + " first");
        return Status::Ok();
    }
    if ((how != "has" && how != "lacks") || args.size() < 2)
        return Status::Fail("usage: assert inventory has ITEM [count N] | lacks ITEM | order ITEM [ITEM ...]");
    auto item = itemOf(*e.value(), args[1]);
    if (!item) return item.status();
    const bool inBox = std::find(boxes.begin(), boxes.end(), item.value()) != boxes.end();
    if (how == "lacks") {
        if (args.size() != 2) return Status::Fail("usage: assert inventory lacks ITEM");
        // Either sign is enough to fail: a box that shows the item, or the item's own mark that it
        // is held.
        if (inBox || item.value()->InInventory)
            return Status::Fail("the inventory " + std::string(inBox ? "shows " : "holds ") + item.value()->Name +
                                ", expected it not to");
        return Status::Ok();
    }
    if (args.size() != 2 && (args.size() != 4 || args[2] != "count"))
        return Status::Fail("usage: assert inventory has ITEM [count N]");
    // "has" needs both signs, and the held mark is tested first, so the message tells an item that
    // was never taken from one that no shown box displays.
    if (!item.value()->InInventory) return Status::Fail("the inventory does not hold " + item.value()->Name);
    if (!inBox) return Status::Fail("the inventory holds " + item.value()->Name + " but no box shows it (boxes: " + names(boxes) + ")");
    if (args.size() == 4) {
        auto count = parseCount(args[3], "the count");
        if (!count) return count.status();
        const int is = item.value()->StackCount();
        // The count must match exactly; holding 3 fails "count 2".
        if (is != count.value())
            return Status::Fail("the inventory holds " + std::to_string(is) + " of " + item.value()->Name + ", expected " +
                                args[3]);
    }
    return Status::Ok();
}

Status verbAssertLabel(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "assert label");
    if (!e) return e.status();
    auto item = itemOf(*e.value(), args[0]);
    if (!item) return item.status();
    const std::string is = item.value()->Message();
    // The whole text has to match, capitals and spaces included.
    if (is != args[1])
        return Status::Fail("the label of " + item.value()->Name + " is " + inQuotes(is) + ", expected " + inQuotes(args[1]));
    return Status::Ok();
}

// A clip's point on the stage: the middle of what it draws, or its registration point when it
// draws nothing (a guide).
Point pointOf(const platform::DisplayObject& obj) {
    platform::Rect r = obj.getBounds(nullptr);
    if (!r.isEmpty()) return {r.x + r.width / 2, r.y + r.height / 2};
    // A clip's x and y are in its parent's coordinates, so the parent turns them into stage ones.
    // Without a parent they are used as they stand.
    return obj.parent() ? obj.parent()->localToGlobal({obj.x(), obj.y()}) : Point{obj.x(), obj.y()};
}

Status verbAssertAt(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "assert at");
    if (!e) return e.status();
    auto character = ctx.driver.find(args[0]);
    if (!character) return character.status();
    auto place = ctx.driver.find(args[1]);
    if (!place) return place.status();
    const platform::DisplayObject& c = *character.value();
    // The character is measured at its registration point, not at the middle of its drawing as the
    // place is, so a change of pose does not move the result.
    const Point at = c.parent() ? c.parent()->localToGlobal({c.x(), c.y()}) : Point{c.x(), c.y()};
    const Point want = pointOf(*place.value());
    const engine::Scene* scene = e.value()->curScene;
    // Without a room or a cell size the tolerance falls to 1. The axes are tested apart: with
    // cells 20 wide, standing at x 110 passes for a place at 95 and fails for one at 85. A
    // distance of exactly one cell passes.
    const double cellW = scene && scene->CellWidth > 0 ? scene->CellWidth : 1;
    const double cellH = scene && scene->CellHeight > 0 ? scene->CellHeight : 1;
    if (std::fabs(at.x - want.x) > cellW || std::fabs(at.y - want.y) > cellH)
        return Status::Fail(inQuotes(args[0]) + " stands at " + number(at.x) + " " + number(at.y) + ", expected " +
                            args[1] + "'s point " + number(want.x) + " " + number(want.y) + " (within one walk cell, " +
                            number(cellW) + " x " + number(cellH) + ")");
    return Status::Ok();
}

Status verbAssertFacing(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "assert facing");
    if (!e) return e.status();
    // Tested before the lookups, so a misspelt facing gives its own message and not one about a
    // character facing the wrong way.
    if (args[1] != "FRONT" && args[1] != "BACK" && args[1] != "LEFT" && args[1] != "RIGHT")
        return Status::Fail("the facing is FRONT, BACK, LEFT or RIGHT, not '" + args[1] + "'");
    auto obj = ctx.driver.find(args[0]);
    if (!obj) return obj.status();
    const platform::Clip* clip = obj.value()->asClip();
    if (!clip) return Status::Fail(inQuotes(args[0]) + " is not a clip");
    // The character's record is looked up by the clip's instance name, not by the path the script
    // gave, so a longer dotted path works too.
    const engine::MovieCharacter* character = e.value()->FindMovieCharacter(clip->name());
    if (!character) return Status::Fail(inQuotes(args[0]) + " is no character");
    // Reads the facing from the clip as it is shown. There may be none, and the message then gives
    // the frame label for a hint.
    auto is = engine::ShownFacing(*clip, character);
    if (!is) return Status::Fail(inQuotes(args[0]) + " shows no facing (frame label '" + clip->currentLabel() + "')");
    if (*is != args[1]) return Status::Fail(inQuotes(args[0]) + " faces " + *is + ", expected " + args[1]);
    return Status::Ok();
}

// The text of the speech or caption popup shown, or none.
std::optional<std::string> popupText(engine::Engine& e) {
    // The first shown popup that has a text field gives the answer. One that is shown without the
    // field is passed over, and the next name is tried.
    for (const char* name : {"mcPopUp", "mcPopUp2", "mcPopUp3"}) {
        engine::DisplayPtr popup = rootChild(e, name);
        if (!shown(popup)) continue;
        engine::DisplayPtr field = engine::ChildNamed(popup, "txtPopUp");
        if (field && field->asText()) return field->asText()->text();
    }
    return std::nullopt;
}

Status verbAssertPopup(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "assert popup");
    if (!e) return e.status();
    auto is = popupText(*e.value());
    // "none" is a keyword here, not a text to compare. A popup shown with an empty text still
    // counts as shown and fails it.
    if (args[0] == "none") {
        if (is) return Status::Fail("the popup shows " + inQuotes(*is) + ", expected none");
        return Status::Ok();
    }
    if (!is) return Status::Fail("no popup is shown, expected " + inQuotes(args[0]));
    if (*is != args[0]) return Status::Fail("the popup shows " + inQuotes(*is) + ", expected " + inQuotes(args[0]));
    return Status::Ok();
}

Status verbAssertFile(ScriptContext& ctx, const ScriptArgs& args) {
    // Only files of the storage folder, under the rules of the game's own storage paths.
    if (Status inside = platform::checkStoragePath(args[0]); !inside) return Status::Fail("assert file: " + inside.reason());
    const std::filesystem::path path = ctx.driver.storageFolder() / args[0];
    std::error_code ec;
    // The error code form does not throw. A path that cannot be looked at gives false and so
    // counts as absent, and so does a folder, which is no regular file.
    const bool exists = std::filesystem::is_regular_file(path, ec);
    const std::string& how = args[1];
    if (how == "exists" || how == "absent") {
        if (args.size() != 2) return Status::Fail("usage: assert file PATH exists|absent|contains \"text\"");
        // One comparison serves both words. A file that is there gives true against false for
        // "absent", and so fails; for "exists" both sides are true.
        if (exists != (how == "exists"))
            return Status::Fail("the file " + args[0] + (exists ? " exists" : " is absent") + ", expected it " +
                                (how == "exists" ? "to exist" : "to be absent"));
        return Status::Ok();
    }
    if (how != "contains" || args.size() != 3) return Status::Fail("usage: assert file PATH exists|absent|contains \"text\"");
    if (!exists) return Status::Fail("the file " + args[0] + " is absent, expected it to contain " + inQuotes(args[2]));
    // Binary mode keeps the line endings as they are in the file, so the search sees the same
    // bytes on every platform.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find(args[2]) == std::string::npos)
        return Status::Fail("the file " + args[0] + " does not contain " + inQuotes(args[2]));
    return Status::Ok();
}

Status verbAssertTrace(ScriptContext& ctx, const ScriptArgs& args) {
    if (args[0] != "contains") return Status::Fail("usage: assert trace contains \"text\"");
    // Looks through the whole trace, not just what came after the last check, so a line from an
    // earlier step also satisfies it. Lines are searched one by one, so a text that runs over two
    // of them is not found.
    for (const std::string& line : ctx.driver.traceLines())
        if (line.find(args[1]) != std::string::npos) return Status::Ok();
    return Status::Fail("no traced line contains " + inQuotes(args[1]));
}

Status verbAssertClipboard(ScriptContext& ctx, const ScriptArgs& args) {
    platform::Clipboard* clipboard = ctx.driver.services().clipboard.get();
    // Without a clipboard service the text is taken as empty.
    const std::string is = clipboard ? clipboard->text() : "";
    if (is != args[0]) return Status::Fail("the clipboard holds " + inQuotes(is) + ", expected " + inQuotes(args[0]));
    return Status::Ok();
}

Status verbAssertLinkOpened(ScriptContext& ctx, const ScriptArgs& args) {
    platform::RecordingLinkOpener* links = ctx.driver.services().recordingLinks();
    if (!links) return Status::Fail("assert link-opened: the links are not recorded");
    const auto& opened = links->opened();
    // The link may have been opened at any time in the run, but the whole address must match; a
    // part of it is not enough.
    if (std::find(opened.begin(), opened.end(), args[0]) != opened.end()) return Status::Ok();
    std::string all;
    for (const std::string& url : opened) all += (all.empty() ? "" : ", ") + url;
    return Status::Fail("no link " + args[0] + " was opened (opened: " + (all.empty() ? "none" : all) + ")");
}

Status verbAssertVariable(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "assert variable");
    if (!e) return e.status();
    auto is = e.value()->GetVariable(args[0]);
    // "none": the variable is not set, or has been deleted.
    if (args[1] == "none") {
        if (is) return Status::Fail("the variable '" + args[0] + "' is " + inQuotes(*is) + ", expected none");
        return Status::Ok();
    }
    if (!is) return Status::Fail("no variable '" + args[0] + "' is set, expected " + inQuotes(args[1]));
    // Values are compared by sameValue, not by plain text equality as labels and popups are.
    if (!sameValue(*is, args[1]))
        return Status::Fail("the variable '" + args[0] + "' is " + inQuotes(*is) + ", expected " + inQuotes(args[1]));
    return Status::Ok();
}

// The music the game plays: the last one a room or a task started, "none" once it is stopped.
Status verbAssertMusic(ScriptContext& ctx, const ScriptArgs& args) {
    auto e = engineOf(ctx, "assert music");
    if (!e) return e.status();
    const engine::Engine& engine = *e.value();
    // The sound's name alone does not prove that it plays, so the flag has to be set as well. Both
    // a cleared flag and an empty name read as "none", which lets the one comparison below cover
    // that word too.
    const std::string is = engine.PlayingSceneMusic && !engine.PrevAmbSound.empty() ? engine.PrevAmbSound : "none";
    if (is != args[0]) return Status::Fail("the music is " + inQuotes(is) + ", expected " + inQuotes(args[0]));
    return Status::Ok();
}

}  // namespace

// The two numbers in each entry are the fewest and the most arguments, with -1 for no upper limit.
// The functions index their arguments on the strength of the lower one, so it must not be reduced
// without adding a size check there. A check meant for "wait until" needs a name of exactly two
// words that starts with "assert".
void addPlayVerbs(VerbTable& t) {
    t.add("wait idle", {"wait idle [MAX]", 0, 1, verbWaitIdle});
    t.add("wait until", {"wait until CHECK [within N]", 1, -1, verbWaitUntil});
    t.add("choose", {"choose N", 1, 1, verbChoose});
    t.add("answer", {"answer N", 1, 1, verbAnswer});
    t.add("close", {"close", 0, 0, verbClose});
    t.add("set flag", {"set flag NAME", 1, 1, verbSetFlag});
    t.add("clear flag", {"clear flag NAME", 1, 1, verbClearFlag});
    t.add("key down", {"key down NAME", 1, 1, verbKeyDown});
    t.add("key up", {"key up NAME", 1, 1, verbKeyUp});
    t.add("tap terrain", {"tap terrain inside ZONE | outside ZONE [ZONE ...]", 2, -1, verbTapTerrain});
    t.add("assert inventory", {"assert inventory has ITEM [count N] | lacks ITEM | order ITEM ...", 2, -1, verbAssertInventory});
    t.add("assert label", {"assert label ITEM \"text\"", 2, 2, verbAssertLabel});
    t.add("assert at", {"assert at CHARACTER PATH", 2, 2, verbAssertAt});
    t.add("assert facing", {"assert facing CHARACTER FRONT|BACK|LEFT|RIGHT", 2, 2, verbAssertFacing});
    t.add("assert popup", {"assert popup \"text\"|none", 1, 1, verbAssertPopup});
    t.add("assert file", {"assert file PATH exists|absent|contains \"text\"", 2, 3, verbAssertFile});
    t.add("assert trace", {"assert trace contains \"text\"", 2, 2, verbAssertTrace});
    t.add("assert clipboard", {"assert clipboard \"text\"", 1, 1, verbAssertClipboard});
    t.add("assert link-opened", {"assert link-opened URL", 1, 1, verbAssertLinkOpened});
    t.add("assert variable", {"assert variable NAME VALUE|none", 2, 2, verbAssertVariable});
    t.add("assert music", {"assert music SOUND|none", 1, 1, verbAssertMusic});
}

}  // namespace frontends
