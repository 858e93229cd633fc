/*
 * Builds the text of a bug report from the engine's state and turns such a text back into a
 * readable one. BuildBugReportText joins log buffers, state dumps and the mouse and flow sections
 * into a body, and sets it with its reversed digest between two markers. DecodeBugReport goes on
 * only when the digest matches, then walks the sections in the fixed order log, ACTIONS, VARS,
 * MOUSE, FLOWS. Log and flow lines pass through ExpandTraceLine, which replaces ids with names
 * from the engine it is given. Both sides rely on CR LF and the same marker strings, so they must
 * change together.
 */
#include "shell/BugReport.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/StateDump.h"
#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/Item.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "engine/model/Task.h"
#include "platform/text/Md5.h"

namespace shell {

namespace {

constexpr const char* CrLf = "\r\n";

std::string Line(const std::string& text) { return text + CrLf; }

// A ";"-list line when the list is not empty.
void ListLine(std::string& out, const char* key, const std::string& list) {
    if (!list.empty()) out += Line(std::string(key) + ";" + list);
}

// A group's lines, closed by "-" when it wrote anything.
void Group(std::string& out, const std::string& group) {
    if (group.empty()) return;
    out += group;
    out += Line("-");
}

// The lines of a text; a line end closes a line rather than opening an empty one.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines = engine::SplitText(text, CrLf);
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::optional<int> Whole(const std::string& text) {
    if (text.empty()) return std::nullopt;
    double value = engine::Value(text).ToNumber();
    // value == value is false only for NaN, which must not reach the casts. "7" gives 7, while
    // "0", "-2" and "2.5" give nothing, so a result is always a whole number from 1 up.
    if (!(value == value) || value < 1 || value != static_cast<int>(value)) return std::nullopt;
    return static_cast<int>(value);
}

// Every CR LF and every lone CR becomes CR LF; a lone LF stays.
std::string NormaliseLineEnds(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t n = 0; n < text.size(); ++n) {
        if (text[n] == '\r') {
            out += CrLf;
            if (n + 1 < text.size() && text[n + 1] == '\n') ++n;
        } else {
            out += text[n];
        }
    }
    return out;
}

}  // namespace

// Spaces, tabs, line ends and no-break spaces do not count, so a report keeps its digest when only
// its blanks or line ends change: "A B" and "AB" give the same result. Builder and decoder must
// skip the same bytes, which is why both call this.
std::string BodyDigest(const std::string& body) {
    std::string kept;
    kept.reserve(body.size());
    for (std::size_t n = 0; n < body.size(); ++n) {
        unsigned char c = static_cast<unsigned char>(body[n]);
        if (c == 10 || c == 13 || c == 9 || c == 32) continue;
        // The no-break space, in UTF-8.
        if (c == 0xC2 && n + 1 < body.size() && static_cast<unsigned char>(body[n + 1]) == 0xA0) {
            ++n;
            continue;
        }
        kept += body[n];
    }
    return platform::md5Hex(kept);
}

std::string MouseSection(const engine::Engine& e) {
    std::string out = Line("---MOUSE");
    if (!e.MouseStateCharacterMode) {
        out += Line("-") + Line("STANDARD") + Line("-");
        if (e.WalkBlocked) out += Line("WALK BLOCKED") + Line("-");
        // Each group gathers its lines in g and is written only if it has some. With
        // MenuSceneBlocked set, EnabledMenuItems "3;5" and no disabled items, this one gives
        // MENU_SCENE_BLOCKED, ENABLED_MENU_ITEMS;3;5 and "-". g is then cleared, or its lines
        // would come again in the next group.
        std::string g;
        if (e.MenuSceneBlocked) g += Line("MENU_SCENE_BLOCKED");
        ListLine(g, "ENABLED_MENU_ITEMS", e.EnabledMenuItems);
        ListLine(g, "DISABLED_MENU_ITEMS", e.DisabledMenuItems);
        Group(out, g);
        g.clear();
        if (e.InventoryBlocked) g += Line("MENU_INVENTORY_BLOCKED");
        ListLine(g, "DRAGGABLE_ITEMS", e.DraggableItems);
        ListLine(g, "NOT_DRAGGABLE_ITEMS", e.NotDraggableItems);
        Group(out, g);
        g.clear();
        if (e.SceneDragBlocked) g += Line("SCENE_DRAG_BLOCKED");
        ListLine(g, "ENABLED_SCENE_DRAG_ITEMS", e.EnabledSceneDragItems);
        ListLine(g, "DISABLED_SCENE_DRAG_ITEMS", e.DisabledSceneDragItems);
        Group(out, g);
        g.clear();
        if (e.InventoryDragBlocked) g += Line("MENU_INVENTORY_DRAG_BLOCKED");
        ListLine(g, "ENABLED_INVENTORY_DRAG_ITEMS", e.EnabledInventoryDragItems);
        ListLine(g, "DISABELD_INVENTORY_DRAG_ITEMS", e.DisabledInventoryDragItems);
        Group(out, g);
    } else {
        out += Line("---") + Line("MOUSE_BY_CHARACTER") + Line("---");
        for (int n = 1; n <= e.nWalkingCharacters; ++n) {
            const engine::MovieCharacter* c = e.WalkingMovieCharacters.Get(n);
            if (!c) continue;
            std::string lines;
            if (c->WalkBlocked) lines += Line("WALK_BLOCKED") + Line("-");
            std::string g;
            if (c->MenuSceneBlocked) g += Line("MENU_SCENE_BLOCKED");
            ListLine(g, "ENABLED_MENU_ITEMS", c->EnabledMenuItems);
            ListLine(g, "DISABLED_MENU_ITEMS", c->DisabledMenuItems);
            Group(lines, g);
            g.clear();
            if (c->InventoryBlocked) g += Line("INVENTORY_BLOCKED");
            ListLine(g, "ENABLED_INVENTORY_ITEMS", c->EnabledInventoryItems);
            ListLine(g, "DISABLED_INVENTORY_ITEMS", c->DisabledInventoryItems);
            Group(lines, g);
            g.clear();
            if (c->SceneDragBlocked) g += Line("SCENE_DRAG_BLOCKED");
            ListLine(g, "ENABLED_SCENE_DRAG_ITEMS", c->EnabledSceneDragItems);
            ListLine(g, "DISABELD_SCENE_DRAG_ITEMS", c->DisabledSceneDragItems);
            Group(lines, g);
            g.clear();
            if (c->InventoryDragBlocked) g += Line("INVENTORY_DRAG_BLOCKED");
            ListLine(g, "ENABLED_INVENTORY_DRAG_ITEMS", c->EnabledInventoryDragItems);
            ListLine(g, "DISABLED_INVENTORY_DRAG_ITEMS", c->DisabledInventoryDragItems);
            Group(lines, g);
            // A character with no block and no list is left out altogether, name included.
            if (lines.empty()) continue;
            out += Line(c->MovieName) + "-" + lines + Line("-");
        }
    }
    return out + Line("---MOUSE");
}

// NUM counts the flows gathered, the current one first and then the free ones, so empty slots in
// FreeFlows do not count. Flow 12 on item 4 becomes FL;12;4, a form that ExpandTraceLine reads
// back.
std::string FlowsSection(const engine::Engine& e) {
    std::vector<const engine::Friend*> running;
    if (e.curFlowFriend) running.push_back(e.curFlowFriend);
    for (int n = 1; n <= e.nFreeFlows; ++n)
        if (const engine::Friend* flow = e.FreeFlows.Get(n)) running.push_back(flow);
    std::string out = Line("---FLOWS") + Line("NUM;" + std::to_string(running.size())) + Line("-");
    for (const engine::Friend* flow : running) {
        std::string head = "FL;" + std::to_string(flow->Id);
        if (flow->TargetItem) head += ";" + std::to_string(flow->TargetItem->Id);
        out += Line(head);
        if (flow->FreeFlow) out += Line("FREE");
        out += Line("-");
        // A task is listed only once it has a start frame and is not done, and check-event tasks
        // are left out. State is written as its number.
        for (const engine::Task* task : flow->Tasks)
            if (task && task->StartFrame > 0 && task->State != engine::TaskState::Done &&
                task->Type != engine::TaskType::CheckEvent)
                out += Line("TK;" + std::to_string(task->Id) + ";" + std::to_string(static_cast<int>(task->State)) + ";" +
                            std::to_string(task->StartFrame));
        out += Line("-");
    }
    return out + Line("---FLOWS");
}

std::string BuildBugReportText(const engine::Engine& e, const BugReportSources& s) {
    // The two buffers are added as they are, so a CR LF follows each to keep the next part on a
    // line of its own. If a buffer already ends in one, this gives an empty line, which the
    // decoder skips in the log.
    std::string body = Line("CURRENT_RELEASE;" + s.ReleaseVersion) + Line("START_LOG_BUFFER") + Line(s.ApplicationId) +
                       s.TraceBuffer + CrLf + s.LogBuffer + CrLf + Line("END_LOG_BUFFER") + engine::DumpFlags(e) +
                       engine::DumpVariables(e) + MouseSection(e) + FlowsSection(e) + Line("-----") +
                       Line(std::string("TIMER_RUNNING=") + (e.TimerRunning ? "true" : "false"));
    std::string digest = BodyDigest(body);
    // The digest covers the body only, not the outer markers or itself; the decoder reverses it
    // again before comparing.
    std::reverse(digest.begin(), digest.end());
    return Line("GAME_DATA_START") + body + Line(digest) + Line("GAME_DATA_END");
}

// Takes a line apart as a three-character code and fields split at ";". "SF;12;4" has code "SF;"
// and fields "12" and "4", and becomes the prefix, the name of friend 12, "-->" and the name of
// item 4. A short line, an unknown code or an id without an entry comes back unchanged, so
// ordinary log text passes through.
std::string ExpandTraceLine(const engine::Engine& e, const std::string& line) {
    if (line.size() < 3) return line;
    const std::string code = line.substr(0, 3);
    std::vector<std::string> fields = engine::SplitText(line.substr(3), ";");
    auto field = [&fields](std::size_t n) { return n < fields.size() ? Whole(fields[n]) : std::nullopt; };
    auto sequence = [&]() -> std::optional<std::string> {
        std::optional<int> id = field(0);
        const engine::Friend* flow = id ? e.Friends.Get(*id) : nullptr;
        if (!flow) return std::nullopt;
        std::string text = flow->Name;
        // A missing or empty second field means a flow without an item. A second field that names
        // no item fails the whole line rather than giving half a text.
        if (fields.size() > 1 && !fields[1].empty()) {
            std::optional<int> itemId = field(1);
            const engine::Item* item = itemId ? e.Items.Get(*itemId) : nullptr;
            if (!item) return std::nullopt;
            text += "-->" + item->Name;
        }
        return text;
    };
    auto task = [&]() -> const engine::Task* {
        std::optional<int> id = field(0);
        return id ? e.Tasks.Get(*id) : nullptr;
    };
    auto withSequence = [&](const char* prefix) {
        std::optional<std::string> text = sequence();
        return text ? prefix + *text : line;
    };
    auto taskStart = [&](const char* prefix) {
        const engine::Task* t = task();
        return t ? prefix + t->ID + " Type: " + t->Type.Text() + " ... Subtype: " + t->SubType : line;
    };
    auto taskEnd = [&](const char* prefix) {
        const engine::Task* t = task();
        return t ? prefix + t->ID : line;
    };
    if (code == "SF;") return withSequence("%%%%%%%%%%%%%%%%%%%%%%%%%% Empezamos el flujo (friend): ");
    if (code == "FF;") return withSequence("%%%%%%%%%%%%%%%%%%%%%%%%%% TERMINO EL FLUJO: ");
    if (code == "SX;") return withSequence("========================== Empezamos el FREE Flow (Friend): ");
    if (code == "FX;") return withSequence("========================== TERMINO EL FREE FLOW: ");
    if (code == "FL;") return withSequence("FLOW=");
    if (code == "ST;") return taskStart("---Empezamos la tarea:  ");
    if (code == "SY;") return taskStart("(FF) ###### Empezamos la tarea:  ");
    // The escapes are the UTF-8 bytes of an accented o. The space after them ends the second
    // escape; a hex digit there would be read as part of it.
    if (code == "FT;") return taskEnd("---Termin\xC3\xB3 la tarea: ");
    if (code == "FY;") return taskEnd("(FF)###### Termin\xC3\xB3 la tarea: ");
    if (code == "TK;") {
        const engine::Task* t = task();
        // State and start frame are copied as text, so both must be present: "TK;7;2;150" gives
        // the ID of task 7, State: 2 and Startframe: 150.
        if (!t || fields.size() < 3) return line;
        return "TASK=" + t->ID + " State: " + fields[1] + " Startframe: " + fields[2];
    }
    if (code == "SD;") {
        std::optional<int> id = field(0);
        const engine::Scene* scene = id ? e.Scenes.Get(*id) : nullptr;
        return scene ? "SCENE-DOWN: " + scene->Name : line;
    }
    return line;
}

// The writer writes every line plain, so the decoder copies them as they are: there is no obscuring
// step to undo.
std::string DecodeBugReport(const engine::Engine& e, const std::string& clipboardText) {
    // The markers are searched with CR LF, so lone CRs must be turned first. A text whose line
    // ends are all lone LFs keeps them, fails the next search and gives ERROR.
    const std::string text = NormaliseLineEnds(clipboardText);
    const std::string startMarker = std::string("GAME_DATA_START") + CrLf;
    const std::size_t start = text.find(startMarker);
    if (start == std::string::npos) return "ERROR";
    const std::size_t inner = start + startMarker.size();
    const std::size_t end = text.find(std::string(CrLf) + "GAME_DATA_END", inner);
    if (end == std::string::npos) return "ERROR";
    // Between the markers: the body lines, then the reversed digest as the last line.
    const std::string between = text.substr(inner, end - inner);
    const std::size_t lastBreak = between.rfind(CrLf);
    // The body keeps its last CR LF, hence the + 2. Without a break the only line is taken as the
    // digest and the body is empty.
    const std::string body = lastBreak == std::string::npos ? "" : between.substr(0, lastBreak + 2);
    std::string digest = lastBreak == std::string::npos ? between : between.substr(lastBreak + 2);
    std::reverse(digest.begin(), digest.end());
    if (digest != BodyDigest(body)) return "ERROR";

    const std::string logStart = std::string("START_LOG_BUFFER") + CrLf;
    const std::size_t logAt = text.find(logStart, start);
    if (logAt == std::string::npos) return "ERROR";
    std::string out = text.substr(0, logAt) + Line("START_LOG_BUFFER");
    std::vector<std::string> lines = SplitLines(text.substr(logAt + logStart.size()));
    std::size_t n = 0;
    // Leaves n on the marker when found; the caller steps past it. Lines passed over on the way
    // are not copied, and a section that is missing or out of order runs n to the end, which gives
    // ERROR.
    auto expect = [&](const std::string& marker) {
        while (n < lines.size() && lines[n] != marker) ++n;
        return n < lines.size();
    };
    // The log lines.
    for (; n < lines.size() && lines[n] != "END_LOG_BUFFER"; ++n)
        if (!lines[n].empty()) out += Line(ExpandTraceLine(e, lines[n]));
    if (n == lines.size()) return "ERROR";
    out += Line("END_LOG_BUFFER");
    ++n;
    // ACTIONS and VARS, copied with their markers.
    for (const char* marker : {"---ACTIONS", "---VARS"}) {
        if (!expect(marker)) return "ERROR";
        out += Line(marker);
        // The opening and closing markers are the same string, so n must step off the first one
        // before the search for the second.
        for (++n; n < lines.size() && lines[n] != marker; ++n)
            if (!lines[n].empty()) out += Line(lines[n]);
        if (n == lines.size()) return "ERROR";
        out += Line(marker);
        ++n;
    }
    // MOUSE, empty lines included: the section's last line break gives an empty line before its
    // closing marker, and an empty line follows that.
    if (!expect("---MOUSE")) return "ERROR";
    out += Line("---MOUSE");
    for (++n; n < lines.size() && lines[n] != "---MOUSE"; ++n) out += Line(lines[n]);
    if (n == lines.size()) return "ERROR";
    out += Line("") + Line("---MOUSE") + Line("");
    ++n;
    // FLOWS, expanded, and the rest unchanged.
    if (!expect("---FLOWS")) return "ERROR";
    out += Line("---FLOWS");
    for (++n; n < lines.size() && lines[n] != "---FLOWS"; ++n)
        if (!lines[n].empty()) out += Line(ExpandTraceLine(e, lines[n]));
    if (n == lines.size()) return "ERROR";
    out += Line("---FLOWS");
    // The remainder is taken from the text and not from lines, so its empty lines survive. It
    // holds the timer line, the digest and whatever follows the end marker; that digest still
    // belongs to the body before expansion.
    const std::string afterFlows = text.substr(logAt + logStart.size());
    const std::string closing = std::string(CrLf) + "---FLOWS" + CrLf;
    // The rest starts after the second FLOWS marker.
    std::size_t first = afterFlows.find(std::string("---FLOWS") + CrLf);
    // The leading CR LF in closing keeps this search, which starts at the opening marker, from
    // matching that marker itself.
    std::size_t second = first == std::string::npos ? std::string::npos : afterFlows.find(closing, first);
    if (second == std::string::npos) return "ERROR";
    out += afterFlows.substr(second + closing.size());
    return out;
}

}  // namespace shell
