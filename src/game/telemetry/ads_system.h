#pragma once

#include "engine/scene/singleton.h"
#include "services/ad_mediation.h"

/// Shows a rewarded advert when the game asks for one. The one instance outlives every scene, and all its waits go on
/// at time scale 0.
class AdsSystem final : public Singleton<AdsSystem> {
public:
    static constexpr float MaxRetryDelay = 64;

    bool debugLogging = false;

    /// Returns at once. `callback` runs once if the reward is earned, and otherwise never.
    void OnShow_Reward(Callback<> callback, std::string_view placement = "unknown");
    bool IsRewardedAvailable() const;

    /// The banner is never loaded, so there is nothing to see.
    void OnShow_Banner_Top();
    void OnHide_Banner();

private:
    void OnCreate() override;
    void OnEnable() override { shuttingDown = false; }
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationQuit() override { isAppQuitting = true; }

    void InitializeLevelPlay();
    void SdkInitializationCompletedEvent(const std::string& configuration);
    void SdkInitializationFailedEvent(AdError error) const;
    void ImpressionDataReadyEvent(const std::optional<AdImpression>& impression) const;
    void EnableAds();
    void ListenTo(RewardedAd& ad);
    void ListenTo(BannerAd& ad);
    void OnlyLog(Event<AdInfo>& event, std::string_view what);
    void LoadAllAds();
    void LoadRewardedAd();

    Sequence ShowSequence();
    static Sequence AdDisplaySoftTimeout(Callback<> onTimeout, float seconds);
    Sequence RetryAfterDelay(Callback<> action, float delay) const;

    void OnDisplayTimeout();
    void OnRewardedLoaded(AdInfo info);
    void OnRewardedLoadFailed(AdError error);
    void OnRewardedDisplayed(AdInfo info);
    void OnRewardedDisplayFailed(AdInfo info, AdError error);
    void OnRewarded(AdInfo info, AdReward reward);
    void OnRewardedClosed(AdInfo info);
    void OnBannerLoadFailed(AdError error) const;
    void OnBannerDisplayFailed(AdInfo info, AdError error) const;

    template <class... Args> void Subscribe(Event<Args...>& event, auto handler) {
        if (subscriptions) {
            event.Add(*subscriptions, std::bind_front(handler, this));
        }
    }

    template <class... Args> void Debug(fmt::format_string<Args...> format, Args&&... args) const {
        if (debugLogging) {
            Log::Info("[LevelPlaySample] {}", fmt::format(format, std::forward<Args>(args)...));
        }
    }

    std::unique_ptr<BannerAd> bannerAd;
    std::unique_ptr<RewardedAd> rewardedVideoAd;
    /// Owns every subscription to the outside service, so that they all end together.
    std::optional<Lifetime> subscriptions;
    Callback<> currentRewardCallback;
    std::string currentRewardedPlacement = "unknown";
    bool isAdsEnabled = false;
    bool rewardedShowInProgress = false;
    bool rewardedDisplayed = false;
    SequenceHandle rewardedDisplayTimeoutCoro;
    SequenceHandle rewardedRetryCoro;
    bool shuttingDown = false;
    int rewardedRetryAttempt = 0;
    bool isAppQuitting = false;
};
