/*
 * Reads the game's catalogues into a list of shared assets, either directly in Load or ahead of
 * time on another thread. ReadAhead leaves its result in a future, and Load takes it when the
 * folder matches and reads the files itself otherwise. ReadAll touches no member, which lets both
 * ways share it.
 */
#include "game/scenes/GameContent.h"

#include <system_error>

#include "engine/core/Engine.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

GameContent::GameContent(engine::Engine& engine) : engine_(engine) {}

GameContent::Read GameContent::ReadAll(const std::filesystem::path& dir, engine::Log& log) {
    Read read;
    auto data = dir / "data";
    std::shared_ptr<AnimalAsset> animals = AnimalAsset::LoadFromFile(data / "animals.json", log);
    std::shared_ptr<Mix2AnimalAsset> mix2 = Mix2AnimalAsset::LoadFromFile(data / "mix2.json", log);
    std::shared_ptr<Mix3AnimalAsset> mix3 = Mix3AnimalAsset::LoadFromFile(data / "mix3.json", log);
    std::shared_ptr<CreaturePowerAsset> power =
        CreaturePowerAsset::LoadFromFile(data / "power.json", log);
    // The power asset refers to the other three by plain pointers. They stay valid while the
    // shared list keeps those assets alive, and one that failed to load is left as null.
    if (power) {
        power->animalAsset = animals.get();
        power->mix2AnimalAsset = mix2.get();
        power->mix3AnimalAsset = mix3.get();
    }
    for (std::shared_ptr<GameAsset> a :
         std::initializer_list<std::shared_ptr<GameAsset>>{animals, mix2, mix3, power})
        if (a) read.assets.push_back(std::move(a));
    return read;
}

void GameContent::ReadAhead(const std::filesystem::path& dir) {
#if defined(__EMSCRIPTEN__)
    // The browser build has no threads (nor exceptions to say so): Load reads them itself.
    (void)dir;
#else
    // A read that Load has not yet taken is kept, and a further call is ignored even for another
    // folder.
    if (ahead_.valid()) return;
    try {
        // The thread logs into a log of its own, which Load hands on.
        ahead_ = std::async(std::launch::async, [dir] {
            engine::Log own;
            Read read = ReadAll(dir, own);
            read.lines.assign(own.Lines().begin(), own.Lines().end());
            return read;
        });
        aheadDir_ = dir;
    } catch (const std::system_error&) {
        // No thread to be had: Load reads them itself.
    }
#endif
}

void GameContent::Load(const std::filesystem::path& dir) {
    assetDir = dir;
    assets_.clear();
    auto& log = engine_.log();
    if (ahead_.valid()) {
        // Waits for the thread if it is still reading and empties the future, so a later Load
        // reads the files afresh. A result for another folder is dropped here.
        Read read = ahead_.get();
        if (aheadDir_ == dir) {
            for (const engine::LogLine& line : read.lines) log.Write(line.level, line.text);
            assets_ = std::move(read.assets);
            return;
        }
    }
    assets_ = ReadAll(dir, log).assets;
}
