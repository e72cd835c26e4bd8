#pragma once
#include <memory>

#include "engine/services/Analytics.h"
#include "engine/services/desktop/EventLogFile.h"

namespace engine {

class Engine;

// Desktop analytics: each event becomes a line of the shared event log.
class JsonLinesAnalytics : public Analytics {
public:
    JsonLinesAnalytics(Engine& engine, std::shared_ptr<EventLogFile> file)
        : engine_(engine), file_(std::move(file)) {}

    void LogEvent(const std::string& name, const Json::Value& params) override;
    void CheckDependencies(std::function<void(bool)> done) override {
        if (done) done(true);
    }

private:
    Engine& engine_;
    std::shared_ptr<EventLogFile> file_;
};

}  // namespace engine
