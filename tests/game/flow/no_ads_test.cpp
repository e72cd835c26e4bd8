#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/services/Services.h"
#include "engine/services/doubles/SimulatedAdNetwork.h"
#include "engine/services/doubles/SimulatedMediationAds.h"
#include "game/services/AdsManager.h"
#include "game/services/FallbackAdsManager.h"
#include "game/shell/UIManager.h"

namespace {

bool HomeShowing(GameWorld& w) {
    auto* ui = w.engine.FindObjectOfType<UIManager>();
    ScreenBase* home = ui ? ui->FindScreen("ScreenHome") : nullptr;
    return home && home->isShowing;
}

// With --no-ads nothing is shown, whatever is loaded: no app-open advertisement on a later
// launch or on a return from the background, no banner, no interstitial; every continuation,
// the rewarded ones too, runs at once.
TEST(NoAds, NoAdvertisementOfAnyKindAndEveryContinuationAtOnce) {
    TempDir data;
    {
        GameWorld first(data.Path());
        ASSERT_EQ(first.Run("wait-until 10 shown ScreenHome\n"), 0) << first.Output();
    }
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
    for (int i = 0; i < 2000 && !HomeShowing(w); ++i) w.Frames(1);
    ASSERT_TRUE(HomeShowing(w)) << "the game scene opens without waiting for an advertisement";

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
