#pragma once
#include <functional>
#include <string>

#include "engine/prefs/Json.h"

namespace engine {

// The analytics service: named events with parameters (a JSON object).
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const std::string& name, const Json::Value& params) = 0;
    // Reports whether the platform's dependencies are available (at once or later).
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
};

}  // namespace engine
