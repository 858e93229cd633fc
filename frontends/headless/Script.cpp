/*
 * Turns script text into calls on the headless driver. runFile loads a whole file for runText,
 * which hands each line to runLine; that splits the line into words, finds the verb in the table,
 * checks the argument count and calls the verb's function. A verb answers with a Status, and the
 * first failure ends the script with the file name and line number put before its reason. The verb
 * functions index their arguments without checking the size, so the limits registered in
 * standardVerbs must agree with what each function reads.
 */
#include "frontends/headless/Script.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/model/Engine.h"
#include "engine/model/Friend.h"
#include "engine/model/MovieCharacter.h"
#include "engine/model/Scene.h"
#include "frontends/headless/StageQuery.h"
#include "platform/text/NumberText.h"

namespace frontends {

using platform::Result;
using platform::Status;

// ---- table ------------------------------------------------------------------------------------

void VerbTable::add(const std::string& name, ScriptVerb verb) { verbs_[name] = std::move(verb); }

// Joins the first two words with one blank and looks that up before the first word alone, so a
// longer name wins over a shorter one. The pointer refers to the table's own entry: it is valid
// while the table lives, and a later add under the same name changes what it points to.
const ScriptVerb* VerbTable::match(const ScriptArgs& words, std::size_t* nameWords) const {
    *nameWords = 0;
    if (words.empty()) return nullptr;
    if (words.size() >= 2) {
        if (auto it = verbs_.find(words[0] + " " + words[1]); it != verbs_.end()) {
            *nameWords = 2;
            return &it->second;
        }
    }
    if (auto it = verbs_.find(words[0]); it != verbs_.end()) {
        *nameWords = 1;
        return &it->second;
    }
    return nullptr;
}

// The names come out sorted, because the map keeps its keys in order; the list of known verbs in
// runLine's message relies on that for a stable text.
std::vector<std::string> VerbTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, _] : verbs_) out.push_back(name);
    return out;
}

// ---- argument helpers -------------------------------------------------------------------------

namespace {

// The whole text has to be consumed, so "12" counts as a number while "12px" and the empty string
// count as text.
bool looksNumeric(const std::string& s) {
    double v = 0;
    auto [end, ec] = platform::ReadDouble(s.data(), s.data() + s.size(), v);
    return !s.empty() && ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

// from_chars skips no blanks and takes no plus sign, so " 5" and "+5" fail. "3.5" fails because
// reading stops at the dot, "-1" is read but refused by the range check, and a value too large for
// int comes back as an error code.
Result<int> parseCount(const std::string& text, const std::string& what) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0)
        return Result<int>::Fail(what + " must be a whole number of at least 0, not '" + text + "'");
    return v;
}

// Only the exact lower-case words are taken; "True" and "1" are failures, not false.
Result<bool> parseBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return Result<bool>::Fail("expected true or false, not '" + text + "'");
}

bool sameValue(const std::string& actual, const std::string& expected) {
    // The tolerance grows with the expected value but never falls below 1e-6: expecting 2000
    // allows a difference of 0.002, expecting 0.5 allows 0.000001. If either side is not a number,
    // both are compared as text.
    if (looksNumeric(actual) && looksNumeric(expected))
        return std::abs(std::stod(actual) - std::stod(expected)) <= 1e-6 * std::max(1.0, std::abs(std::stod(expected)));
    return actual == expected;
}

namespace {

// Stricter than looksNumeric: infinities and NaN are refused as well, so coordinates passed on to
// the driver are finite.
Result<double> parseNumber(const std::string& text, const std::string& what) {
    double v = 0;
    auto [end, ec] = platform::ReadDouble(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
        return Result<double>::Fail(what + " must be a number, not '" + text + "'");
    return v;
}

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

// ---- verbs ------------------------------------------------------------------------------------

Status verbFrames(ScriptContext& ctx, const ScriptArgs& args) {
    // Zero passes parseCount, so "frames 0" is accepted and simply asks the driver for no frames.
    auto n = parseCount(args[0], "the frame count");
    if (!n) return n.status();
    ctx.driver.runFrames(n.value());
    return Status::Ok();
}

// A verb of one place: a path (or item id), or a stage point X Y.
template <class OnObject, class AtPoint>
Status atPlace(const ScriptArgs& args, OnObject onObject, AtPoint atPoint) {
    // A single word is taken as a name even when it looks like a number, so "tap 5" looks for an
    // object called 5. Two words must both be numbers. The caller's verb has to be registered with
    // one to two arguments, since nothing here guards against an empty list.
    if (args.size() == 1) return onObject(args[0]);
    auto x = parseNumber(args[0], "X");
    if (!x) return x.status();
    auto y = parseNumber(args[1], "Y");
    if (!y) return y.status();
    return atPoint(x.value(), y.value());
}

Status verbTap(ScriptContext& ctx, const ScriptArgs& args) {
    return atPlace(
        args, [&](const std::string& path) { return ctx.driver.tapObject(path); },
        [&](double x, double y) { return ctx.driver.tapAt(x, y); });
}

Status verbHover(ScriptContext& ctx, const ScriptArgs& args) {
    return atPlace(
        args, [&](const std::string& path) { return ctx.driver.hoverObject(path); },
        [&](double x, double y) { return ctx.driver.hoverAt(x, y); });
}


Status verbUse(ScriptContext& ctx, const ScriptArgs& args) {
    // The word "on" arrives as an ordinary argument: "use key on door" gives key, on, door, so the
    // target is the third word and the middle one is only checked.
    if (args[1] != "on") return Status::Fail("use ITEM_ID on TARGET_ID: expected 'on', found " + inQuotes(args[1]));
    return ctx.driver.useItemOn(args[0], args[2]);
}

Status verbGive(ScriptContext& ctx, const ScriptArgs& args) { return ctx.driver.giveItem(args[0]); }

Status verbKey(ScriptContext& ctx, const ScriptArgs& args) { return ctx.driver.pressKey(args[0]); }

Status verbActivate(ScriptContext& ctx, const ScriptArgs&) {
    ctx.driver.activate();
    return Status::Ok();
}

Status verbDeactivate(ScriptContext& ctx, const ScriptArgs&) {
    ctx.driver.deactivate();
    return Status::Ok();
}

Status verbDump(ScriptContext& ctx, const ScriptArgs& args) {
    std::string text = jsonText(ctx.driver.dump(), 2) + "\n";
    if (args.empty()) {
        ctx.out << text;
        return Status::Ok();
    }
    // An existing file is emptied first, so a dump replaces an earlier one instead of being
    // appended to it.
    std::ofstream file(args[0], std::ios::trunc);
    if (!file) return Status::Fail("cannot open " + args[0] + " for writing");
    file << text;
    return file ? Status::Ok() : Status::Fail("cannot write " + args[0]);
}

// Asks the object alone and does not look at its parents, unlike findTapPoint, which walks up
// through them. An object in a hidden parent can therefore pass this check and still be refused by
// a tap search.
Status verbAssertVisible(ScriptContext& ctx, const ScriptArgs& args) {
    auto obj = ctx.driver.find(args[0]);
    if (!obj) return obj.status();
    auto want = parseBool(args[1]);
    if (!want) return want.status();
    bool is = obj.value()->visible();
    if (is != want.value())
        return Status::Fail(inQuotes(args[0]) + " is " + (is ? "visible" : "hidden") + ", expected " +
                            (want.value() ? "visible" : "hidden"));
    return Status::Ok();
}

// A numeric second word is compared with the frame number, any other with the label. A label that
// reads as a number therefore cannot be asked for by name, and "2.5" fails in parseCount because
// it is numeric but not whole.
Status verbAssertFrame(ScriptContext& ctx, const ScriptArgs& args) {
    auto obj = ctx.driver.find(args[0]);
    if (!obj) return obj.status();
    const platform::Clip* clip = obj.value()->asClip();
    if (!clip) return Status::Fail(inQuotes(args[0]) + " is a " + kindName(obj.value()->kind()) + ", not a clip");
    std::string label = clip->currentLabel();
    // Prepared once for both failure messages, as in "frame 12 (label 'open')"; the label part is
    // dropped when the clip reports none.
    std::string at = "frame " + std::to_string(clip->currentFrame()) + (label.empty() ? "" : " (label '" + label + "')");
    if (looksNumeric(args[1])) {
        auto n = parseCount(args[1], "the frame");
        if (!n) return n.status();
        if (clip->currentFrame() != n.value())
            return Status::Fail(inQuotes(args[0]) + " is on " + at + ", expected frame " + args[1]);
        return Status::Ok();
    }
    // Frame 0 stands for a label the clip does not have. Testing it first tells a misspelt label
    // apart from a clip that is merely on another frame.
    if (clip->frameOfLabel(args[1]) == 0)
        return Status::Fail(inQuotes(args[0]) + " has no label '" + args[1] + "'");
    if (label != args[1]) return Status::Fail(inQuotes(args[0]) + " is on " + at + ", expected label '" + args[1] + "'");
    return Status::Ok();
}

Status verbAssertProperty(ScriptContext& ctx, const ScriptArgs& args) {
    auto obj = ctx.driver.find(args[0]);
    if (!obj) return obj.status();
    auto actual = readProperty(*obj.value(), args[1]);
    if (!actual) return actual.status();
    // readProperty returns text for every kind of property, and sameValue turns it back into
    // numbers where both sides allow it, so "10.0" in a script matches a property read as "10".
    if (!sameValue(actual.value(), args[2]))
        return Status::Fail(args[1] + " of " + inQuotes(args[0]) + " is " + inQuotes(actual.value()) + ", expected " +
                            inQuotes(args[2]));
    return Status::Ok();
}

Status verbAssertAbove(ScriptContext& ctx, const ScriptArgs& args) {
    auto over = ctx.driver.find(args[0]);
    if (!over) return over.status();
    auto under = ctx.driver.find(args[1]);
    if (!under) return under.status();
    auto is = drawnOver(*over.value(), *under.value());
    // drawnOver fails when the order has no meaning, such as one object holding the other. That
    // reason is passed on here instead of being reported as "drawn under".
    if (!is) return is.status();
    if (!is.value()) return Status::Fail(inQuotes(args[0]) + " is drawn under " + inQuotes(args[1]) + ", expected over it");
    return Status::Ok();
}

Status verbScreenshot(ScriptContext& ctx, const ScriptArgs& args) { return ctx.driver.screenshot(args[0]); }

Status verbAssertFlag(ScriptContext& ctx, const ScriptArgs& args) {
    GameSession* game = ctx.driver.game();
    // Without a game session there are no flags to ask about, so the check fails even when the
    // script expects false.
    if (!game) return Status::Fail("assert flag " + args[0] + ": no game runs (started with --demo)");
    auto want = parseBool(args[1]);
    if (!want) return want.status();
    bool is = game->engine().HasFlag(args[0]);
    if (is != want.value())
        return Status::Fail("flag " + inQuotes(args[0]) + " is " + (is ? "raised" : "not raised") + ", expected " +
                            (want.value() ? "raised" : "not raised"));
    return Status::Ok();
}

// The sequence the engine will run next when a delay ends ("none" when nothing waits).
Status verbAssertQueued(ScriptContext& ctx, const ScriptArgs& args) {
    GameSession* game = ctx.driver.game();
    if (!game) return Status::Fail("assert queued " + args[0] + ": no game runs (started with --demo)");
    const engine::Friend* queued = game->engine().FriendToLunch;
    std::string is = queued ? queued->Name : "none";
    if (is != args[0]) return Status::Fail("the queued sequence is " + inQuotes(is) + ", expected " + inQuotes(args[0]));
    return Status::Ok();
}

// The scene a character's record says it is in ("none" when it is in no scene yet).
Status verbAssertScene(ScriptContext& ctx, const ScriptArgs& args) {
    GameSession* game = ctx.driver.game();
    if (!game) return Status::Fail("assert scene " + args[0] + ": no game runs (started with --demo)");
    const engine::MovieCharacter* character = game->engine().FindMovieCharacter(args[0]);
    // An unknown character is a failure of its own, so expecting "none" succeeds only for a
    // character that exists and has no scene.
    if (!character) return Status::Fail("no character is named " + inQuotes(args[0]));
    std::string is = character->CurrentScene ? character->CurrentScene->Name : "none";
    if (is != args[1])
        return Status::Fail("the character " + inQuotes(args[0]) + " is in scene " + inQuotes(is) + ", expected " +
                            inQuotes(args[1]));
    return Status::Ok();
}

}  // namespace

// The two numbers in each entry are the fewest and the most words allowed after the verb's name.
// runLine enforces them before the call, which is what lets the verb functions index args
// directly; change them together with the function.
VerbTable standardVerbs() {
    VerbTable t;
    t.add("frames", {"frames N", 1, 1, verbFrames});
    t.add("tap", {"tap X Y | tap NAME", 1, 2, verbTap});
    t.add("hover", {"hover X Y | hover NAME", 1, 2, verbHover});
    t.add("use", {"use ITEM_ID on TARGET_ID", 3, 3, verbUse});
    t.add("give", {"give ITEM_ID", 1, 1, verbGive});
    t.add("key", {"key NAME", 1, 1, verbKey});
    t.add("activate", {"activate", 0, 0, verbActivate});
    t.add("deactivate", {"deactivate", 0, 0, verbDeactivate});
    t.add("dump", {"dump [FILE]", 0, 1, verbDump});
    t.add("assert visible", {"assert visible PATH true|false", 2, 2, verbAssertVisible});
    t.add("assert frame", {"assert frame PATH N|LABEL", 2, 2, verbAssertFrame});
    t.add("assert property", {"assert property PATH NAME VALUE", 3, 3, verbAssertProperty});
    t.add("assert above", {"assert above PATH OTHER", 2, 2, verbAssertAbove});
    t.add("assert flag", {"assert flag NAME true|false", 2, 2, verbAssertFlag});
    t.add("assert queued", {"assert queued SEQUENCE|none", 1, 1, verbAssertQueued});
    t.add("assert scene", {"assert scene CHARACTER SCENE_ID|none", 2, 2, verbAssertScene});
    t.add("screenshot", {"screenshot FILE.png", 1, 1, verbScreenshot});
    // Added last, so a play verb registered under one of the names above would replace that entry.
    addPlayVerbs(t);
    return t;
}

// ---- lines ------------------------------------------------------------------------------------

Result<ScriptArgs> splitScriptLine(const std::string& line) {
    ScriptArgs words;
    std::size_t i = 0, n = line.size();
    // A carriage return counts as a blank, so a script with Windows line ends, which runFile reads
    // in binary mode, gives the same words as one without.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (i < n) {
        while (i < n && blank(line[i])) ++i;
        // A '#' inside a word is kept: "a#b" is one word, while "a #b" gives only "a".
        if (i >= n || line[i] == '#') break;
        std::string word;
        // A quote opens a quoted word only at the word's start; in the middle of a bare word it is
        // an ordinary character. An empty pair of quotes still yields a word, which counts as an
        // argument.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash is special only before a quote or another backslash. Anywhere else
                // it stays in the word, so "C:\dir" in quotes keeps it.
                if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) c = line[i++];
                word += c;
            }
            if (!closed) return Result<ScriptArgs>::Fail("unclosed quote");
            // Text glued to the closing quote is refused; otherwise "red"key would quietly become
            // two arguments.
            if (i < n && !blank(line[i])) return Result<ScriptArgs>::Fail("a quoted word must be followed by a blank");
        } else {
            while (i < n && !blank(line[i])) word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The driver and the stream are held by reference and must outlive the runner; the verb table is
// the runner's own.
ScriptRunner::ScriptRunner(HeadlessDriver& driver, std::ostream& out, VerbTable verbs)
    : driver_(driver), out_(out), verbs_(std::move(verbs)) {}

Status ScriptRunner::runFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Status::Fail(path + ": cannot open the script");
    std::stringstream text;
    // An empty file puts this stream into a failed state because nothing was copied, but str()
    // still gives an empty text, so the script succeeds without running a line.
    text << file.rdbuf();
    return runText(text.str(), path);
}

Status ScriptRunner::runText(const std::string& text, const std::string& fileName) {
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        Status s = runLine(line);
        // The failure is returned before the exit request is looked at, so a line that fails and
        // also makes the game leave still fails the script. Blank and comment lines are counted
        // too, which keeps the number equal to the line in the file.
        if (!s) return Status::Fail(fileName + ":" + std::to_string(number) + ": " + s.reason());
        // The game has left: the run ends with it, as a player's session does.
        if (driver_.services().app.exitRequested()) break;
    }
    return Status::Ok();
}

Status ScriptRunner::runLine(const std::string& line) {
    auto words = splitScriptLine(line);
    if (!words) return words.status();
    // A blank line or one holding only a comment has no words and succeeds.
    if (words->empty()) return Status::Ok();
    std::size_t nameWords = 0;
    const ScriptVerb* verb = verbs_.match(words.value(), &nameWords);
    if (!verb) {
        std::string known;
        for (const auto& name : verbs_.names()) known += (known.empty() ? "" : ", ") + name;
        // "assert smell" names the pair, so the message says which check is unknown.
        std::string asked = words.value()[0];
        bool family = false;
        // rfind with position 0 matches only at the start, so this asks whether some two-word name
        // begins with the unknown word and a blank.
        for (const auto& name : verbs_.names()) family = family || name.rfind(asked + " ", 0) == 0;
        if (family && words->size() >= 2) asked += " " + words.value()[1];
        return Status::Fail("unknown verb '" + asked + "' (known: " + known + ")");
    }
    // Drops the words the name took: "assert visible door true" matches two of them and leaves
    // door and true.
    ScriptArgs args(words->begin() + static_cast<std::ptrdiff_t>(nameWords), words->end());
    int count = static_cast<int>(args.size());
    // A negative maximum means no upper limit, so only the minimum is checked then.
    if (count < verb->minArgs || (verb->maxArgs >= 0 && count > verb->maxArgs))
        return Status::Fail("usage: " + verb->usage);
    // The context is built anew for each line and lives only for this call, so a verb must not
    // keep a reference to it. It points at this runner's table, so verbs added by the caller are
    // found through it too.
    ScriptContext ctx{driver_, out_, &verbs_};
    return verb->run(ctx, args);
}

}  // namespace frontends
