#pragma once
#include <memory>

#include "engine/services/Attribution.h"
#include "engine/services/desktop/EventLogFile.h"

namespace engine {

class Engine;

// Desktop attribution: each event and revenue report becomes a line of the shared event log.
class JsonLinesAttribution : public Attribution {
public:
    JsonLinesAttribution(Engine& engine, std::shared_ptr<EventLogFile> file)
        : engine_(engine), file_(std::move(file)) {}

    void TrackEvent(const std::string& name) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    Engine& engine_;
    std::shared_ptr<EventLogFile> file_;
};

}  // namespace engine
