#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Subsystem.h"
#include "engine/prefs/Prefs.h"

namespace engine {

// The engine's preference store as the game sees it: one per engine. Until Open() names a
// file it keeps everything in memory and Save() only reports success (tests use this).
class PlayerPrefs : public Subsystem {
public:
    explicit PlayerPrefs(Engine& engine);

    // Uses the file from now on, loading what it holds.
    void Open(const std::filesystem::path& file);
    bool isPersistent() const { return persistent_; }

    int GetInt(std::string_view key, int defaultValue = 0) const { return store_->GetInt(key, defaultValue); }
    void SetInt(std::string_view key, int value) { store_->SetInt(key, value); }
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const {
        return store_->GetString(key, defaultValue);
    }
    void SetString(std::string_view key, std::string_view value) { store_->SetString(key, value); }
    bool HasKey(std::string_view key) const { return store_->HasKey(key); }
    void DeleteKey(std::string_view key) { store_->DeleteKey(key); }
    void DeleteAll() { store_->DeleteAll(); }
    // Writes to disk before returning (atomically) when anything changed since the last write
    // (or the file has gone); with nothing new it writes nothing and reports success.
    bool Save();
    // Every Save call, and the ones that wrote (or, in memory, would have written).
    int saveCount() const { return saveCount_; }
    int writeCount() const { return writeCount_; }
    // The store itself, for tools such as the automation runner.
    Prefs& store() { return *store_; }

private:
    Engine& engine_;
    std::unique_ptr<Prefs> store_;
    bool persistent_ = false;
    int saveCount_ = 0;
    int writeCount_ = 0;
};

}  // namespace engine
