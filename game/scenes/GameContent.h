#pragma once
#include <filesystem>
#include <future>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "game/base/GameAsset.h"
#include "game/scenes/GameScenes.h"

namespace engine {
class Engine;
}

// The authored content the scenes hand to their components: the catalogue assets, loaded
// once per run from the asset folder, and the options of the run.
class GameContent : public engine::Subsystem {
public:
    explicit GameContent(engine::Engine& engine);

    // Loads the four catalogue assets (each missing one is logged and left out).
    void Load(const std::filesystem::path& assetDir);
    // Starts reading and parsing the catalogues of assetDir on a thread of their own, while the
    // window opens; the Load of the same folder that follows takes them, and writes their log
    // lines then, as a Load that reads them itself would. Does nothing where no thread starts.
    void ReadAhead(const std::filesystem::path& assetDir);
    const std::vector<std::shared_ptr<GameAsset>>& assets() const { return assets_; }

    GameOptions options;
    std::filesystem::path assetDir;
    std::filesystem::path generatedDir;

private:
    struct Read {
        std::vector<std::shared_ptr<GameAsset>> assets;
        std::vector<engine::LogLine> lines;
    };
    static Read ReadAll(const std::filesystem::path& assetDir, engine::Log& log);

    engine::Engine& engine_;
    std::vector<std::shared_ptr<GameAsset>> assets_;
    std::filesystem::path aheadDir_;
    std::future<Read> ahead_;
};
