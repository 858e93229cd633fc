#pragma once

#include <set>
#include <string>
#include <vector>

namespace platform {

class ClipLibrary;

// One line per fault of the captions drawn in `symbols`:
// - a caption (a clip with a frame labelled with one of `languages`) without a frame for one of
//   them, or whose frame for it shows no text;
// - a text, of a caption or not, that does not fit its box (wider than a one-line box, taller than a
//   wrapped one), as the painter cuts it there;
// - a text drawn outside any caption, so in one language only, unless its symbol is listed in
//   `sameInEveryLanguage` (a language's own name, a figure).
// Empty texts are filled in by code and pass. Instances of other symbols are left to their own check.
std::vector<std::string> CheckCaptions(const ClipLibrary& library, const std::vector<std::string>& symbols,
                                       const std::vector<std::string>& languages,
                                       const std::set<std::string>& sameInEveryLanguage = {});

}  // namespace platform
