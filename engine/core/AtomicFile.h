#pragma once
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces a file whole or not at all: the bytes go to a fresh temporary name created
// exclusively in the target's folder (never through a planted file or link), every write, the
// sync and the close are checked, and only then is it renamed over the target. On failure the
// temporary file is removed and the old file, if any, stays as it was.
class AtomicFile {
public:
    AtomicFile() = delete;

    struct Result {
        bool ok = false;
        // Why not, for the log: what failed and where ("cannot write
        // /x/prefs.json.tmp-12-0: No space left on device").
        std::string error;
        // Why not, for the player: the cause alone ("No space left on device").
        std::string reason;
        // Converts as the plain success flag it replaces, so `return store.Save();` still reads.
        operator bool() const { return ok; }
    };

    // Writes `bytes` to `file`. `maxBytes` is the size its reader accepts: a larger text is
    // refused before anything is touched, so a writer never leaves what the next read refuses.
    static Result Write(const std::filesystem::path& file, std::string_view bytes,
                        size_t maxBytes = size_t(-1));

    // The temporary names Write uses for `file`: "<name>.tmp-<pid>-<n>".
    static std::string TemporaryPrefix(const std::filesystem::path& file);
    static std::filesystem::path TemporaryName(const std::filesystem::path& file, unsigned long n);

    // Syncs a folder, so a rename inside it is on disk; false when it cannot be.
    static bool SyncFolder(const std::filesystem::path& folder);
    // The folder a file's name lies in ("." for a bare name).
    static std::filesystem::path FolderOf(const std::filesystem::path& file);

    // Removes temporary files of `file` left by a write that was killed before its rename:
    // those of this process and of processes that are gone. Returns the paths removed.
    static std::vector<std::filesystem::path> RemoveStale(const std::filesystem::path& file);
};

}  // namespace engine
