/*
 * Queues a scripted answer at each get and delivers it from pump, as the HttpClient contract asks.
 */
#include "platform/services/Http.h"

#include "platform/services/Pending.h"

namespace platform {

void ScriptedHttpClient::get(const std::string& url, HttpComplete onComplete, HttpError onError) {
    requests_.push_back(url);
    // An error wins over a reply for the same URL. Its text is copied now, so later changes to the
    // script do not alter it.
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
