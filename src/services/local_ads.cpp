/*
 * Serves rewarded ads by playing the one shared `HouseAdvert`. `LocalAds` creates ads that hold a
 * load flag: `Load` sets it, `Show` spends it and starts the advert. The advert's `ended` event
 * then comes back through `OnEnded` as `closed`, with `rewarded` before it if the advert was
 * watched to its end.
 */
#include "services/local_ads.h"

#include "engine/core/log.h"
#include "engine/scene/runtime.h"
#include "services/device_facts.h"
#include "services/house_advert.h"

namespace {

class LocalRewardedAd final : public RewardedAd, public Referent {
public:
    LocalRewardedAd(AdMediation& owner, HouseAdvert& houseAdvert, std::string_view adUnitId)
        : mediation(owner), advert(houseAdvert), unit(adUnitId) {
        advert.clicked.Add(*this, [this] { clicked.Raise(unit); });
        advert.ended.Add(*this, &LocalRewardedAd::OnEnded);
    }

    void Load() override {
        isLoaded = true;
        loaded.Raise(unit);
    }

    // The advert is shared, so while it plays no ad is ready, even one that has been loaded.
    bool IsReady() const override { return isLoaded && !isDestroyed && !advert.IsPlaying(); }

    void Show(std::string_view placement) override {
        if (!IsReady()) {
            displayFailed.Raise(unit, "No advert is loaded");
            return;
        }
        // One load pays for one showing: the next `Show` fails until `Load` is called again.
        isLoaded = false;
        advert.Play();
        displayed.Raise(unit);
        mediation.impressionDataReady.Raise(AdImpression{
            .adFormat = "rewarded", .adNetwork = "house", .adUnitName = unit, .placement = std::string(placement)});
    }

    void Destroy() override {
        isDestroyed = true;
        // While the advert plays, this comes back through `OnEnded` as `closed` without a reward.
        // When it is not playing, `Close` raises nothing.
        advert.Close();
    }

private:
    void OnEnded(bool wasWatched) const {
        if (wasWatched) {
            // The reward goes out first, so whoever acts on `closed` already knows whether it was
            // earned.
            rewarded.Raise(unit, "watched to the end");
        }
        closed.Raise(unit);
    }

    AdMediation& mediation;
    HouseAdvert& advert;
    std::string unit;
    bool isLoaded = false;
    bool isDestroyed = false;
};

/// A place that nobody has bought.
class EmptyBanner final : public BannerAd {
public:
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};

} // namespace

void LocalAds::ValidateIntegration() {
    Log::Info("[LocalAds] The house advert needs no network");
}

std::string LocalAds::EngineVersion() const {
    return runtime.Get<DeviceFacts>().engineVersion;
}

void LocalAds::SetPauseGame(bool pause) {
    // `Play` reads this as an advert starts, so a change made while one is playing counts from the
    // next.
    runtime.Get<HouseAdvert>().pausesGame = pause;
}

void LocalAds::Initialise(std::string_view appKey, std::string_view /*userId*/) {
    if (appKey.empty()) {
        initialisationFailed.Raise("There is no application key");
    } else {
        initialised.Raise("house advert only");
    }
}

std::unique_ptr<RewardedAd> LocalAds::CreateRewardedAd(std::string_view adUnitId) {
    return std::make_unique<LocalRewardedAd>(*this, runtime.Get<HouseAdvert>(), adUnitId);
}

std::unique_ptr<BannerAd> LocalAds::CreateBannerAd(std::string_view /*adUnitId*/) {
    return std::make_unique<EmptyBanner>();
}
