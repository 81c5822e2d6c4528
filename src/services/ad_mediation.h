#pragma once

#include "engine/core/event.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// An outside service that fills the game's places for adverts. It tells everything on the main thread. `AdInfo` and
// `AdReward` are its own descriptions, for the log.

using AdInfo = const std::string&;
using AdReward = const std::string&;
/// Nothing when the service gives no reason.
using AdError = const std::optional<std::string>&;

struct AdImpression {
    std::string adFormat;
    std::string adNetwork;
    std::string adUnitName;
    std::string placement;
    std::optional<double> revenue;
    std::string precision;
    std::string country;
};

/// What every kind of advert tells.
class Ad {
public:
    Event<AdInfo> loaded;
    Event<AdError> loadFailed;
    Event<AdInfo> displayed;
    Event<AdInfo, AdError> displayFailed;
    Event<AdInfo> clicked;

    virtual ~Ad() = default;

    /// Gives back what the advert holds. It shows nothing from then on.
    virtual void Destroy() = 0;
};

/// Fills the screen, and earns something when it is watched to its end.
class RewardedAd : public Ad {
public:
    Event<AdInfo, AdReward> rewarded;
    Event<AdInfo> closed;
    Event<AdInfo> infoChanged;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    /// Uses up what was loaded.
    virtual void Show(std::string_view placement) = 0;
};

class BannerAd : public Ad {
public:
    Event<AdInfo> collapsed;
    Event<AdInfo> leftApplication;
    Event<AdInfo> expanded;

    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class AdMediation {
public:
    /// With a description of the service's configuration.
    Event<const std::string&> initialised;
    Event<AdError> initialisationFailed;
    Event<const std::optional<AdImpression>&> impressionDataReady;

    virtual ~AdMediation() = default;

    virtual void ValidateIntegration() = 0;
    virtual std::string EngineVersion() const = 0;
    /// Whether the service stops the game's time while an advert shows.
    virtual void SetPauseGame(bool pause) = 0;
    virtual void Initialise(std::string_view appKey, std::string_view userId) = 0;

    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view adUnitId) = 0;
    virtual std::unique_ptr<BannerAd> CreateBannerAd(std::string_view adUnitId) = 0;
};
