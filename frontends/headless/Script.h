#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "frontends/headless/HeadlessDriver.h"

namespace frontends {

using ScriptArgs = std::vector<std::string>;

// What a verb acts on: the driver, and where `dump` without a file writes.
struct ScriptContext {
    HeadlessDriver& driver;
    std::ostream& out;
    const class VerbTable* verbs = nullptr;  // the runner's, for verbs that run other verbs
};

// One script verb: its usage line and the number of words after the verb it takes.
struct ScriptVerb {
    std::string usage;  // e.g. "tap X Y | tap NAME"
    int minArgs = 0;
    int maxArgs = 0;  // -1: no limit
    std::function<platform::Status(ScriptContext&, const ScriptArgs&)> run;
};

// Verbs by name. A name may be two words ("assert visible"): a line is matched on its first two
// words before its first one, so families of checks share a leading word.
class VerbTable {
public:
    // A second verb under one name replaces the first.
    void add(const std::string& name, ScriptVerb verb);
    // The verb for a line's words and how many words its name took (0: none).
    const ScriptVerb* match(const ScriptArgs& words, std::size_t* nameWords) const;
    std::vector<std::string> names() const;
    const std::map<std::string, ScriptVerb>& verbs() const { return verbs_; }

private:
    std::map<std::string, ScriptVerb> verbs_;
};

// frames, tap, use, key, activate, deactivate, dump, assert visible|frame|property|flag|queued|scene, screenshot,
// and the play-test verbs of addPlayVerbs.
VerbTable standardVerbs();

// wait idle|until, choose, answer, close, set|clear flag, tap terrain, key down|up, and the checks of
// the inventory, labels, places, facings, popups, files, the trace, the clipboard, links and
// variables (PlayVerbs.cpp).
void addPlayVerbs(VerbTable& table);

// Argument readers the verbs share.
platform::Result<int> parseCount(const std::string& text, const std::string& what);
platform::Result<bool> parseBool(const std::string& text);
// Numbers compare by value (so "10" matches 10.0), everything else as text.
bool sameValue(const std::string& actual, const std::string& expected);

// Splits a script line into words: blanks separate, "double quotes" keep blanks (\" and \\ inside),
// and a '#' at the start of a word ends the line.
platform::Result<ScriptArgs> splitScriptLine(const std::string& line);

// Runs scripts line by line and stops at the first failure, reported as "file:line: reason".
class ScriptRunner {
public:
    ScriptRunner(HeadlessDriver& driver, std::ostream& out, VerbTable verbs = standardVerbs());

    platform::Status runFile(const std::string& path);
    platform::Status runText(const std::string& text, const std::string& fileName);
    // Runs one line; the failure carries only the reason (runText adds the place).
    platform::Status runLine(const std::string& line);

private:
    HeadlessDriver& driver_;
    std::ostream& out_;
    VerbTable verbs_;
};

}  // namespace frontends
