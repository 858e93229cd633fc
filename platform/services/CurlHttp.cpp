/*
 * Runs HTTP GETs side by side on one curl multi handle, without blocking the caller. A get checks
 * the URL, sets up an easy handle and adds it to the multi handle; each pump moves the transfers
 * on, collects the finished ones and then calls their callbacks. Requests refused before sending
 * wait in a queue of their own, which pump empties first. Nothing moves between calls, so the
 * owner has to keep pumping.
 */
#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/services/Http.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Pending.h"
#include "platform/text/OpenedLibrary.h"

namespace platform {

namespace {

// libcurl is opened by its name when the first request is made, not linked: only the developer
// uploads of a test build send any, and the library with the two dozen it brings in would
// otherwise be mapped into every player's window (some 8 MiB more of its peak).
struct Curl {
    CURLcode (*global_init)(long);
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);

    // The library's functions, or null when it cannot be opened or lacks one.
    static const Curl* Open() {
        // Runs once for the whole program, and a failure is remembered as well: later calls get
        // the same null without another try.
        static const Curl* opened = [] () -> const Curl* {
            OpenedLibrary lib(ADV_CURL_SONAME);
            static Curl c;
            lib.bind(c.global_init, "curl_global_init");
            lib.bind(c.multi_init, "curl_multi_init");
            lib.bind(c.multi_cleanup, "curl_multi_cleanup");
            lib.bind(c.multi_add_handle, "curl_multi_add_handle");
            lib.bind(c.multi_remove_handle, "curl_multi_remove_handle");
            lib.bind(c.multi_perform, "curl_multi_perform");
            lib.bind(c.multi_info_read, "curl_multi_info_read");
            lib.bind(c.easy_init, "curl_easy_init");
            lib.bind(c.easy_cleanup, "curl_easy_cleanup");
            lib.bind(c.easy_setopt, "curl_easy_setopt");
            lib.bind(c.easy_getinfo, "curl_easy_getinfo");
            lib.bind(c.easy_strerror, "curl_easy_strerror");
            // The order matters: global_init may only be called through its pointer once every
            // function has been found.
            return lib.ready() && c.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? &c : nullptr;
        }();
        return opened;
    }
};

// Far above any reply of the endpoints the game asks; a larger one is cut off as a failure.
constexpr std::size_t MaxReplyBytes = 1 << 20;

// What one transfer needs until its answer is delivered. Curl holds raw pointers to the object and
// to its error buffer, so it must stay at one address while the transfer runs.
struct Request {
    std::string url;
    std::string body;
    HttpComplete onComplete;
    HttpError onError;
    char error[CURL_ERROR_SIZE] = {};
};

// Curl calls this for each piece of the reply, so the body grows over several calls. Returning
// fewer bytes than were given makes curl abort. A body of exactly 1,048,576 bytes is kept; with
// 1,048,000 held, a piece of 1,000 is refused.
std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const std::size_t bytes = size * count;
    if (request->body.size() + bytes > MaxReplyBytes) return 0;  // curl fails the transfer
    request->body.append(data, bytes);
    return bytes;
}

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(int timeoutMs) : timeoutMs_(timeoutMs) {}
    ~CurlHttpClient() override {
        if (!multi_) return;
        // Each easy handle leaves the multi handle before either is cleaned up, the order curl
        // asks for. The requests are freed after this, with the map, so curl never points to a
        // freed one. Callbacks still waiting are not called.
        for (auto& [easy, request] : running_) {
            curl_->multi_remove_handle(multi_, easy);
            curl_->easy_cleanup(easy);
        }
        curl_->multi_cleanup(multi_);
    }

    void get(const std::string& url, HttpComplete onComplete, HttpError onError) override {
        // Puts the refusal in the queue for pump, so that get itself calls no callback.
        auto refuse = [&](std::string reason) {
            refused_.push_back([reason = std::move(reason), onError = std::move(onError)] {
                if (onError) onError(reason);
            });
        };
        if (Status s = checkUrlCharacters(url, "request refused"); !s) return refuse(s.reason());
        // multi_ stays null when the library did not open, and then no easy handle is made either.
        if (!multi_ && (curl_ = Curl::Open())) multi_ = curl_->multi_init();
        CURL* easy = multi_ ? curl_->easy_init() : nullptr;
        if (!easy) return refuse("request not sent: the network library (" ADV_CURL_SONAME ") did not start");
        auto request = std::make_unique<Request>();
        request->url = url;
        request->onComplete = std::move(onComplete);
        request->onError = std::move(onError);
        curl_->easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Curl checks the scheme itself: another one fails the transfer, and the error comes out
        // of pump like any other.
        curl_->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // The option is read as a variadic long, so an int has to be cast.
        curl_->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs_));
        curl_->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs_));
        curl_->easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody);
        // The pointer stays good when the unique_ptr moves into running_, as only the owner
        // changes and not the address.
        curl_->easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_->easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
        if (curl_->multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_->easy_cleanup(easy);
            return refuse("request not sent: " + url);
        }
        running_.emplace(easy, std::move(request));
        // Starts the connection now; it goes on in the following pumps.
        int still = 0;
        curl_->multi_perform(multi_, &still);
    }

    int pump() override {
        int ran = RunPending(refused_);
        if (!multi_ || running_.empty()) return ran;
        int still = 0;
        curl_->multi_perform(multi_, &still);
        // Answers run after the reading, as they may send the next request.
        std::vector<std::function<void()>> answers;
        // Curl needs this counter for the messages left; its value is not used here.
        int queued = 0;
        while (CURLMsg* message = curl_->multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            auto found = running_.find(easy);
            if (found == running_.end()) continue;
            // Shared, because std::function needs a lambda that can be copied, which a captured
            // unique_ptr would prevent.
            std::shared_ptr<Request> request = std::move(found->second);
            running_.erase(found);
            // Result and status are copied out now: the message is no longer valid once its handle
            // is removed, nor the handle after its cleanup.
            const CURLcode result = message->data.result;
            long status = 0;
            curl_->easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            curl_->multi_remove_handle(multi_, easy);
            curl_->easy_cleanup(easy);
            const Curl* curl = curl_;
            answers.push_back([request, result, status, curl] {
                if (result != CURLE_OK) {
                    // Curl does not fill the error buffer for every failure; the general text for
                    // the code stands in then.
                    std::string reason = request->error[0] ? request->error : curl->easy_strerror(result);
                    if (request->onError) request->onError(reason);
                } else if (status < 200 || status > 299) {
                    if (request->onError) request->onError("the server answered HTTP " + std::to_string(status));
                } else if (request->onComplete) {
                    request->onComplete(request->body);
                }
            });
        }
        // A get made by one of these callbacks adds to running_, which is no longer being read;
        // its own answer comes from a later pump.
        for (auto& answer : answers) answer();
        ran += static_cast<int>(answers.size());
        return ran;
    }

private:
    int timeoutMs_;
    const Curl* curl_ = nullptr;  // opened with the first request
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Request>> running_;
    std::deque<std::function<void()>> refused_;
};

}  // namespace

std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs) { return std::make_unique<CurlHttpClient>(timeoutMs); }

}  // namespace platform
