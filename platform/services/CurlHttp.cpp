#include <curl/curl.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "platform/services/Http.h"
#include "platform/services/LinkOpener.h"
#include "platform/services/Pending.h"

namespace platform {

namespace {

// Far above any reply of the endpoints the game asks; a larger one is cut off as a failure.
constexpr std::size_t MaxReplyBytes = 1 << 20;

struct Request {
    std::string url;
    std::string body;
    HttpComplete onComplete;
    HttpError onError;
    char error[CURL_ERROR_SIZE] = {};
};

std::size_t keepBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const std::size_t bytes = size * count;
    if (request->body.size() + bytes > MaxReplyBytes) return 0;  // curl fails the transfer
    request->body.append(data, bytes);
    return bytes;
}

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(int timeoutMs) : timeoutMs_(timeoutMs) {
        static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (ready) multi_ = curl_multi_init();
    }
    ~CurlHttpClient() override {
        for (auto& [easy, request] : running_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        if (multi_) curl_multi_cleanup(multi_);
    }

    void get(const std::string& url, HttpComplete onComplete, HttpError onError) override {
        auto refuse = [&](std::string reason) {
            refused_.push_back([reason = std::move(reason), onError = std::move(onError)] {
                if (onError) onError(reason);
            });
        };
        if (Status s = checkUrlCharacters(url, "request refused"); !s) return refuse(s.reason());
        CURL* easy = multi_ ? curl_easy_init() : nullptr;
        if (!easy) return refuse("request not sent: the network library did not start");
        auto request = std::make_unique<Request>();
        request->url = url;
        request->onComplete = std::move(onComplete);
        request->onError = std::move(onError);
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs_));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeoutMs_));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->error);
        if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
            curl_easy_cleanup(easy);
            return refuse("request not sent: " + url);
        }
        running_.emplace(easy, std::move(request));
        // Starts the connection now; it goes on in the following pumps.
        int still = 0;
        curl_multi_perform(multi_, &still);
    }

    int pump() override {
        int ran = RunPending(refused_);
        if (!multi_ || running_.empty()) return ran;
        int still = 0;
        curl_multi_perform(multi_, &still);
        // Answers run after the reading, as they may send the next request.
        std::vector<std::function<void()>> answers;
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            auto found = running_.find(easy);
            if (found == running_.end()) continue;
            std::shared_ptr<Request> request = std::move(found->second);
            running_.erase(found);
            const CURLcode result = message->data.result;
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
            answers.push_back([request, result, status] {
                if (result != CURLE_OK) {
                    std::string reason = request->error[0] ? request->error : curl_easy_strerror(result);
                    if (request->onError) request->onError(reason);
                } else if (status < 200 || status > 299) {
                    if (request->onError) request->onError("the server answered HTTP " + std::to_string(status));
                } else if (request->onComplete) {
                    request->onComplete(request->body);
                }
            });
        }
        for (auto& answer : answers) answer();
        ran += static_cast<int>(answers.size());
        return ran;
    }

private:
    int timeoutMs_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, std::unique_ptr<Request>> running_;
    std::deque<std::function<void()>> refused_;
};

}  // namespace

std::unique_ptr<HttpClient> makeNetworkHttpClient(int timeoutMs) { return std::make_unique<CurlHttpClient>(timeoutMs); }

}  // namespace platform
