#include <gtest/gtest.h>

#include "GameWorld.h"
#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/services/simulated/SimulatedRemoteConfig.h"
#include "game/services/AdsManager.h"
#include "game/services/RemoteConfigControl.h"

namespace {

// The fetched values (app-open off, a 40 s interval) keep ruling the game scene: after the
// switch from the loading scene and after the app went to the background and came back.
TEST(RemoteSettings, StayInForceAfterTheSwitchAndAPause) {
    TempDir data;
    ASSERT_EQ(GameWorld::FirstLaunch(data.Path()), "");
    GameWorld w(data.Path());
    auto& services = w.engine.Get<engine::Services>();
    services.simulatedRemoteConfig()->serverValues = {{"appOpenAds", 0},
                                                      {"ads_interval_android", 40}};
    auto& appOpen = services.simulatedAdNetwork()->simAppOpen();
    appOpen.fill = true;
    auto& inter = services.simulatedMediation()->simInterstitial();
    inter.fill = true;
    w.prefs().SetInt("done_ads", 1);
    w.Open();
    w.FramesUntilHome();
    ASSERT_TRUE(w.HomeShowing());
    EXPECT_TRUE(appOpen.shows.empty()) << "app-open is off remotely, also during loading";

    auto* remote = RemoteConfigControl::instance();
    ASSERT_NE(remote, nullptr) << "the remote settings died with the loading scene";
    EXPECT_EQ(remote->appOpenAds, 0);
    EXPECT_EQ(remote->ads_interval_android, 40);

    w.engine.SendApplicationPause(true);
    w.engine.SendApplicationPause(false);
    w.Frames(2);
    EXPECT_TRUE(appOpen.shows.empty()) << "a return from the background shows no app-open ad";
    ASSERT_EQ(RemoteConfigControl::instance(), remote);

    // An interstitial closes; the next one is allowed 40 + 1 s later, not 25 + 1 s.
    auto* ads = AdsManager::instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(inter.IsReady());
    ads->ShowAdUnit([] {}, "test");
    w.Frames(1);
    ASSERT_TRUE(inter.Close());
    w.Frames(30 * 60);
    EXPECT_FALSE(ads->doneAdsInterval) << "still inside the remote interval at 30 s";
    w.Frames(11 * 60 + 1);
    EXPECT_TRUE(ads->doneAdsInterval);
}

}  // namespace
