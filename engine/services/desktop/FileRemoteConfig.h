#pragma once
#include <filesystem>

#include "engine/services/simulated/SimulatedRemoteConfig.h"

namespace engine {

// Desktop remote configuration: the "server" is remote_config.json in the data folder, an
// object of numbers ({"ads_interval_android": 30}). No file: the fetch succeeds with no
// values. A file that is not a regular file, is larger than the settings limit, or cannot be
// read or parsed: a warning, and the fetch fails, so the cached values stay.
class FileRemoteConfig : public SimulatedRemoteConfig {
public:
    FileRemoteConfig(Engine& engine, std::filesystem::path file)
        : SimulatedRemoteConfig(engine), file_(std::move(file)) {}

protected:
    void Serve() override;

private:
    void Fail(const std::string& why);
    std::filesystem::path file_;
};

}  // namespace engine
