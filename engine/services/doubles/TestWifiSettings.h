#pragma once
#include "engine/services/WifiSettings.h"

namespace engine {

// Counts the calls.
class TestWifiSettings : public WifiSettings {
public:
    int openCount = 0;
    void OpenWifiSettings() override { ++openCount; }
};

}  // namespace engine
