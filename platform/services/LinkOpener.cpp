/*
 * Checks links before they are opened, and records them by outcome for the recording opener.
 */
#include "platform/services/LinkOpener.h"

#include <cctype>

namespace platform {

namespace {

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    // Only the text is lowered, so the prefix must be given in lower case.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

Status checkUrlCharacters(const std::string& url, const std::string& what) {
    for (std::size_t i = 0; i < url.size(); ++i) {
        // Unsigned, or the bytes of a UTF-8 letter could be negative, fall below 0x20 and be
        // refused.
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (c < 0x20 || c == 0x7f)
            return Status::Fail(what + ": control character at position " + std::to_string(i) + " in \"" + url + "\"");
    }
    return Status::Ok();
}

Status checkLink(const std::string& url) {
    if (url.empty()) return Status::Fail("link refused: it is empty");
    if (Status s = checkUrlCharacters(url, "link refused"); !s) return s;
    for (std::size_t i = 0; i < url.size(); ++i)
        if (url[i] == ' ') return Status::Fail("link refused: space at position " + std::to_string(i) + " in \"" + url + "\"");
    std::string rest;
    if (startsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (startsWithNoCase(url, "http://")) rest = url.substr(7);
    else return Status::Fail("link refused: only http and https links are opened, not \"" + url + "\"");
    if (rest.empty() || rest.front() == '/') return Status::Fail("link refused: no host in \"" + url + "\"");
    return Status::Ok();
}

Status RecordingLinkOpener::open(const std::string& url) {
    // The status picks the list, so a link lands in exactly one; refusals from both methods share
    // refused_.
    Status s = checkLink(url);
    (s ? opened_ : refused_).push_back(url);
    return s;
}

Status RecordingLinkOpener::openInPlace(const std::string& url) {
    Status s = checkLink(url);
    (s ? openedInPlace_ : refused_).push_back(url);
    return s;
}

}  // namespace platform
