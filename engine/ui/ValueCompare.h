#pragma once

#include <optional>
#include <string>

#include "engine/model/Records.h"
#include "engine/model/Value.h"

namespace engine {

// Compares two values under an operator word: "=", "==", "!=", "<", ">", "<=", ">=". Each side
// that reads as a number is a number; two numbers compare as numbers, two texts by their 16-bit
// units, and a number against a text is only ever unequal. With `byLength` the left side is its
// text length. Any other operator gives nothing, which callers take as not true.
std::optional<bool> CompareValues(const Value& left, const std::string& op, const Value& right, bool byLength = false);

// Every occurrence of `find` replaced; an empty `find` puts the replacement between every two
// characters.
std::string ReplaceAll(const std::string& text, const std::string& find, const std::string& replacement);

// The number registry under the key a "|" b "|" c: appended only, so a key given twice keeps two
// entries and the first one answers. An unknown key gives -1.
void RegisterNumber(Engine& engine, const std::string& a, const std::string& b, const std::string& c, const Value& value);
double FindRegisteredNumber(const Engine& engine, const std::string& a, const std::string& b, const std::string& c);

// True when the clip has a frame label of exactly that name.
bool HasFrameLabel(const ClipPtr& clip, const std::string& label);

// The scene the walking character with that clip name is in, or null.
Scene* CharacterCurrentScene(const Engine& engine, const std::string& clipName);

void BlockMouse(Engine& engine);
void UnblockMouse(Engine& engine);

}  // namespace engine
