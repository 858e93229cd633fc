#pragma once

#include "engine/model/Records.h"

namespace engine {

// Task types that serve the flow and the application rather than a room's story: the fan-out step
// LUNCHER, the advert steps REQUEST_AD and SHOW_AD, and TEST_MODE, SCORE_TIMER, POOL, DATA and
// WRITE_LOG.

// Registers their handlers, the adverts-returned step of a waiting advert task and the operation
// "ShowPendingAdvert" (which the advert lead-in timer runs on the waiting SHOW_AD task).
void RegisterServiceTasks(Engine& engine);

// Shows the loaded advert for a waiting SHOW_AD task; when it cannot be shown, play resumes.
void ShowPendingAdvert(Task& task);

// A waiting REQUEST_AD or SHOW_AD task hears that the adverts have returned: it completes when an
// advert can be shown now (raising "ADS_RETURNED") or when the last one is too recent; otherwise it
// goes on waiting. Clears the forced advert of the auto-save either way.
void OnAdsReturned(Task& task);

}  // namespace engine
