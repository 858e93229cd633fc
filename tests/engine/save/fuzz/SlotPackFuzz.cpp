// Fuzzes the pack reader and the inflater: any pack text splits without harm, and every slot file
// packed (whatever its text) reads back as it was, beside a clean neighbour.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/save/FileLayer.h"
#include "engine/save/SlotPack.h"

namespace {

void Require(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);

    engine::SlotPack read;
    read.SetBuffer(input);
    read.Split();
    Require(read.Names().size() == read.Texts().size());
    for (const std::string& name : read.Names()) (void)read.Find(name);
    (void)engine::InflateZlib(input, 1u << 20);

    // A NUL cuts the input into a name and a text.
    std::size_t cut = input.find('\0');
    std::string name = cut == std::string::npos ? "A.txt" : input.substr(0, cut);
    std::string text = cut == std::string::npos ? input : input.substr(cut + 1);
    engine::SlotPack written;
    if (!written.Append(name, text).ok()) return 0;
    Require(written.Append("Clean.txt", "clean").ok());
    engine::SlotPack back;
    back.SetBuffer(written.FinishedText());
    back.Split();
    Require(back.Find(name) == text);
    if (name != "Clean.txt") Require(back.Find("Clean.txt") == "clean");
    return 0;
}
