// Fuzzes the save value codec: any line decodes without harm, and every text and number written
// reads back as it was, at the top level, inside an array and as a clip variable.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/save/SaveCodec.h"

namespace {

// Saved ids pass through; there are no records and no clips.
class NoReferences : public engine::SaveReferences {
public:
    // With no record and no root clip to offer, input that names one takes the codec's path for a
    // target that is not found.
    std::optional<engine::RecordRef> RecordAt(char, int) const override { return std::nullopt; }
    engine::DisplayPtr RootClip() const override { return nullptr; }
};

// Aborts instead of using assert, which NDEBUG would remove; the fuzzer reports the abort as a
// crash.
void Require(bool holds) {
    if (!holds) std::abort();
}

void CheckText(const engine::SaveCodec& codec, const std::string& text, engine::TextPlace place) {
    const std::string line = codec.EncodeValue(text, "", engine::SaveCodec::TopSeparator, place);
    const engine::SaveValue back = codec.DecodeValue(line);
    // The type is checked as well as the content: a text such as 12 must come back as text, not as
    // a number.
    Require(back.Is<std::string>() && back.As<std::string>() == text);

    const std::string list = codec.EncodeValue(engine::SaveValue::Array({text, 1}), "",
                                               engine::SaveCodec::TopSeparator, place);
    const engine::SaveValue elements = codec.DecodeValue(list);
    Require(elements.Is<engine::SaveArray>());
    const auto& array = *elements.As<engine::SaveArray>();
    // The size of 2 shows that separators inside the text did not split it and that it did not
    // swallow the 1 after it.
    Require(array.size() == 2 && array[0].Is<std::string>() && array[0].As<std::string>() == text);

    const std::string escaped = engine::SaveCodec::EscapeText(text);
    // Escaped text must need no second escape, even by the rules for a clip variable.
    Require(!engine::SaveCodec::NeedsEscape(escaped, engine::TextPlace::ClipVariable));
    Require(engine::SaveCodec::UnescapeText(escaped) == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const NoReferences references;
    engine::SaveCodec codec(references);
    // Built from pointer and size because the input may contain zero bytes and has no terminator.
    const std::string input(reinterpret_cast<const char*>(data), size);

    // The results are dropped: arbitrary input has no expected value, so this only looks for
    // crashes in decoding and in encoding what came out.
    for (const char* separator : {"_%", "_&"}) {
        engine::SaveValue value = codec.DecodeValue(input, separator, engine::SaveValue::Array());
        codec.EncodeValue(value);
    }
    CheckText(codec, input, engine::TextPlace::Record);
    CheckText(codec, input, engine::TextPlace::ClipVariable);

    if (size >= sizeof(double)) {
        double number;
        // Copied because the input bytes need not be aligned for a double.
        std::memcpy(&number, data, sizeof number);
        const engine::SaveValue back = codec.DecodeValue(codec.EncodeValue(number));
        Require(back.Is<double>());
        const double read = back.As<double>();
        // NaN never equals itself, so it is tested apart. The comparison also takes 0.0 and -0.0
        // as equal, so the sign of a zero is not checked.
        Require(std::isnan(number) ? std::isnan(read) : (read == number));
    }
    return 0;
}
