#pragma once

#include "services/ad_mediation.h"

class Runtime;

/// Fills every rewarded place with the `HouseAdvert`, and has no banner to offer.
class LocalAds final : public AdMediation {
public:
    explicit LocalAds(Runtime& owner) : runtime(owner) {}

    void ValidateIntegration() override;
    std::string EngineVersion() const override;
    void SetPauseGame(bool pause) override;
    void Initialise(std::string_view appKey, std::string_view userId) override;

    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId) override;
    std::unique_ptr<BannerAd> CreateBannerAd(std::string_view adUnitId) override;

private:
    Runtime& runtime;
};
