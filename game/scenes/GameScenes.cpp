/*
 * Prepares a run in a fixed order: options and catalogues, preferences, services, sprite list, and
 * finally the two scenes, whose builders are only registered here and not run.
 */
#include "game/scenes/GameScenes.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/SpriteRegistry.h"
#include "game/scenes/GameContent.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/LoadingScene.h"
#include "game/services/GameServices.h"

namespace fs = std::filesystem;

void RegisterGameScenes(engine::Engine& engine, const GameOptions& options) {
    auto& content = engine.Get<GameContent>();
    content.options = options;
    content.generatedDir = engine::GeneratedDir();
    content.Load(engine::AssetDir());

    // Preferences are opened before the services are installed, so a service can already read
    // saved values. An empty dataDir skips the opening.
    if (!options.dataDir.empty())
        engine.Get<engine::PlayerPrefs>().Open(fs::path(options.dataDir) / "prefs.json");
    InstallGameServices(engine, options);

    fs::path sprites = content.generatedDir / "art" / "sprites.json";
    // The error code keeps a failed check from throwing; it ends in the warning like a missing
    // file.
    std::error_code ec;
    if (fs::exists(sprites, ec))
        engine.Get<engine::SpriteRegistry>().LoadFile(sprites.string());
    else
        engine.log().Warning("No sprite list at " + sprites.string() + "; pictures have no size");

    engine.scenes().Register(0, "Loading", BuildLoadingScene);
    engine.scenes().Register(1, "Game", BuildGameScene);
}
