/*
 * Builds one new double for each of eight services and hands it over by unique_ptr, so the
 * receiving service owns it and a test reaches it through the engine rather than through a pointer
 * of its own.
 */
#include "engine/services/doubles/TestDoubles.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/services/HapticsService.h"
#include "engine/services/LocalNotificationService.h"
#include "engine/services/Services.h"
#include "engine/services/doubles/HapticsTestDouble.h"
#include "engine/services/doubles/TestAnalytics.h"
#include "engine/services/doubles/TestAttribution.h"
#include "engine/services/doubles/TestInAppReview.h"
#include "engine/services/doubles/TestLocalNotifications.h"
#include "engine/services/doubles/TestToast.h"
#include "engine/services/doubles/TestUrlOpener.h"
#include "engine/services/doubles/TestWifiSettings.h"

namespace engine {

void InstallTestDoubles(Engine& engine) {
    auto& s = engine.Get<Services>();
    s.SetAnalytics(std::make_unique<TestAnalytics>());
    s.SetAttribution(std::make_unique<TestAttribution>());
    s.SetToast(std::make_unique<TestToast>());
    s.SetWifiSettings(std::make_unique<TestWifiSettings>());
    s.SetReview(std::make_unique<TestInAppReview>());
    s.SetUrlOpener(std::make_unique<TestUrlOpener>());
    // Haptics and local notifications are held by services of their own, so they are not set
    // through Services like the six above.
    engine.Get<HapticsService>().SetHaptics(std::make_unique<HapticsTestDouble>());
    engine.Get<LocalNotificationService>().SetNotifications(
        std::make_unique<TestLocalNotifications>());
}

}  // namespace engine
