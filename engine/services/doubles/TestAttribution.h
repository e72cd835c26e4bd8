#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Attribution.h"

namespace engine {

// Keeps every event and revenue report in memory for assertions.
class TestAttribution : public Attribution {
public:
    std::vector<std::string> events;
    std::vector<AdRevenue> revenues;

    void TrackEvent(const std::string& name) override { events.push_back(name); }
    void TrackAdRevenue(const AdRevenue& revenue) override { revenues.push_back(revenue); }

    int Count(std::string_view name) const {
        return int(std::count(events.begin(), events.end(), name));
    }
};

}  // namespace engine
