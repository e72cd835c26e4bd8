/*
 * Fills the engine's service slots with desktop implementations for a windowed run and leaves a
 * headless run untouched. The options are completed first, data directory, house advertisement
 * source and panel style, because InstallDesktopServices takes them as a whole. Review, link
 * opening, haptics and notifications are then set one by one. The review dialog gets the same
 * style as the house advertisements, so the two look alike.
 */
#include "game/services/GameServices.h"

#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/DesktopInAppReview.h"
#include "engine/services/desktop/DesktopLocalNotifications.h"
#include "engine/services/desktop/DesktopServices.h"
#include "engine/services/desktop/DesktopUrlOpener.h"
#include "engine/services/desktop/HapticsDesktopShake.h"
#include "game/base/GameOptions.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/services/HouseAdStyle.h"

void InstallGameServices(engine::Engine& engine, const GameOptions& options) {
    if (options.headless) return;  // the engine starts with the test doubles
    engine::DesktopServiceOptions desktop;
    desktop.dataDir = options.dataDir;
    // The house advertisements show a random creature of the two-animal catalogue.
    desktop.houseAd = [&engine]() -> engine::HouseAd {
        // Looked up on each call, not at installation, because the scene that holds the data may
        // open later. The callback keeps a reference to the engine, which therefore has to outlive
        // it.
        auto* data = engine.FindObjectOfType<DataManager>();
        auto* catalogue = data ? data->GetAsset<Mix2AnimalAsset>() : nullptr;
        // Without a data manager, a catalogue or any creature, an empty house advertisement is
        // returned, and the random pick below never faces an empty list.
        if (!catalogue || catalogue->GetListCreature().empty()) return {};
        const auto& list = catalogue->GetListCreature();
        const auto& item = list[size_t(engine.random().Range(0, int(list.size())))];
        return {item.Name, item.Icon};
    };
    desktop.style = HouseAdStyle();
    engine::InstallDesktopServices(engine, desktop);
    auto& services = engine.Get<engine::Services>();
    services.SetReview(std::make_unique<engine::DesktopInAppReview>(engine, desktop.style));
    services.SetUrlOpener(std::make_unique<engine::DesktopUrlOpener>(engine.log()));
    engine.Get<engine::HapticsService>().SetHaptics(
        std::make_unique<engine::HapticsDesktopShake>(engine));
    engine.Get<engine::LocalNotificationService>().SetNotifications(
        std::make_unique<engine::DesktopLocalNotifications>(
            engine.log(),
            std::filesystem::path(options.dataDir) /
                engine::NotificationScheduleFile::defaultFileName,
            options.desktopNotifier));
}
