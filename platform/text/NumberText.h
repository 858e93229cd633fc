#pragma once

// Numbers as text, both builds: one text for a number wherever it is shown or saved, in the form
// the save writes (the shortest digits that read back, placed as JavaScript places them).

#include <charconv>
#include <cstddef>
#include <string>

namespace platform {

// Shortest decimal text that reads back as the same double, in plain form from 1e-6 up to below
// 1e21 and in exponent form ("1e+21", "1.5e-7") outside; NaN, Infinity and -Infinity as words; -0
// is written "0".
std::string ShortestNumberText(double number);
// The same text appended onto `out`.
void AppendShortestNumber(std::string& out, double number);
// The same text written at `at` when the number is whole (it then takes at most WholeNumberRoom
// characters), giving the end of what was written; null, with nothing written, for any other number.
inline constexpr std::size_t WholeNumberRoom = 24;
char* WholeNumberText(char* at, double number);

// std::from_chars for a double (which the page's C++ library lacks), the same on both builds.
std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

}  // namespace platform
