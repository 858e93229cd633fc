/*
 * Turns the reference forms a text value may hold into a value and, where a clip path is reached,
 * the clip itself. `ResolveReference` tests the forms in a fixed order and hands the text to a
 * helper for a variable, a composite or a root path. The two `SaveService` methods run that same
 * resolution and keep one half of the pair.
 */
#include "engine/save/ValueReferences.h"

#include <cstdio>
#include <exception>

#include "engine/model/Engine.h"
#include "engine/model/Item.h"
#include "platform/display/Clip.h"
#include "engine/save/SaveService.h"

namespace engine {

namespace {

const std::string kRootPrefix = "Main.Root.";

// The final dot belongs to the prefix, so "Main.Root" alone is not a path. A text shorter than the
// prefix compares unequal, which makes a length check needless.
bool IsRootPath(const std::string& text) { return text.compare(0, kRootPrefix.size(), kRootPrefix) == 0; }

// Reaches the clip a "Main.Root." text names; a failed path halts a test build when `haltOnFail`.
ResolvedReference FromRoot(Engine& e, const std::string& text, bool haltOnFail, const Value& onFail) {
    // `eval` starts at the root clip, so the prefix is cut first: "Main.Root.a.b" is evaluated as
    // "a.b".
    DisplayPtr object = e.eval(e.Root, text.substr(kRootPrefix.size()));
    if (object) return {Value(text), object};
    std::string reason = "the clip path " + text + " reaches nothing";
    e.TraceLog("VALUE " + reason);
    if (haltOnFail && e.IsTestBuild()) e.HaltEngine(reason);
    return {onFail, nullptr};
}

// A variable's value, evaluated from the root clip when it is itself a clip path.
ResolvedReference FromVariable(Engine& e, const std::string& name, Task* task, bool haltOnFail) {
    std::optional<std::string> value = e.GetVariable(name, task);
    if (!value) return {Value::Unset(), nullptr};
    if (IsRootPath(*value)) return FromRoot(e, *value, haltOnFail, Value::Unset());
    // The lookup goes one level deep: a variable holding "*x" or "<x>" gives that text unresolved.
    return {Value(*value), nullptr};
}

// Works as a stack: at each ">" the text after the nearest "<" is a variable name and is replaced
// by its value. With b = "1", "<a<b>>" first becomes "<a1", and the last ">" then reads the
// variable a1.
ResolvedReference ExpandComposite(Engine& e, const std::string& text, Task* task) {
    std::string stack;
    for (char c : text) {
        if (c != '>') {
            stack.push_back(c);
            continue;
        }
        std::string::size_type open = stack.rfind('<');
        // A ">" without an open "<" stays as plain text.
        if (open == std::string::npos) {
            stack.push_back(c);
            continue;
        }
        std::string name = stack.substr(open + 1);
        stack.erase(open);
        std::optional<std::string> value = e.GetVariable(name, task);
        if (!value) {
            std::string reason = "the reference <" + name + "> in \"" + text + "\" names no variable";
            e.TraceLog("VALUE " + reason);
            if (e.IsTestBuild()) e.HaltEngine(reason);
            // An unknown name drops the whole text, including parts already expanded, and gives an
            // empty text, whereas a lone "<name>" gives an unset value.
            return {Value(std::string()), nullptr};
        }
        // The value goes back on the stack, so it can form part of an enclosing name.
        stack += *value;
    }
    if (IsRootPath(stack)) return FromRoot(e, stack, true, Value::Unset());
    return {Value(stack), nullptr};
}

}  // namespace

ResolvedReference ResolveReference(Engine& e, const Value& value, Task* task, bool keepPlain) {
    if (!value.IsText()) return {value, nullptr};
    const std::string& text = value.Text();
    const bool hasOpen = text.find('<') != std::string::npos;
    const bool hasClose = text.find('>') != std::string::npos;
    // A single reference around the whole text is taken before the composite case, because a
    // missing variable must come back unset here and must not halt a test build.
    if (!text.empty() && text.front() == '<' && text.back() == '>' && text.find('<', 1) == std::string::npos &&
        text.size() >= 2)
        return FromVariable(e, text.substr(1, text.size() - 2), task, false);
    if ((!text.empty() && text.front() == '<') || (hasOpen && hasClose)) return ExpandComposite(e, text, task);
    // One stray bracket, as in "a>b", ends the resolution, so such a text is not looked up as a
    // variable name.
    if (hasOpen || hasClose) return {value, nullptr};
    if (text.size() > 1 && text.front() == '*') return FromVariable(e, text.substr(1), task, true);
    // A path that reaches nothing keeps its own text as the result, unlike the same path read out
    // of a variable, which gives an unset value.
    if (IsRootPath(text)) return FromRoot(e, text, true, value);
    if (keepPlain) return {value, nullptr};
    // Plain text counts as a variable name first and stands for itself when no such variable
    // exists.
    std::optional<std::string> named = e.GetVariable(text, task);
    return {named ? Value(*named) : value, nullptr};
}

Value SaveService::ResolveValue(const Value& value, Task* task, bool keepPlain) {
    if (!engine_) return value;
    return ResolveReference(*engine_, value, task, keepPlain).Result;
}

// A bare variable name gives no object even if the variable holds a clip path; "*name" or "<name>"
// is needed for that.
DisplayPtr SaveService::ResolveObject(const Value& value, Task* task) {
    if (!engine_) return nullptr;
    return ResolveReference(*engine_, value, task, false).Object;
}

}  // namespace engine
