/*
 * Holds the schedule as a plain list in the order of scheduling and sorts only the copy that
 * Scheduled returns.
 */
#include "engine/services/simulated/Offline.h"

#include <algorithm>

namespace engine {

std::optional<LocalNotification> OfflineLocalNotifications::CreateNotification() {
    LocalNotification n;
    n.id = nextId_++;
    return n;
}

void OfflineLocalNotifications::Schedule(const LocalNotification& notification) {
    // Dropping the old entry first keeps one per id: scheduling id 3 twice leaves only the second.
    CancelScheduled(notification.id);
    scheduled_.push_back(notification);
}

void OfflineLocalNotifications::CancelScheduled(int id) {
    std::erase_if(scheduled_, [&](const LocalNotification& s) { return s.id == id; });
}

std::vector<LocalNotification> OfflineLocalNotifications::Scheduled() const {
    auto out = scheduled_;
    // Stable, so notifications due at the same time keep their scheduling order.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return a.deliveryTime < b.deliveryTime; });
    return out;
}

}  // namespace engine
