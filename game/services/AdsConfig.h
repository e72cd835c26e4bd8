#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Subsystem.h"

namespace engine {
class Engine;
}

// The build's advertising settings (SDK key, unit identifiers, request keyword), read from
// assets/config/ads.json when first asked for. A missing or broken file leaves them empty,
// with a log warning; the key is never logged.
class AdsConfig : public engine::Subsystem {
public:
    explicit AdsConfig(engine::Engine& engine);

    // Reads the file again; false (with a warning) when it cannot be read or parsed.
    bool LoadFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();

    std::string sdkKey;
    std::string interstitialUnit;
    std::string rewardedUnit;
    std::string fallbackInterstitialUnit;
    std::string bannerUnit;
    std::string appOpenUnit;
    std::string interstitialKeyword;

private:
    engine::Engine& engine_;
};
