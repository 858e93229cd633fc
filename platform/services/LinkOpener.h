#pragma once

#include <string>
#include <vector>

#include "platform/services/Result.h"

namespace platform {

// A URL with a control character (a line end would forge a second line wherever it is written) is
// refused; `what` begins the reason ("link refused").
Status checkUrlCharacters(const std::string& url, const std::string& what);

// Only http:// and https:// links without control characters or spaces are opened; the reason says why
// a link was refused.
Status checkLink(const std::string& url);

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual Status open(const std::string& url) = 0;
    // The hosting page goes to the address (a language's own page); where nothing hosts the game it
    // opens like any link.
    virtual Status openInPlace(const std::string& url) { return open(url); }
};

// Starts xdg-open with the link as its one argument (posix_spawnp, no shell); does not wait for it.
class XdgLinkOpener : public LinkOpener {
public:
    Status open(const std::string& url) override;
};

// Records the links it would open; refuses the same links as the desktop.
class RecordingLinkOpener : public LinkOpener {
public:
    Status open(const std::string& url) override;
    Status openInPlace(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }
    const std::vector<std::string>& openedInPlace() const { return openedInPlace_; }
    const std::vector<std::string>& refused() const { return refused_; }

private:
    std::vector<std::string> opened_;
    std::vector<std::string> openedInPlace_;
    std::vector<std::string> refused_;
};

}  // namespace platform
