// The brand's presentation on the main menu and every outside page the game opens.

#include "shell/Presentation.h"

#include <cctype>
#include <cstdio>

#include "engine/core/MainClass.h"
#include "engine/model/Engine.h"
#include "engine/ui/Settings.h"
#include "platform/display/Clip.h"
#include "platform/services/Services.h"
#include "shell/ShellService.h"

namespace shell {

namespace {

// Taking an unsigned char keeps bytes above 127 from reaching isalnum as negative values, which
// would be undefined behaviour.
bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'; }

std::string Percent(unsigned char c) {
    // Room for the percent sign, two hex digits and the closing zero. Encoding goes byte by byte,
    // so a UTF-8 é, bytes C3 A9, comes out as %C3%A9.
    char code[4];
    std::snprintf(code, sizeof code, "%%%02X", c);
    return code;
}

// Empty text counts as all digits; StorePackageId relies on that for empty segments.
bool AllDigits(const std::string& text) {
    for (unsigned char c : text)
        if (!std::isdigit(c)) return false;
    return true;
}

// Joins server name and domain; with either one empty there is no host, and so no address for the
// home page or the privacy policy.
std::optional<std::string> Host(const LinkRequest& r) {
    if (r.Config.GameServer.empty() || r.TopLevelDomain.empty()) return std::nullopt;
    return "www." + r.Config.GameServer + "." + r.TopLevelDomain;
}

std::string Code(const LinkRequest& r) { return engine::LanguageCode(r.Language); }

}  // namespace

std::string EncodePathPart(const std::string& text) {
    std::string out;
    for (unsigned char c : text) out += Unreserved(c) ? std::string(1, static_cast<char>(c)) : Percent(c);
    return out;
}

std::string EncodeQueryValue(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        // In a query a blank is a plus, and a real plus or ampersand is escaped so that it keeps
        // its own meaning: A&B C becomes A%26B+C.
        if (c == ' ')
            out += '+';
        else
            out += Unreserved(c) ? std::string(1, static_cast<char>(c)) : Percent(c);
    }
    return out;
}

// Splits at the dots and joins again: com.12.game becomes com.A12.game, a..b becomes a.A.b, and an
// empty id becomes A. The prefix goes in front with no dot added, so any dot between them has to
// come with the prefix.
std::string StorePackageId(const std::string& prefix, const std::string& appId) {
    std::string joined;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = appId.find('.', start);
        std::string segment = appId.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (AllDigits(segment)) segment = "A" + segment;
        // start is 0 only for the first segment, as every later one begins after a dot.
        joined += (start == 0 ? "" : ".") + segment;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return prefix + joined;
}

std::optional<std::string> SocialHandle(const engine::MainConfig& config) {
    const std::string& brand = config.GameServer;
    // Only this brand takes its handle from the settings, and has none while the setting is empty;
    // the others with a handle have it fixed here, and an unlisted brand has none.
    if (brand == "kelvory")
        return config.SocialPageId.empty() ? std::nullopt : std::optional<std::string>(config.SocialPageId);
    if (brand == "ashpine") return "ashpine";
    if (brand == "brightfen") return "brightfengames";
    return std::nullopt;
}

std::optional<std::string> ShortVideoHandle(const std::string& brand) {
    if (brand == "kelvory") return "kelvory";
    if (brand == "ashpine") return "ashpine_games";
    return std::nullopt;
}

std::optional<std::string> BrandHomeAddress(const LinkRequest& r) {
    std::optional<std::string> host = Host(r);
    if (!host) return std::nullopt;
    return "http://" + *host;
}

std::optional<std::string> SocialPageAddress(const LinkRequest& r) {
    std::optional<std::string> handle = SocialHandle(r.Config);
    if (!handle || r.Config.SocialHost.empty()) return std::nullopt;
    return "https://" + r.Config.SocialHost + "/" + EncodePathPart(*handle);
}

std::optional<std::string> ShortVideoAddress(const LinkRequest& r) {
    std::optional<std::string> handle = ShortVideoHandle(r.Config.GameServer);
    if (!handle || r.Config.ShortVideoHost.empty()) return std::nullopt;
    // The at sign stays outside the encoding, which would turn it into %40.
    return "https://" + r.Config.ShortVideoHost + "/@" + EncodePathPart(*handle);
}

std::optional<std::string> PhotoPageAddress(const LinkRequest& r) {
    if (r.Config.PhotoHandle.empty() || r.Config.PhotoHost.empty()) return std::nullopt;
    return "https://" + r.Config.PhotoHost + "/" + EncodePathPart(r.Config.PhotoHandle) + "/?hl=" + Code(r);
}

std::optional<std::string> StorePageAddress(const LinkRequest& r) {
    if (r.Config.StoreHost.empty()) return std::nullopt;
    return "https://" + r.Config.StoreHost + "/store/apps/details?id=" +
           EncodeQueryValue(StorePackageId(r.Config.StorePackagePrefix, r.AppId)) + "&hl=" + Code(r);
}

std::optional<std::string> MoreGamesAddress(const LinkRequest& r) {
    // Outside the mobile app this needs the web domain and not the store settings.
    if (!r.Config.IsMobileApp) return BrandHomeAddress(r);
    if (r.Config.SocialPageName.empty() || r.Config.StoreHost.empty()) return std::nullopt;
    return "https://" + r.Config.StoreHost + "/store/apps/developer?id=" + EncodeQueryValue(r.Config.SocialPageName) +
           "&hl=" + Code(r);
}

std::optional<std::string> PrivacyPolicyAddress(const LinkRequest& r) {
    std::optional<std::string> host = Host(r);
    if (!host) return std::nullopt;
    // Spanish alone has its own page; every other language leads to the same one.
    return "https://" + *host + (r.Language == "Spanish" ? "/politica-de-privacidad/" : "/privacypolicy/");
}

// ---- The shell's link operations

namespace {

using Address = std::optional<std::string> (*)(const LinkRequest&);

}  // namespace

// Builds the request from the current state; the domain is chosen when first needed.
static void OpenAddress(ShellService& shell, engine::Engine& e, const char* page, Address address) {
    if (shell.BrandTopLevelDomain.empty()) shell.SetBrandTopLevelDomain();
    // The configured language wins; the engine's own name for it fills in while the setting is
    // empty.
    std::string language = shell.Config().Language.empty() ? engine::CurrentLanguageName(e) : shell.Config().Language;
    std::string appId = e.Platform ? e.Platform->system.appId : "";
    // LinkRequest holds the configuration by reference, so a request must not outlive it; this one
    // ends with the call.
    std::optional<std::string> url = address(LinkRequest{shell.Config(), shell.BrandTopLevelDomain, language, appId});
    if (!url) {
        e.TraceLog(std::string("LINK: brand \"") + shell.Config().GameServer + "\" has no " + page + "; nothing opens");
        return;
    }
    shell.OpenLink(*url);
}

void ShellService::OpenBrandHome() { OpenAddress(*this, *engine_, "home page", BrandHomeAddress); }
void ShellService::OpenSocialPage() { OpenAddress(*this, *engine_, "social page", SocialPageAddress); }
void ShellService::OpenPhotoPage() { OpenAddress(*this, *engine_, "photo page", PhotoPageAddress); }
void ShellService::OpenStorePage() { OpenAddress(*this, *engine_, "store page", StorePageAddress); }
void ShellService::OpenMoreGames() { OpenAddress(*this, *engine_, "more-games page", MoreGamesAddress); }
void ShellService::OpenPrivacyPolicy() { OpenAddress(*this, *engine_, "privacy policy", PrivacyPolicyAddress); }

void ShellService::OpenShortVideoPage() {
    // Leaving for this page turns the stage upright until the game is back in front.
    engine_->OrientationResetPending = true;
    OpenAddress(*this, *engine_, "short-video page", ShortVideoAddress);
}

// ---- Presentation

void ShellService::HideUnlinkedButtons(const engine::DisplayPtr& screen) {
    if (!screen) return;
    if (BrandTopLevelDomain.empty()) SetBrandTopLevelDomain();
    // The link operations use the same address functions, so a button is hidden when pressing it
    // would open nothing. The application id can stay empty, since none of the three addresses
    // asked for reads it, and the language affects only the text of the photo address, not whether
    // there is one.
    LinkRequest r{Config(), BrandTopLevelDomain, Config().Language, ""};
    struct Button {
        const char* name;
        bool linked;
    };
    const bool social = SocialPageAddress(r).has_value();
    const bool video = ShortVideoAddress(r).has_value();
    const bool photo = PhotoPageAddress(r).has_value();
    // Buttons are only hidden here; one that has an address keeps the visibility it had, and names
    // missing from the screen are passed over.
    for (const Button& b : {Button{"mcBotonFacebook", social}, Button{"mcFacebookIntro", social}, Button{"mcFacebook", social},
                            Button{"mcTikTok", video}, Button{"mcBotonInstagram", photo},
                            Button{"mcInstagramIntro", photo}, Button{"mcInstagram", photo}})
        if (!b.linked)
            if (engine::DisplayPtr button = engine::ChildNamed(screen, b.name)) button->setVisible(false);
}

void ShellService::ApplyBrandPresentation() {
    engine::Engine& e = *engine_;
    if (!e.Root) return;
    if (engine::DisplayPtr logo = engine::ChildNamed(e.Root, "mcCompanyLogo")) {
        e.Root->setVisible(true);
        e.Root->setAlpha(1);
        logo->setVisible(false);
    }
    // Chosen afresh here, while OpenAddress and HideUnlinkedButtons choose it only when it is
    // empty.
    SetBrandTopLevelDomain();
    engine::ClipPtr menu = engine::ChildClip(e.Root, "mcPresentation");
    // The menu's controls may sit inside mcPresentation or directly on the root; everything below
    // looks in mcPresentation when there is one.
    engine::DisplayPtr page = menu ? static_cast<engine::DisplayPtr>(menu) : static_cast<engine::DisplayPtr>(e.Root);
    if (!e.Ashpine)
        if (engine::ClipPtr site = engine::ChildClip(page, "mcSiteButton"))
            if (engine::ClipPtr link = engine::ChildClip(site, "mcTessalyLink")) {
                // The label is checked first, so a brand without a frame leaves the clip where it
                // is and a trace tells of it.
                if (link->frameOfLabel(Config().GameServer) > 0)
                    link->gotoAndStop(Config().GameServer);
                else
                    e.TraceLog("PRESENTATION: mcTessalyLink has no frame for brand \"" + Config().GameServer + "\"");
                if (engine::DisplayPtr mark = engine::ChildNamed(link, "mcLogo")) mark->setVisible(true);
            }
    HideUnlinkedButtons(page);
    // Outside the mobile app these controls are hidden whatever links the brand has.
    if (!Config().IsMobileApp)
        for (const char* name : {"mcCalificanosClaroTexto", "mcRateIntro", "mcCalificanosVisualContent", "mcMoreGames",
                                 "mcMasJuegosClaroTexto"})
            if (engine::DisplayPtr control = engine::ChildNamed(page, name)) control->setVisible(false);
}

}  // namespace shell
