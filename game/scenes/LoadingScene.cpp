/*
 * Sets up the opening scene: first the service objects, each on a game object of its own, then a
 * canvas with the background, the logo and the loading bar. The GameContent record held by the
 * engine supplies the directories, the asset list and the ad option. References are written into
 * the components right after AddComponent returns, so these fields still hold their defaults while
 * a component is being added.
 */
#include "game/scenes/LoadingScene.h"

#include "engine/core/Engine.h"
#include "engine/services/LocalNotificationService.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"
#include "game/data/DataStatistics.h"
#include "game/data/DataUser.h"
#include "game/reminders/NotificationManager.h"
#include "game/scenes/AudioSetup.h"
#include "game/scenes/GameContent.h"
#include "game/services/AdsManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/FallbackAdsManager.h"
#include "game/services/RemoteConfigControl.h"
#include "game/shell/LitmitFps.h"
#include "game/shell/LoadingControl.h"
#include "game/shell/Master.h"
#include "game/shell/ui/UiBuild.h"

using engine::Color;

void BuildLoadingScene(engine::Scene& scene) {
    engine::Engine& e = scene.engine();
    auto& content = e.Get<GameContent>();

    scene.CreateObject("RemoteConfigControl")->AddComponent<RemoteConfigControl>();
    scene.CreateObject("Master")->AddComponent<Master>();

    engine::GameObject* audioObj = scene.CreateObject("AudioManager");
    BuildAudioManager(audioObj, content.generatedDir / "sound");

    engine::GameObject* dataObj = scene.CreateObject("DataManager");
    auto* dm = dataObj->AddComponent<DataManager>();
    // The manager's list keeps the order of the pushes below: user record, discovery, statistics.
    dm->assetsList = content.assets();
    dm->gameDatasList.push_back(dataObj->AddComponent<DataUser>());
    // After the user record, whose kept creatures it counts as discovered.
    dm->gameDatasList.push_back(dataObj->AddComponent<DataDiscovery>());
    dm->gameDatasList.push_back(dataObj->AddComponent<DataStatistics>());

    auto* ads = scene.CreateObject("AdsManager")->AddComponent<AdsManager>();
    // The same noAds option drives isDebug on all three ad services, so they cannot disagree.
    ads->isDebug = content.options.noAds;
    scene.CreateObject("AppOpenAdManager")->AddComponent<AppOpenAdManager>()->isDebug =
        content.options.noAds;
    scene.CreateObject("FallbackAdsManager")->AddComponent<FallbackAdsManager>()->isDebug =
        content.options.noAds;

    // The reminder planner plans the month when it starts, if it has not done so this month.
    auto* reminders =
        scene.CreateObject("NotificationManager")->AddComponent<NotificationManager>();
    const auto config = content.assetDir / "config";
    reminders->data = NotificationConfig::LoadFromFile(config / "notifications.json", e.log());
    reminders->contents = NotificationConfig::LoadBodies(config / "reminder_bodies.txt", e.log());
    // Only the address is stored, so the engine's notification service has to outlive the reminder
    // planner.
    reminders->manager = &e.Get<engine::LocalNotificationService>();

    engine::Canvas* canvas = ui::RootCanvas(scene, "LoadingCanvas", 0);
    engine::GameObject* root = canvas->gameObject;
    ui::Image(root, "background", "bg_loading", {0, 0}, {1080, 1920});
    // The game's logo art, as on the home screen it opens to.
    ui::Image(root, "title", "logo", {0, 420}, {960, 343});
    ui::Label(root, "subtitle", "Mix animals. Meet creatures.", {0, 270}, {1000, 90}, 52,
              Color::Hex(0x6a4fc2));

    engine::GameObject* loadingObj = ui::Rect(root, "LoadingControl", {0, -560}, {900, 200});
    auto* lc = loadingObj->AddComponent<LoadingControl>();
    // Back and fill share position and size, and the fill is created second so that it lies on
    // top.
    ui::Image(loadingObj, "sliderBack", "loading_bar_bg", {0, 0}, {840, 72});
    lc->slider = ui::Image(loadingObj, "slider", "loading_bar_fill", {0, 0}, {840, 72});
    // A horizontally filled image shows the fraction in fillAmount: 0 hides the bar, 0.5 would
    // show 420 of its 840 units.
    lc->slider->type = engine::Image::Type::Filled;
    lc->slider->fillMethod = engine::Image::FillMethod::Horizontal;
    lc->slider->fillAmount = 0.f;
    lc->tmpLoading = ui::Label(loadingObj, "tmpLoading", "Loading...", {0, 100}, {800, 80}, 48,
                               Color::Hex(0x4b2a9a));

    scene.CreateObject("LitmitFps")->AddComponent<LitmitFps>();
}
