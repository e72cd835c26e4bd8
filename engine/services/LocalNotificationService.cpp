/*
 * Owns the implementation of the local notifications and hands it the engine's wall-clock time on
 * each update, so schedules follow calendar time and not frame time.
 */
#include "engine/services/LocalNotificationService.h"

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/services/simulated/Offline.h"

namespace engine {

LocalNotificationService::LocalNotificationService(Engine& engine)
    : engine_(engine), notifications_(std::make_unique<OfflineLocalNotifications>()) {}

LocalNotificationService::~LocalNotificationService() = default;

void LocalNotificationService::SetNotifications(std::unique_ptr<LocalNotifications> notifications) {
    // Ignoring null keeps the pointer filled; Update and notifications() dereference it unchecked.
    if (notifications) notifications_ = std::move(notifications);
}

void LocalNotificationService::Update() {
    notifications_->Poll(engine_.Get<WallClock>().NowEpoch());
}

}  // namespace engine
