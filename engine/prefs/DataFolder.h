#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Where the player's data lives: the --data-dir override, else the XDG data home.
class DataFolder {
public:
    DataFolder() = delete;

    // The override when given, else $XDG_DATA_HOME/chimeralab (absolute values only, as XDG
    // asks), else $HOME/.local/share/chimeralab, else the account's home from the user
    // database. Empty when none of them is known.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);

    // Creates the folder if needed and proves it takes a new file under a name of the same
    // form and length as the store's temporary files (so a path too long for a save fails
    // here); false, with a log error naming the folder, when it does not.
    static bool EnsureWritable(const std::filesystem::path& folder, Log& log);

    // A fresh folder of its own under the system's temporary folder, for a run that must not
    // touch the player's data; empty (with `error` set) when none can be made.
    static std::filesystem::path MakeTemporary(std::string& error);
};

// The exclusive claim of one game on a data folder: a lock file held with flock for the life
// of the object (the process's, in practice), so a second game on the same folder cannot
// overwrite the first one's saves.
class DataFolderLock {
public:
    static constexpr const char* fileName = ".chimeralab.lock";
    enum class Outcome { Held, Busy, Failed };

    DataFolderLock() = default;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    // Takes the lock on an existing folder without waiting. Busy: another process holds it.
    // Failed: the lock file cannot be opened or is no regular file (`error` says why).
    Outcome Acquire(const std::filesystem::path& folder, std::string& error);
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace engine
