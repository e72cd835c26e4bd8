#pragma once
#include <string>

namespace engine {

// A channel the player can silence on its own: one per kind of reminder.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

}  // namespace engine
