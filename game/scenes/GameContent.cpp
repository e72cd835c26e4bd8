#include "game/scenes/GameContent.h"

#include "engine/core/Engine.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"

GameContent::GameContent(engine::Engine& engine) : engine_(engine) {}

void GameContent::Load(const std::filesystem::path& dir) {
    assetDir = dir;
    assets_.clear();
    auto& log = engine_.log();
    auto data = dir / "data";
    std::shared_ptr<AnimalAsset> animals = AnimalAsset::LoadFromFile(data / "animals.json", log);
    std::shared_ptr<Mix2AnimalAsset> mix2 = Mix2AnimalAsset::LoadFromFile(data / "mix2.json", log);
    std::shared_ptr<Mix3AnimalAsset> mix3 = Mix3AnimalAsset::LoadFromFile(data / "mix3.json", log);
    std::shared_ptr<CreaturePowerAsset> power =
        CreaturePowerAsset::LoadFromFile(data / "power.json", log);
    if (power) {
        power->animalAsset = animals.get();
        power->mix2AnimalAsset = mix2.get();
        power->mix3AnimalAsset = mix3.get();
    }
    for (std::shared_ptr<GameAsset> a :
         std::initializer_list<std::shared_ptr<GameAsset>>{animals, mix2, mix3, power})
        if (a) assets_.push_back(std::move(a));
}
