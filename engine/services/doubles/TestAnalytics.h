/*
 * Stores logged events in order with their parameters, and counts them by name or by name and one
 * string parameter, so a test can check what was reported.
 */
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Analytics.h"

namespace engine {

// Keeps every event in memory for assertions.
class TestAnalytics : public Analytics {
public:
    struct Event {
        std::string name;
        Json::Value params;
    };
    std::vector<Event> events;
    bool dependenciesAvailable = true;

    void LogEvent(const std::string& name, const Json::Value& params) override {
        events.push_back({name, params});
    }
    // Answers before returning, with the flag as it stands at the call.
    void CheckDependencies(std::function<void(bool)> done) override {
        if (done) done(dependenciesAvailable);
    }

    int Count(std::string_view name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name;
        return n;
    }
    // Events of that name whose string parameter `key` equals `value`.
    int Count(std::string_view name, std::string_view key, std::string_view value) const {
        int n = 0;
        for (const auto& e : events) {
            if (e.name != name) continue;
            const Json::Value* v = Json::Find(e.params, key);
            // A missing parameter or one of another type does not count: the number 3 does not
            // match the text "3".
            n += v && v->is_string() && v->get<std::string>() == value;
        }
        return n;
    }
};

}  // namespace engine
