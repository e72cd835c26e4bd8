#pragma once
#include <optional>
#include <string>

#include "engine/core/LocalDateTime.h"

namespace engine {

// One notification for the platform to deliver at a local time, while or after the game runs.
struct LocalNotification {
    int id = 0;  // given by the service when the notification is created
    std::string title;
    std::string body;
    std::string group;
    std::string smallIcon;
    std::string largeIcon;
    LocalDateTime deliveryTime;
    std::optional<int> badgeNumber;

    bool operator==(const LocalNotification&) const = default;
};

}  // namespace engine
