#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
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

// The desktop never touches the network: each request is written as a file (request-<n>.txt holding
// the URL) in a folder, and answered with an empty reply. A failed write is answered with onError.
class FileHttpClient : public HttpClient {
public:
    explicit FileHttpClient(std::filesystem::path folder);
    void get(const std::string& url, HttpComplete onComplete, HttpError onError) override;
    int pump() override;
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    int count_ = 0;
    std::deque<std::function<void()>> pending_;
};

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
