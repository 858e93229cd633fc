#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

using HttpComplete = std::function<void(const std::string& body)>;
using HttpError = std::function<void(const std::string& reason)>;

// HTTP GET. Answers always arrive later, from pump(), never inside get().
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void get(const std::string& url, HttpComplete onComplete, HttpError onError) = 0;
    // Delivers the answers that are ready; returns how many.
    virtual int pump() = 0;
};

// How long a request may take, from sending to the last byte of its answer, before it fails.
inline constexpr int DefaultHttpTimeoutMs = 10000;

// The network: the desktop's through libcurl, the page's through the browser's fetch. A request runs
// beside the game; pump() only looks at what has arrived. A reply that is not an HTTP 2xx, a refused
// or dropped connection and the time-out are answered with onError and the reason; a URL with a
// control character, or not http or https, is refused without being sent.
std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs = DefaultHttpTimeoutMs);

// Tests: records the URLs; answers with the scripted reply for a URL (or its error), else an empty reply.
class ScriptedHttpClient : public HttpClient {
public:
    void reply(const std::string& url, std::string body) { replies_[url] = std::move(body); }
    void fail(const std::string& url, std::string reason) { failures_[url] = std::move(reason); }
    void get(const std::string& url, HttpComplete onComplete, HttpError onError) override;
    int pump() override;
    const std::vector<std::string>& requests() const { return requests_; }

private:
    std::map<std::string, std::string> replies_;
    std::map<std::string, std::string> failures_;
    std::vector<std::string> requests_;
    std::deque<std::function<void()>> pending_;
};

}  // namespace platform
