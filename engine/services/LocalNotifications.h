#pragma once
#include <ctime>
#include <optional>
#include <vector>

#include "engine/services/LocalNotification.h"
#include "engine/services/NotificationChannel.h"

namespace engine {

// The platform's local notifications: channels, scheduling and cancelling, and what opened
// the app.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    // Registers the channels and readies the service.
    virtual void Initialize(const std::vector<NotificationChannel>& channels) = 0;
    // A new notification with a fresh identifier, or nullopt when the service can make none.
    virtual std::optional<LocalNotification> CreateNotification() = 0;
    // Schedules it for its delivery time; one with the same identifier is replaced.
    virtual void Schedule(const LocalNotification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelScheduled(int id) = 0;
    // What is still to be delivered, by delivery time.
    virtual std::vector<LocalNotification> Scheduled() const = 0;
    // The notification the player opened the app from, if any.
    virtual std::optional<int> OpeningNotification() const = 0;
    // Takes every delivered notification off the screen.
    virtual void CancelAllDisplayed() = 0;
    // Once a frame with the wall clock: a stand-in delivers what has come due.
    virtual void Poll(std::time_t /*now*/) {}
};

}  // namespace engine
