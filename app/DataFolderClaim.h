#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/DataFolder.h"

// The data folder a run uses, claimed for this process alone. A headless run without
// --data-dir gets a fresh temporary folder, removed when the claim ends, so a test or a script
// never plans reminders or marks the month done in the player's own folder.
class DataFolderClaim {
public:
    static constexpr int kOk = 0;
    static constexpr int kExitBusy = 2;
    static constexpr int kExitDataFolder = 3;

    DataFolderClaim() = default;
    DataFolderClaim(const DataFolderClaim&) = delete;
    DataFolderClaim& operator=(const DataFolderClaim&) = delete;
    ~DataFolderClaim() { Release(); }

    // Resolves, creates, locks and checks the folder; returns kOk or the exit status, having
    // logged why. `headless` runs without --data-dir take a temporary folder.
    int Claim(const std::optional<std::filesystem::path>& override, bool headless,
              engine::Log& log);
    const std::filesystem::path& folder() const { return folder_; }
    bool temporary() const { return temporary_; }
    // Lets the lock go and removes a temporary folder.
    void Release();

private:
    std::filesystem::path folder_;
    engine::DataFolderLock lock_;
    bool temporary_ = false;
};

// The one line a second game on a folder says, and the message it shows.
inline constexpr const char* kAlreadyRunningMessage =
    "Chimera Lab is already running with this data folder";
