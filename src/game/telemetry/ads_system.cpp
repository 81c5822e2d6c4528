/*
 * Runs rewarded and banner ads through the mediation service and reports their outcomes to
 * telemetry. Start-up registers for the service's events and then initialises it; success creates
 * both ads, attaches their listeners and loads the rewarded one. A request for a reward stores its
 * callback and placement, a sequence shows the ad, and later events pay the reward, free the state
 * and load the next ad. The in-progress flag, callback and placement describe a single show, and a
 * failed load is retried after a growing delay.
 */
#include "game/telemetry/ads_system.h"

#include "game/telemetry/telemetry.h"
#include "services/build_settings.h"

using Hollenby::FirebaseTelemetry;

namespace {

constexpr std::string_view Rewarded = "rewarded";
constexpr std::string_view Unknown = "unknown";
constexpr float DisplayTimeoutSeconds = 5;

std::string_view TextOf(AdError error) {
    return error ? *error : Unknown;
}

std::string_view OrUnknown(std::string_view placement) {
    return placement.empty() ? Unknown : placement;
}

} // namespace

void AdsSystem::OnCreate() {
    // A duplicate does not become the instance, so it is not kept across scenes, and OnStart does
    // not initialise the service for it.
    if (ClaimInstanceOrDestroyObject()) {
        Object().KeepAcrossScenes();
    }
    FirebaseTelemetry::EnsureUserId();
}

void AdsSystem::OnStart() {
    if (IsInstance()) {
        InitializeLevelPlay();
    }
}

void AdsSystem::OnDisable() {
    // Set first, so that from here on neither a retry whose wait ends nor a load that fails starts
    // anything new. The subscriptions go before the ads are destroyed, so that the teardown does
    // not call back into this object.
    shuttingDown = true;
    rewardedRetryCoro.Stop();
    subscriptions.reset();
    for (Ad* ad : std::initializer_list<Ad*>{rewardedVideoAd.get(), bannerAd.get()}) {
        if (ad && !isAppQuitting) {
            ad->Destroy();
        }
    }
}

void AdsSystem::InitializeLevelPlay() {
    auto& mediation = Service<AdMediation>();
    Debug("Validating the integration");
    mediation.ValidateIntegration();
    Debug("Engine version: {}", mediation.EngineVersion());

    Debug("Register initialization callbacks");
    // Both listeners are registered before Initialise is called, or an early result could be
    // missed.
    subscriptions.emplace();
    Subscribe(mediation.initialised, &AdsSystem::SdkInitializationCompletedEvent);
    Subscribe(mediation.initialisationFailed, &AdsSystem::SdkInitializationFailedEvent);

    const std::string userId = FirebaseTelemetry::EnsureUserId();
    mediation.SetPauseGame(false);
    Debug("Initializing with the user id {}", userId);
    mediation.Initialise(ThisBuild().adAppKey, userId);
}

void AdsSystem::SdkInitializationCompletedEvent(const std::string& configuration) {
    Debug("Received SdkInitializationCompletedEvent with Config: {}", configuration);
    // Must come before EnableAds, whose LoadAllAds loads nothing while this is false.
    isAdsEnabled = true;
    FirebaseTelemetry::LogAdDisplayed("sdk", "levelplay_initialized");
    EnableAds();
}

void AdsSystem::SdkInitializationFailedEvent(AdError error) const {
    Debug("Received SdkInitializationFailedEvent with Error: {}", TextOf(error));
    FirebaseTelemetry::LogAdFailed("sdk", "levelplay", "init", TextOf(error));
}

void AdsSystem::ImpressionDataReadyEvent(const std::optional<AdImpression>& impression) const {
    Debug("Received ImpressionDataReadyEvent ToString(): {}", impression ? impression->adUnitName : "");
    if (impression) {
        // A missing revenue is reported as 0 and an empty placement as unknown.
        FirebaseTelemetry::LogAdImpression(impression->adFormat, impression->adNetwork, impression->adUnitName,
                                           OrUnknown(impression->placement), impression->revenue.value_or(0),
                                           impression->precision, impression->country);
    }
}

void AdsSystem::EnableAds() {
    auto& mediation = Service<AdMediation>();
    Subscribe(mediation.impressionDataReady, &AdsSystem::ImpressionDataReadyEvent);
    // For both ads the listeners are attached before LoadAllAds, so that the result of the first
    // load is heard.
    rewardedVideoAd = mediation.CreateRewardedAd(ThisBuild().rewardedAdUnit);
    ListenTo(*rewardedVideoAd);
    bannerAd = mediation.CreateBannerAd(ThisBuild().bannerAdUnit);
    ListenTo(*bannerAd);
    LoadAllAds();
}

void AdsSystem::ListenTo(RewardedAd& ad) {
    Subscribe(ad.loaded, &AdsSystem::OnRewardedLoaded);
    Subscribe(ad.loadFailed, &AdsSystem::OnRewardedLoadFailed);
    Subscribe(ad.displayed, &AdsSystem::OnRewardedDisplayed);
    Subscribe(ad.displayFailed, &AdsSystem::OnRewardedDisplayFailed);
    Subscribe(ad.rewarded, &AdsSystem::OnRewarded);
    Subscribe(ad.closed, &AdsSystem::OnRewardedClosed);
    OnlyLog(ad.clicked, "RewardedVideoOnAdClickedEvent With AdInfo:");
    OnlyLog(ad.infoChanged, "RewardedVideoOnAdInfoChangedEvent With AdInfo");
}

void AdsSystem::ListenTo(BannerAd& ad) {
    Subscribe(ad.loadFailed, &AdsSystem::OnBannerLoadFailed);
    Subscribe(ad.displayFailed, &AdsSystem::OnBannerDisplayFailed);
    OnlyLog(ad.loaded, "BannerOnAdLoadedEvent With AdInfo:");
    OnlyLog(ad.clicked, "BannerOnAdClickedEvent With AdInfo:");
    OnlyLog(ad.displayed, "BannerOnAdDisplayedEvent With AdInfo:");
    OnlyLog(ad.collapsed, "BannerOnAdCollapsedEvent With AdInfo:");
    OnlyLog(ad.leftApplication, "BannerOnAdLeftApplicationEvent With AdInfo:");
    OnlyLog(ad.expanded, "BannerOnAdExpandedEvent With AdInfo:");
}

void AdsSystem::OnlyLog(Event<AdInfo>& event, std::string_view what) {
    // The listener keeps a view of the text, not a copy, so callers must pass a string literal or
    // other text that outlives it.
    Subscribe(event, [what](const AdsSystem* self, AdInfo info) { self->Debug("Received {} {}", what, info); });
}

void AdsSystem::LoadAllAds() {
    if (isAdsEnabled) {
        Debug("Loading all ads.");
        LoadRewardedAd();
    }
}

void AdsSystem::LoadRewardedAd() {
    if (rewardedVideoAd) {
        rewardedVideoAd->Load();
    }
}

bool AdsSystem::IsRewardedAvailable() const {
    return rewardedVideoAd && rewardedVideoAd->IsReady();
}

void AdsSystem::OnShow_Banner_Top() {
    if (bannerAd) {
        Debug("Showing Banner Ad at TOP.");
        bannerAd->Show();
    }
}

void AdsSystem::OnHide_Banner() {
    if (bannerAd) {
        Debug("Hiding Banner Ad.");
        bannerAd->Hide();
    }
}

void AdsSystem::OnShow_Reward(Callback<> callback, std::string_view placement) {
    // A second request during a show is dropped: its callback is neither stored nor run, and the
    // first request keeps its own.
    if (rewardedShowInProgress) {
        FirebaseTelemetry::LogAdSkipped(Rewarded, placement, "already_showing");
        return;
    }
    currentRewardCallback = std::move(callback);
    currentRewardedPlacement = OrUnknown(placement);
    FirebaseTelemetry::LogAdRequested(Rewarded, currentRewardedPlacement);
    if (debugLogging) {
        Log::Info("Showing Rewarded Ad");
    }
    StartSequence(ShowSequence());
}

Sequence AdsSystem::ShowSequence() {
    rewardedShowInProgress = true;
    rewardedDisplayed = false;
    co_await NextFrame();
    co_await EndOfFrame();

    if (bannerAd) {
        bannerAd->Hide();
    }
    // Readiness is tested after the two waits, not at the time of the request.
    if (IsRewardedAvailable()) {
        rewardedVideoAd->Show(currentRewardedPlacement);
        // A timer left from an earlier show could otherwise run out during this one and free the
        // flag too soon.
        rewardedDisplayTimeoutCoro.Stop();
        const Callback<> onTimeout(*this, &AdsSystem::OnDisplayTimeout);
        rewardedDisplayTimeoutCoro = StartSequence(AdDisplaySoftTimeout(onTimeout, DisplayTimeoutSeconds));
    } else {
        // With nothing shown, no closing event will follow, so the flag is freed in this branch.
        // The load is for a later request.
        Debug("Rewarded Ad not ready.");
        FirebaseTelemetry::LogAdSkipped(Rewarded, currentRewardedPlacement, "not_ready");
        LoadRewardedAd();
        rewardedShowInProgress = false;
    }
}

Sequence AdsSystem::AdDisplaySoftTimeout(Callback<> onTimeout, float seconds) {
    co_await UnscaledSeconds(seconds);
    onTimeout();
}

Sequence AdsSystem::RetryAfterDelay(Callback<> action, float delay) const {
    co_await UnscaledSeconds(delay);
    // Checked again after the wait, since the object may have been disabled in the meantime.
    if (!shuttingDown && isAdsEnabled) {
        action();
    }
}

void AdsSystem::OnDisplayTimeout() {
    // An ad that has not reported itself displayed within 5 seconds no longer blocks new requests;
    // for one that has, the flag is left alone.
    if (!rewardedDisplayed) {
        Debug("Rewarded ad display timeout – resetting state.");
        rewardedShowInProgress = false;
    }
}

void AdsSystem::OnRewardedLoaded(AdInfo info) {
    Debug("Received RewardedVideoOnLoadedEvent With AdInfo: {}", info);
    // A loaded ad ends the run of failures, so the next failure starts again from the shortest
    // delay.
    rewardedRetryAttempt = 0;
    rewardedRetryCoro.Stop();
}

void AdsSystem::OnRewardedLoadFailed(AdError error) {
    Debug("Received RewardedVideoOnAdLoadFailedEvent With Error: {}", TextOf(error));
    FirebaseTelemetry::LogAdFailed(Rewarded, currentRewardedPlacement, "load", TextOf(error));
    rewardedShowInProgress = false;
    if (isAdsEnabled && !shuttingDown) {
        // The delay doubles with each failure in a row: 2, 4, 8 seconds and so on, up to
        // MaxRetryDelay. The attempt is raised before it is used, so the first step is 2 and not
        // 1.
        const float delay = std::min(std::ldexp(1.0f, ++rewardedRetryAttempt), MaxRetryDelay);
        // Stops a retry that is still waiting, so that two do not run side by side.
        rewardedRetryCoro.Stop();
        rewardedRetryCoro = StartSequence(RetryAfterDelay({*this, &AdsSystem::LoadRewardedAd}, delay));
    }
}

void AdsSystem::OnRewardedDisplayed(AdInfo info) {
    Debug("Received RewardedVideoOnAdDisplayedEvent With AdInfo: {}", info);
    rewardedDisplayed = true;
    FirebaseTelemetry::LogAdDisplayed(Rewarded, currentRewardedPlacement);
}

void AdsSystem::OnRewardedDisplayFailed(AdInfo info, AdError error) {
    Debug("Received RewardedVideoOnAdDisplayedFailedEvent With AdInfo: {} and Error: {}", info, TextOf(error));
    FirebaseTelemetry::LogAdFailed(Rewarded, currentRewardedPlacement, "display", TextOf(error));
    rewardedShowInProgress = false;
    rewardedDisplayed = false;
}

void AdsSystem::OnRewarded(AdInfo info, AdReward reward) {
    Debug("Received RewardedVideoOnAdRewardedEvent With AdInfo: {} and Reward: {}", info, reward);
    FirebaseTelemetry::LogAdRewardEarned(currentRewardedPlacement);
    // The callback is taken out before it runs, so a repeated event cannot pay the same reward
    // twice.
    std::exchange(currentRewardCallback, {})();
}

void AdsSystem::OnRewardedClosed(AdInfo info) {
    Debug("Received RewardedVideoOnAdClosedEvent With AdInfo: {}", info);
    rewardedShowInProgress = false;
    rewardedDisplayed = false;
    rewardedDisplayTimeoutCoro.Stop();
    rewardedRetryAttempt = 0;
    // Loading again as soon as one ad closes gives the next request a chance to find one ready.
    LoadRewardedAd();
}

// A failed banner load is just logged: unlike a failed display it is not sent to telemetry, and no
// retry is started here.
void AdsSystem::OnBannerLoadFailed(AdError error) const {
    Debug("Received BannerOnAdLoadFailedEvent With Error: {}", TextOf(error));
}

void AdsSystem::OnBannerDisplayFailed(AdInfo info, AdError error) const {
    Debug("Received BannerOnAdDisplayFailedEvent With AdInfo: {} and Error: {}", info, TextOf(error));
    FirebaseTelemetry::LogAdFailed("banner", "banner", "display", TextOf(error));
}
