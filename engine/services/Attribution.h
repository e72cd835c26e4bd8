#pragma once
#include <string>

#include "engine/services/AdTypes.h"

namespace engine {

// The attribution service: named events and ad revenue reports.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& name) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine
