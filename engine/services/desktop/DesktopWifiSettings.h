#pragma once
#include <string>
#include <vector>

#include "engine/services/WifiSettings.h"

namespace engine {

class Log;

// Starts the desktop's network settings tool, trying fixed command lines in turn (no shell is
// involved); logs what it would have opened when none can be started.
class DesktopWifiSettings : public WifiSettings {
public:
    explicit DesktopWifiSettings(Log& log);
    void OpenWifiSettings() override;

    // The command lines tried, in order.
    std::vector<std::vector<std::string>> candidates;

private:
    Log& log_;
};

}  // namespace engine
