#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/Engine.h"

namespace engine {

PlayerPrefs::PlayerPrefs(Engine& engine)
    : engine_(engine), store_(std::make_unique<Prefs>(std::filesystem::path(), engine.log())) {}

void PlayerPrefs::Open(const std::filesystem::path& file) {
    store_ = std::make_unique<Prefs>(file, engine_.log());
    store_->Load();
    persistent_ = true;
}

bool PlayerPrefs::Save() {
    ++saveCount_;
    if (!persistent_) return true;
    return store_->Save();
}

}  // namespace engine
