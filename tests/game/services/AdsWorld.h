/*
 * Gives ad service tests a complete engine whose networks are simulated and whose analytics,
 * attribution and toasts are recorded. Constructing the fixture installs the doubles and binds
 * references to them, but creates no game service. A test can therefore script the networks or the
 * preferences first, then call Build, and afterwards move time on with Frames or Wait. Nothing
 * advances between those calls.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/Services.h"
#include "engine/services/doubles/TestAnalytics.h"
#include "engine/services/doubles/TestAttribution.h"
#include "engine/services/doubles/TestDoubles.h"
#include "engine/services/doubles/TestToast.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/services/simulated/SimulatedReachability.h"
#include "engine/services/simulated/SimulatedRemoteConfig.h"
#include "game/services/AdsManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/FallbackAdsManager.h"
#include "game/services/RemoteConfigControl.h"

// A world with the four ad services on the simulated networks and the recording doubles, stepped
// frame by frame (1/60 s).
class AdsWorld : public ::testing::Test {
protected:
    engine::Engine engine;
    // The comma expression runs the installation during member initialisation and yields true. It
    // has to stay below the engine and above the references, because members initialise in
    // declaration order and those references dereference what the installation registered.
    bool doubles_ = (engine::InstallTestDoubles(engine), true);
    engine::Services& services = engine.Get<engine::Services>();
    engine::SimulatedMediationAds& sdk = *services.simulatedMediation();
    engine::SimulatedAdNetwork& network = *services.simulatedAdNetwork();
    engine::SimulatedAdUnit& inter = sdk.simInterstitial();
    engine::SimulatedAdUnit& rewarded = sdk.simRewarded();
    engine::SimulatedAdUnit& fallbackInter = network.simInterstitial();
    engine::SimulatedAdUnit& appOpenUnit = network.simAppOpen();
    engine::SimulatedAdUnit& banner = network.simBanner();
    engine::TestAnalytics& analytics = *services.Find<engine::TestAnalytics>();
    engine::TestAttribution& attribution = *services.Find<engine::TestAttribution>();
    engine::TestToast& toast = *services.Find<engine::TestToast>();
    engine::SimulatedReachability& reach = *services.simulatedReachability();
    engine::PlayerPrefs& prefs = engine.Get<engine::PlayerPrefs>();

    // These four stay null until Build has run.
    RemoteConfigControl* remote = nullptr;
    AdsManager* ads = nullptr;
    FallbackAdsManager* fallback = nullptr;
    AppOpenAdManager* appOpen = nullptr;

    // Creates the services as the loading scene does, then lets the loads settle.
    void Build(double settleSeconds = 1.0) {
        remote = engine.CreateObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
        ads = engine.CreateObject("AdsManager")->AddComponent<AdsManager>();
        fallback = engine.CreateObject("FallbackAdsManager")->AddComponent<FallbackAdsManager>();
        appOpen = engine.CreateObject("AppOpenAdManager")->AddComponent<AppOpenAdManager>();
        // The default of one second is 60 frames; a test that wants to see loads still in flight
        // passes a shorter time.
        Wait(settleSeconds);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFrame();
    }
    // Rounds to the nearest frame, so a product just under a whole number does not lose one: 0.15
    // s is 9 frames. Less than half a frame steps nothing.
    void Wait(double seconds) { Frames(int(std::lround(seconds * 60))); }
    double Now() const { return engine.time().time(); }
};
