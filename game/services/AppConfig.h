#pragma once
#include <filesystem>
#include <string>

#include "engine/core/Subsystem.h"

namespace engine {
class Engine;
}

// The build's application settings, read from assets/config/app.json when first asked for.
// A missing file or a value that is not a package name keeps the default, with a log line.
class AppConfig : public engine::Subsystem {
public:
    static constexpr const char* kDefaultPackageName = "com.chimeralab.game";
    static constexpr const char* kStorePagePrefix = "market://details?id=";

    explicit AppConfig(engine::Engine& engine);

    // Reads the file again; false (with a warning) when it cannot be read or parsed.
    bool LoadFile(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
    // Dot-separated words of letters, digits and '_', each starting with a letter.
    static bool IsPackageName(const std::string& name);

    // The application identifier in the store.
    std::string packageName = kDefaultPackageName;
    // The game's page in the store app.
    std::string StorePageUrl() const { return kStorePagePrefix + packageName; }

private:
    engine::Engine& engine_;
};
