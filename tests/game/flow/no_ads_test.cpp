#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "game/services/AdsManager.h"
#include "game/services/FallbackAdsManager.h"

namespace {

// With --no-ads nothing is shown, whatever is loaded: no app-open advertisement on a later
// launch or on a return from the background, no banner, no interstitial; every continuation,
// the rewarded ones too, runs at once.
TEST(NoAds, NoAdvertisementOfAnyKindAndEveryContinuationAtOnce) {
    TempDir data;
    ASSERT_EQ(GameWorld::FirstLaunch(data.Path()), "");
    GameWorld w(data.Path(), /*noAds=*/true);
    auto& services = w.engine.Get<engine::Services>();
    auto& network = *services.simulatedAdNetwork();
    auto& mediation = *services.simulatedMediation();
    for (engine::SimulatedAdUnit* unit :
         {&network.simAppOpen(), &network.simBanner(), &network.simInterstitial(),
          &mediation.simInterstitial(), &mediation.simRewarded()})
        unit->fill = true;
    w.prefs().SetInt("done_ads", 1);
    w.Open();
    w.FramesUntilHome();
    ASSERT_TRUE(w.HomeShowing()) << "the game scene opens without waiting for an advertisement";

    w.engine.SendApplicationPause(true);
    w.engine.SendApplicationPause(false);
    w.Frames(2);
    EXPECT_TRUE(network.simAppOpen().shows.empty());
    EXPECT_TRUE(network.simBanner().shows.empty());
    EXPECT_FALSE(network.simBanner().IsShowing());

    int ran = 0;
    AdsManager::instance()->ShowAdUnit([&] { ++ran; }, "create_click");
    EXPECT_EQ(ran, 1);
    AdsManager::instance()->ShowRewardVideo([&] { ++ran; }, "unlock_animal");
    EXPECT_EQ(ran, 2);
    FallbackAdsManager::instance()->ShowAdInter([&] { ++ran; });
    EXPECT_EQ(ran, 3);
    w.Frames(2);
    EXPECT_TRUE(network.simInterstitial().shows.empty());
    EXPECT_TRUE(mediation.simInterstitial().shows.empty());
    EXPECT_TRUE(mediation.simRewarded().shows.empty());
}

}  // namespace
