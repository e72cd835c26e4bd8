#pragma once
#include <filesystem>
#include <optional>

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

    // Creates the folder if needed and proves it takes a new file; false, with a log error
    // naming the folder, when it does not.
    static bool EnsureWritable(const std::filesystem::path& folder, Log& log);
};

}  // namespace engine
