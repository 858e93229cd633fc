#pragma once

#include <cstddef>

namespace engine {

// The save's and the load's tables of states (SaveMachine::States, LoadMachine::States): row n
// holds state n + 1, each state once.
template <typename Rows>
constexpr bool ListsStatesInOrder(const Rows& rows) {
    for (std::size_t n = 0; n < rows.size(); ++n)
        if (static_cast<std::size_t>(rows[n].State) != n + 1) return false;
    return true;
}

// A state's name in its machine's table; "" for a number outside it.
template <typename Rows, typename State>
constexpr const char* StateNameIn(const Rows& rows, State state) {
    const auto n = static_cast<std::size_t>(state);
    return n >= 1 && n <= rows.size() ? rows[n - 1].Name : "";
}

}  // namespace engine
