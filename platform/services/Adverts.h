#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

enum class AdKind { Interstitial, Rewarded };
const char* adKindName(AdKind kind);

// The phone's play services, as the advert extension sees them.
enum class PlayServicesStatus { Available, Recoverable, Unavailable };

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct AdError {
    int code = 0;
    std::string message;
};

// Settings handed to the advert network before initialisation.
struct AdRequestConfiguration {
    bool childDirected = false;
    bool underAgeOfConsent = false;
    std::string maxContentRating;
    std::vector<std::string> testDeviceIds;
};

// What the extension reports back; any of them may be left empty.
struct AdvertEvents {
    std::function<void(bool resolved)> playServicesDialogClosed;
    std::function<void()> initialised;
    std::function<void(ConsentStatus)> consentInfoUpdated;
    std::function<void(const AdError&)> consentInfoFailed;
    std::function<void()> consentFormLoaded;
    std::function<void(const AdError&)> consentFormLoadFailed;
    std::function<void(ConsentStatus)> consentFormDismissed;
    std::function<void(AdKind)> loaded;
    std::function<void(AdKind, const AdError&)> loadError;
    std::function<void(AdKind)> shown;
    std::function<void(AdKind, const AdError&)> failedToShow;
    std::function<void(AdKind)> dismissed;
    std::function<void(const std::string& rewardType, int amount)> reward;
};

// The native advert extension the shell's advert manager drives.
class AdvertExtension {
public:
    virtual ~AdvertExtension() = default;

    void setEvents(AdvertEvents events) { events_ = std::move(events); }
    const AdvertEvents& events() const { return events_; }

    // Whether the extension, and the advert platform, work here at all.
    virtual bool isSupported() = 0;
    virtual bool isPlatformSupported() = 0;

    // Play services: their state, and the system's repair dialog for a recoverable failure
    // (answered by playServicesDialogClosed).
    virtual PlayServicesStatus playServicesStatus() = 0;
    virtual void showPlayServicesErrorDialog() = 0;

    // Initialisation, answered by initialised.
    virtual void setRequestConfiguration(const AdRequestConfiguration& config) = 0;
    virtual void initialise() = 0;
    virtual bool initialised() const = 0;

    // Consent: request the information (consentInfoUpdated / consentInfoFailed), then load and show the
    // form when one is available (consentFormLoaded / consentFormLoadFailed, consentFormDismissed).
    virtual void requestConsentInfo() = 0;
    virtual ConsentStatus consentStatus() = 0;
    virtual bool isConsentFormAvailable() = 0;
    virtual void loadConsentForm() = 0;
    virtual void showConsentForm() = 0;
    virtual void resetConsent() = 0;

    // Adverts of each kind: create, set the unit, load (loaded / loadError), show (shown / failedToShow,
    // then dismissed; rewarded also reward), destroy.
    virtual void create(AdKind kind) = 0;
    virtual void setUnitId(AdKind kind, const std::string& unitId) = 0;
    virtual void load(AdKind kind) = 0;
    virtual bool isLoaded(AdKind kind) = 0;
    virtual void show(AdKind kind) = 0;
    virtual void destroy(AdKind kind) = 0;

    // Delivers events that are due; returns how many.
    virtual int pump() = 0;

    // Whether adverts really reach the player. A service that shows none needs no network and answers
    // a rewarded advert as watched at once, so what the advert pays for is still given.
    virtual bool showsAdverts() const { return true; }

protected:
    AdvertEvents events_;
};

// The desktop, and a page without an advert provider: no adverts. Not supported, play services
// unavailable; initialise still reports initialised and consent comes back not required; an
// interstitial's load fails with a reason and its show fails to show; a rewarded advert loads at once
// and each show is answered as watched (shown, reward, dismissed). Events arrive from pump().
class DesktopAdverts : public AdvertExtension {
public:
    bool isSupported() override { return false; }
    bool isPlatformSupported() override { return false; }
    PlayServicesStatus playServicesStatus() override { return PlayServicesStatus::Unavailable; }
    void showPlayServicesErrorDialog() override;
    void setRequestConfiguration(const AdRequestConfiguration&) override {}
    void initialise() override;
    bool initialised() const override { return initialised_; }
    void requestConsentInfo() override;
    ConsentStatus consentStatus() override { return ConsentStatus::NotRequired; }
    bool isConsentFormAvailable() override { return false; }
    void loadConsentForm() override;
    void showConsentForm() override;
    void resetConsent() override {}
    void create(AdKind) override {}
    void setUnitId(AdKind, const std::string&) override {}
    void load(AdKind kind) override;
    bool isLoaded(AdKind kind) override { return kind == AdKind::Rewarded && rewardLoaded_; }
    void show(AdKind kind) override;
    void destroy(AdKind kind) override;
    int pump() override;
    bool showsAdverts() const override { return false; }

private:
    std::deque<std::function<void()>> pending_;
    bool initialised_ = false;
    bool rewardLoaded_ = false;
};

// Tests: records every call and does nothing by itself; the test sets the answers of the queries and
// raises events through the fire* calls.
class ScriptedAdverts : public AdvertExtension {
public:
    bool supported = true;
    bool platformSupported = true;
    PlayServicesStatus playServices = PlayServicesStatus::Available;
    ConsentStatus consent = ConsentStatus::Unknown;
    bool consentFormAvailable = false;
    bool shows = true;
    AdRequestConfiguration configuration;

    bool isSupported() override { return supported; }
    bool isPlatformSupported() override { return platformSupported; }
    PlayServicesStatus playServicesStatus() override { return playServices; }
    void showPlayServicesErrorDialog() override { log("showPlayServicesErrorDialog"); }
    void setRequestConfiguration(const AdRequestConfiguration& c) override;
    void initialise() override { log("initialise"); }
    bool initialised() const override { return initialised_; }
    void requestConsentInfo() override { log("requestConsentInfo"); }
    ConsentStatus consentStatus() override { return consent; }
    bool isConsentFormAvailable() override { return consentFormAvailable; }
    void loadConsentForm() override { log("loadConsentForm"); }
    void showConsentForm() override { log("showConsentForm"); }
    void resetConsent() override { log("resetConsent"); }
    void create(AdKind kind) override;
    void setUnitId(AdKind kind, const std::string& unitId) override;
    void load(AdKind kind) override;
    bool isLoaded(AdKind kind) override { return loaded_[kind]; }
    void show(AdKind kind) override;
    void destroy(AdKind kind) override;
    int pump() override { return 0; }
    bool showsAdverts() const override { return shows; }

    // The calls made, as "name" or "name:kind" (e.g. "load:rewarded", "setUnitId:interstitial=<id>").
    const std::vector<std::string>& calls() const { return calls_; }
    const std::string& unitId(AdKind kind) { return units_[kind]; }

    // Events, as the network would raise them (each also updates isLoaded / initialised).
    void fireInitialised();
    void firePlayServicesDialogClosed(bool resolved);
    void fireConsentInfoUpdated(ConsentStatus status);
    void fireConsentInfoFailed(const AdError& e);
    void fireConsentFormLoaded();
    void fireConsentFormLoadFailed(const AdError& e);
    void fireConsentFormDismissed(ConsentStatus status);
    void fireLoaded(AdKind kind);
    void fireLoadError(AdKind kind, const AdError& e);
    void fireShown(AdKind kind);  // a shown advert is no longer loaded
    void fireFailedToShow(AdKind kind, const AdError& e);
    void fireDismissed(AdKind kind);
    void fireReward(const std::string& type, int amount);

private:
    void log(std::string call) { calls_.push_back(std::move(call)); }
    std::vector<std::string> calls_;
    std::map<AdKind, bool> loaded_;
    std::map<AdKind, std::string> units_;
    bool initialised_ = false;
};

}  // namespace platform
