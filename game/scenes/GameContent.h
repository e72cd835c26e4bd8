#pragma once
#include <filesystem>
#include <memory>
#include <vector>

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
    const std::vector<std::shared_ptr<GameAsset>>& assets() const { return assets_; }

    GameOptions options;
    std::filesystem::path assetDir;
    std::filesystem::path generatedDir;

private:
    engine::Engine& engine_;
    std::vector<std::shared_ptr<GameAsset>> assets_;
};
