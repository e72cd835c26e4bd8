/*
 * Holds one Prefs store and decides whether a save needs the disk at all. Open() replaces the
 * store, so a reference taken from store() must not be kept across it.
 */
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
    std::error_code ec;
    // A file deleted since the last write forces a new one even without changes.
    bool fileThere = !persistent_ || std::filesystem::exists(store_->File(), ec);
    // The same bytes again would only wear the disk (and cost two flushes).
    if (!store_->HasUnsavedChanges() && fileThere) return true;
    ++writeCount_;
    if (!persistent_) {
        store_->MarkSaved();
        return true;
    }
    // On failure the changes stay marked unsaved, so the next call tries again.
    if (!store_->Save()) return false;
    store_->MarkSaved();
    return true;
}

}  // namespace engine
