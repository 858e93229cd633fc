#include "platform/services/Http.h"

#include <fstream>
#include <system_error>

#include "platform/services/LinkOpener.h"
#include "platform/services/Pending.h"

namespace platform {

FileHttpClient::FileHttpClient(std::filesystem::path folder) : folder_(std::move(folder)) {}

void FileHttpClient::get(const std::string& url, HttpComplete onComplete, HttpError onError) {
    // One request a line: a line end in the URL would forge a second request in the file.
    if (Status s = checkUrlCharacters(url, "request refused"); !s) {
        pending_.push_back([reason = s.reason(), onError = std::move(onError)] {
            if (onError) onError(reason);
        });
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    std::filesystem::path file = folder_ / ("request-" + std::to_string(++count_) + ".txt");
    bool written = false;
    if (!ec) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << "GET " << url << "\n";
        written = static_cast<bool>(out.flush());
    }
    std::string reason = "cannot record the request for " + url + " in " + file.string() +
                         (ec ? ": " + ec.message() : std::string());
    pending_.push_back([written, reason, onComplete = std::move(onComplete), onError = std::move(onError)] {
        if (written) {
            if (onComplete) onComplete("");
        } else if (onError) {
            onError(reason);
        }
    });
}

int FileHttpClient::pump() { return RunPending(pending_); }

void ScriptedHttpClient::get(const std::string& url, HttpComplete onComplete, HttpError onError) {
    requests_.push_back(url);
    if (auto it = failures_.find(url); it != failures_.end()) {
        pending_.push_back([reason = it->second, onError = std::move(onError)] {
            if (onError) onError(reason);
        });
        return;
    }
    std::string body;
    if (auto it = replies_.find(url); it != replies_.end()) body = it->second;
    pending_.push_back([body, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(body);
    });
}

int ScriptedHttpClient::pump() { return RunPending(pending_); }

}  // namespace platform
