#pragma once

namespace engine {

// Opens the system's Wi-Fi (network) settings.
class WifiSettings {
public:
    virtual ~WifiSettings() = default;
    virtual void OpenWifiSettings() = 0;
};

}  // namespace engine
