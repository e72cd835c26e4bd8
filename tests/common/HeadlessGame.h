#pragma once
#include <filesystem>

#include "engine/core/Engine.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/UIManager.h"

// The real game on a bare engine, headless: where tests and benchmarks that draw or step the
// frames themselves start from.
namespace headless_game {

// Registers the game's scenes with its data in `dataDir` (created when missing); the caller
// opens scene 0.
inline void Register(engine::Engine& e, const std::filesystem::path& dataDir, bool noAds = false) {
    std::filesystem::create_directories(dataDir);
    GameOptions options;
    options.dataDir = dataDir.string();
    options.headless = true;
    options.noAds = noAds;
    RegisterGameScenes(e, options);
}

inline bool HomeShown(engine::Engine& e) {
    auto* ui = e.FindObjectOfType<UIManager>();
    ScreenBase* home = ui ? ui->FindScreen("ScreenHome") : nullptr;
    return home && home->isShowing;
}

// Steps frames until the home screen shows, at most `maxFrames`; whether it did.
inline bool StepUntilHome(engine::Engine& e, int maxFrames = 60 * 15) {
    for (int i = 0; i < maxFrames && !HomeShown(e); ++i) e.StepFrame();
    return HomeShown(e);
}

}  // namespace headless_game
