/*
 * Tests the rewarded adverts from the request to the reward, first with the local house advert and
 * then with a fake mediation. With the fake nothing happens by itself: the test raises the events
 * that a real service would send, in the order it wants to try. Request asks for an advert and
 * counts the rewards, while Sent returns the analytics lines written since its last call. The
 * helpers therefore call Sent once after the start, to drop the lines that belong to it.
 */
#include "game/telemetry/ads_system.h"
#include "game/telemetry/outside_services.h"
#include "services/build_settings.h"
#include "services/house_advert.h"
#include "services/local_providers.h"

namespace {

using namespace testing;

/// Tells nothing by itself: the test raises its events.
struct FakeRewardedAd final : RewardedAd {
    // Ready from the beginning, so a request goes straight to Show without a loaded event.
    bool isReady = true;
    bool isDestroyed = false;
    int loads = 0;
    int shows = 0;

    void Load() override { ++loads; }
    bool IsReady() const override { return isReady; }
    void Show(std::string_view /*placement*/) override { ++shows; }
    void Destroy() override { isDestroyed = true; }
};

struct FakeBanner final : BannerAd {
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};

struct FakeMediation final : AdMediation {
    // Not owned. It is null until an advert is created, and valid only as long as the service
    // keeps that advert.
    FakeRewardedAd* ad = nullptr;

    void ValidateIntegration() override {}
    std::string EngineVersion() const override { return "1"; }
    void SetPauseGame(bool /*pause*/) override {}
    void Initialise(std::string_view /*appKey*/, std::string_view /*userId*/) override {}
    std::unique_ptr<BannerAd> CreateBannerAd(std::string_view /*adUnitId*/) override {
        return std::make_unique<FakeBanner>();
    }
    std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view /*adUnitId*/) override {
        auto made = std::make_unique<FakeRewardedAd>();
        ad = made.get();
        return made;
    }
};

/// Everything happens at time scale 0, as it does behind the death panel.
class Adverts : public TelemetryTest {
protected:
    // Providers already given to the runtime must survive UseLocalProviders, since the fake
    // mediation and the fixture's fake analytics are set before it. The service is spawned after
    // that, so that it finds them all.
    void Start() {
        UseLocalProviders(runtime);
        clock.SetTimeScale(0);
        ads = &Spawn<AdsSystem>();
        ads->debugLogging = true;
        BecomeReady();
    }

    FakeMediation& StartOnFake() {
        auto& mediation = runtime.Provide<AdMediation, FakeMediation>();
        Start();
        Sent();
        return mediation;
    }

    FakeRewardedAd& StartOnFakeAd() {
        FakeMediation& mediation = StartOnFake();
        // The service creates its advert while this event is being raised, so the pointer can be
        // followed right afterwards.
        mediation.initialised.Raise("");
        Sent();
        return *mediation.ad;
    }

    void Request(std::string_view placement = "revive") {
        ads->OnShow_Reward({asker, [this] { ++rewards; }}, placement);
        Step(2);
    }

    AdsSystem* ads = nullptr;
    Lifetime asker;
    int rewards = 0;
};

TEST_F(Adverts, TheHouseAdvertPaysOnlyWhenItIsWatchedToItsEnd) {
    Start();
    Request();
    // 4.8 s is just short of the advert's end, so closing it now must pay nothing, and the 6 s
    // that follow must not pay late.
    Run(4.8s);
    runtime.Get<HouseAdvert>().Close();
    Run(6s);
    EXPECT_EQ(rewards, 0);
    EXPECT_THAT(Sent(), Contains(StartsWith("ad_displayed ad_type='sdk' placement='levelplay_initialized'")));

    Request();
    // Asked while the first advert is still showing: it is skipped without an ad_requested line,
    // and its empty placement is written as 'none'.
    Request("");
    Run(5.1s);

    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(ads->IsRewardedAvailable());
    const std::string rest = " ad_type='rewarded' placement='revive' night=0 difficulty='unknown'";
    EXPECT_THAT(
        Sent(),
        ElementsAre("ad_requested" + rest, "ad_displayed" + rest,
                    "ad_impression ad_platform='LevelPlay' ad_format='rewarded' ad_source='house' ad_unit_name='" +
                        std::string(ThisBuild().rewardedAdUnit) +
                        "' placement='revive' value=0.00 currency='USD' precision='none' country='none' night=0",
                    "ad_skipped ad_type='rewarded' placement='none' reason='already_showing' night=0",
                    "ad_reward_earned" + rest));
    // Debug logging is on in Start, so this shows that the key is kept out of the talkative log
    // too.
    EXPECT_EQ(log.Count(LogLevel::Info, ThisBuild().adAppKey), 0);
}

TEST_F(Adverts, AfterAFailedStartEveryRequestIsSkipped) {
    // No reason is given, which the event must report as 'unknown'.
    StartOnFake().initialisationFailed.Raise(std::nullopt);
    Request("");

    EXPECT_THAT(Sent(),
                ElementsAre("ad_failed ad_type='sdk' placement='levelplay' stage='init' error='unknown' night=0",
                            StartsWith("ad_requested"),
                            "ad_skipped ad_type='rewarded' placement='unknown' reason='not_ready' night=0"));
    EXPECT_EQ(rewards, 0);
}

TEST_F(Adverts, AnAdvertThatNeverAppearsFreesTheServiceAndALateRewardCountsOnce) {
    FakeRewardedAd& ad = StartOnFakeAd();
    Request();
    // The fake only counts the call to Show and raises no displayed event. After 4.8 s the service
    // still waits and refuses a second show; after 0.3 s more it has given up and shows again.
    Run(4.8s);
    Request();
    EXPECT_EQ(ad.shows, 1);
    Run(0.3s);
    Request();
    EXPECT_EQ(ad.shows, 2);

    ad.displayFailed.Raise("", "broken");
    EXPECT_THAT(Sent().back(), HasSubstr("stage='display' error='broken'"));
    ad.isReady = false;
    Request();
    // One load came at the start, so everything since then, the failed display and the request
    // without a ready advert included, adds just one.
    EXPECT_EQ(ad.loads, 2);

    // The reward comes after its display was reported as failed. It is still paid, but the second
    // event finds nothing left to pay.
    ad.rewarded.Raise("", "");
    ad.rewarded.Raise("", "");
    EXPECT_EQ(rewards, 1);
}

TEST_F(Adverts, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    FakeRewardedAd& ad = StartOnFakeAd();
    frameLength = 0.1;
    const auto secondsToRetry = [&] {
        // Unscaled time, because the time scale is 0 here and scaled time would stand still.
        const double start = clock.UnscaledNow();
        ad.loads = 0;
        ad.loadFailed.Raise("no fill");
        RunUntil([&] { return ad.loads > 0; }, 100s);
        return clock.UnscaledNow() - start;
    };

    // The wait doubles with each failure up to 64 s and stays there. The tolerance of 0.25 s
    // covers two frames of 0.1 s.
    for (const double expected : {2, 4, 8, 16, 32, 64, 64}) {
        EXPECT_NEAR(secondsToRetry(), expected, 0.25);
    }
    // A successful load puts the wait back to its first 2 s.
    ad.loaded.Raise("");
    EXPECT_NEAR(secondsToRetry(), 2, 0.25);
}

TEST_F(Adverts, SwitchedOffTheServiceLetsGoOfItsAdverts) {
    FakeRewardedAd& ad = StartOnFakeAd();
    ad.loadFailed.Raise("no fill");
    Sent();

    ads->SetIsEnabled(false);
    ad.displayed.Raise("");
    // The retry after a first failure would be due at 2 s, so 5 s prove that it was called off.
    // The late displayed event must not be reported either.
    Run(5s);

    EXPECT_TRUE(ad.isDestroyed);
    EXPECT_EQ(ad.loads, 1);
    EXPECT_THAT(Sent(), IsEmpty());
}

} // namespace
