/*
 * Answers the advert calls in two ways, neither of which contacts an advert network.
 * DesktopAdverts turns most requests into closures on pending_, and pump() hands that queue to
 * RunPending, so a request returns before its answer is raised. ScriptedAdverts only logs
 * requests, and its fire* methods raise the events on demand. Both update their own state before
 * calling a handler, so a handler that queries the object sees the new state. Handlers may be
 * empty, so each one is tested before it is called.
 */
#include "platform/services/Adverts.h"

#include "platform/services/Pending.h"

namespace platform {

// Any kind other than Rewarded reads as "interstitial". The names become part of the recorded
// calls, such as "load:rewarded", so changing one changes what calls() returns.
const char* adKindName(AdKind kind) { return kind == AdKind::Rewarded ? "rewarded" : "interstitial"; }

namespace {

// Code -1 is shared by every failure here, so only the message tells them apart: "consent form"
// becomes "consent form: adverts are not available on this system".
AdError unavailable(const std::string& what) {
    return {-1, what + ": adverts are not available on this system"};
}

}  // namespace

// ---- DesktopAdverts ----

void DesktopAdverts::showPlayServicesErrorDialog() {
    // The closure looks up the handler when it runs, so a setEvents() made before the pump still
    // takes effect. It captures this, which must still be alive at that point.
    pending_.push_back([this] {
        if (events_.playServicesDialogClosed) events_.playServicesDialogClosed(false);
    });
}

void DesktopAdverts::initialise() {
    pending_.push_back([this] {
        initialised_ = true;
        if (events_.initialised) events_.initialised();
    });
}

void DesktopAdverts::requestConsentInfo() {
    pending_.push_back([this] {
        if (events_.consentInfoUpdated) events_.consentInfoUpdated(ConsentStatus::NotRequired);
    });
}

void DesktopAdverts::loadConsentForm() {
    pending_.push_back([this] {
        if (events_.consentFormLoadFailed) events_.consentFormLoadFailed(unavailable("consent form"));
    });
}

void DesktopAdverts::showConsentForm() {
    pending_.push_back([this] {
        if (events_.consentFormDismissed) events_.consentFormDismissed(ConsentStatus::NotRequired);
    });
}

void DesktopAdverts::load(AdKind kind) {
    pending_.push_back([this, kind] {
        if (kind == AdKind::Rewarded) {
            // Set when the closure runs, not when load() is called, so isLoaded() stays false
            // until the queue is pumped.
            rewardLoaded_ = true;
            if (events_.loaded) events_.loaded(kind);
            return;
        }
        if (events_.loadError) events_.loadError(kind, unavailable(std::string("loading a ") + adKindName(kind) + " advert"));
    });
}

// Does not consult rewardLoaded_: a rewarded show is answered in full even without an earlier
// load.
void DesktopAdverts::show(AdKind kind) {
    pending_.push_back([this, kind] {
        if (kind == AdKind::Rewarded) {
            // Nothing to watch: the advert counts as watched to its end.
            rewardLoaded_ = false;
            if (events_.shown) events_.shown(kind);
            // Raised before dismissed, so a dismissed handler can already tell that the reward was
            // earned.
            if (events_.reward) events_.reward("hint", 1);
            if (events_.dismissed) events_.dismissed(kind);
            return;
        }
        if (events_.failedToShow)
            events_.failedToShow(kind, unavailable(std::string("showing a ") + adKindName(kind) + " advert"));
    });
}

void DesktopAdverts::destroy(AdKind kind) {
    // Takes effect at once rather than through the queue, and raises no event.
    if (kind == AdKind::Rewarded) rewardLoaded_ = false;
}

int DesktopAdverts::pump() { return RunPending(pending_); }

// ---- ScriptedAdverts ----

void ScriptedAdverts::setRequestConfiguration(const AdRequestConfiguration& c) {
    configuration = c;
    log("setRequestConfiguration");
}

void ScriptedAdverts::create(AdKind kind) { log(std::string("create:") + adKindName(kind)); }

void ScriptedAdverts::setUnitId(AdKind kind, const std::string& unitId) {
    // Kept as well as logged, so unitId() can return the latest id for each kind.
    units_[kind] = unitId;
    log(std::string("setUnitId:") + adKindName(kind) + "=" + unitId);
}

void ScriptedAdverts::load(AdKind kind) { log(std::string("load:") + adKindName(kind)); }

void ScriptedAdverts::show(AdKind kind) { log(std::string("show:") + adKindName(kind)); }

void ScriptedAdverts::destroy(AdKind kind) {
    // Only the loaded flag is cleared; the unit id stays.
    loaded_[kind] = false;
    log(std::string("destroy:") + adKindName(kind));
}

void ScriptedAdverts::fireInitialised() {
    initialised_ = true;
    if (events_.initialised) events_.initialised();
}

void ScriptedAdverts::firePlayServicesDialogClosed(bool resolved) {
    // An unresolved close leaves the status as the test set it.
    if (resolved) playServices = PlayServicesStatus::Available;
    if (events_.playServicesDialogClosed) events_.playServicesDialogClosed(resolved);
}

void ScriptedAdverts::fireConsentInfoUpdated(ConsentStatus status) {
    consent = status;
    if (events_.consentInfoUpdated) events_.consentInfoUpdated(status);
}

void ScriptedAdverts::fireConsentInfoFailed(const AdError& e) {
    if (events_.consentInfoFailed) events_.consentInfoFailed(e);
}

void ScriptedAdverts::fireConsentFormLoaded() {
    if (events_.consentFormLoaded) events_.consentFormLoaded();
}

void ScriptedAdverts::fireConsentFormLoadFailed(const AdError& e) {
    if (events_.consentFormLoadFailed) events_.consentFormLoadFailed(e);
}

void ScriptedAdverts::fireConsentFormDismissed(ConsentStatus status) {
    consent = status;
    if (events_.consentFormDismissed) events_.consentFormDismissed(status);
}

void ScriptedAdverts::fireLoaded(AdKind kind) {
    loaded_[kind] = true;
    if (events_.loaded) events_.loaded(kind);
}

void ScriptedAdverts::fireLoadError(AdKind kind, const AdError& e) {
    // A failed load also clears the flag left by an earlier successful one.
    loaded_[kind] = false;
    if (events_.loadError) events_.loadError(kind, e);
}

void ScriptedAdverts::fireShown(AdKind kind) {
    loaded_[kind] = false;
    if (events_.shown) events_.shown(kind);
}

void ScriptedAdverts::fireFailedToShow(AdKind kind, const AdError& e) {
    if (events_.failedToShow) events_.failedToShow(kind, e);
}

void ScriptedAdverts::fireDismissed(AdKind kind) {
    if (events_.dismissed) events_.dismissed(kind);
}

void ScriptedAdverts::fireReward(const std::string& type, int amount) {
    if (events_.reward) events_.reward(type, amount);
}

}  // namespace platform
