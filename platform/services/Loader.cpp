/*
 * Splits Name=Value arguments into a map and looks texts up by name; the first malformed argument
 * fails the whole parse.
 */
#include "platform/services/Loader.h"

namespace platform {

Result<LoaderParameters> LoaderParameters::fromArguments(const std::vector<std::string>& args) {
    LoaderParameters params;
    for (const std::string& arg : args) {
        auto eq = arg.find('=');
        if (eq == std::string::npos || eq == 0)
            return Result<LoaderParameters>::Fail("loader parameter \"" + arg + "\" is not of the form Name=Value");
        // The first '=' splits, so "A=b=c" gives A the text "b=c", "A=" gives an empty text, and a
        // repeated name keeps its last value.
        params.set(arg.substr(0, eq), arg.substr(eq + 1));
    }
    return params;
}

std::optional<std::string> LoaderParameters::get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

}  // namespace platform
