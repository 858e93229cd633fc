#pragma once

#include <optional>
#include <string>

#include "engine/core/GameConfig.h"

namespace shell {

// The outside pages of a brand, built from the build's settings. An address the brand cannot give
// (no handle, no setting) is none: its buttons are hidden and nothing opens.
struct LinkRequest {
    const engine::MainConfig& Config;
    std::string TopLevelDomain;  // the brand's web domain
    std::string Language;        // the current language name
    std::string AppId;           // the installed application's id
};

// Letters, digits and "-_.~" stay; every other byte, a blank too, is percent-encoded ("%20").
std::string EncodePathPart(const std::string& text);
// Blanks become "+" and every other character outside letters, digits and "-_.~" is percent-encoded.
std::string EncodeQueryValue(const std::string& text);
// Every segment of the id that reads as a number (the empty one too) gets "A" in front; then the
// store's package prefix.
std::string StorePackageId(const std::string& prefix, const std::string& appId);
// The brand's handles on the social and the short-video service; none when the brand has none.
std::optional<std::string> SocialHandle(const engine::MainConfig& config);
std::optional<std::string> ShortVideoHandle(const std::string& brand);

std::optional<std::string> BrandHomeAddress(const LinkRequest& r);
std::optional<std::string> SocialPageAddress(const LinkRequest& r);
std::optional<std::string> ShortVideoAddress(const LinkRequest& r);
std::optional<std::string> PhotoPageAddress(const LinkRequest& r);
std::optional<std::string> StorePageAddress(const LinkRequest& r);
std::optional<std::string> MoreGamesAddress(const LinkRequest& r);
std::optional<std::string> PrivacyPolicyAddress(const LinkRequest& r);

}  // namespace shell
