#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Opens a file the game writes in place (an append-only log) without trusting what lies at its
// name: the open can neither block (a FIFO planted there) nor follow a link, and only a regular
// file is kept open. Files written whole go through AtomicFile instead.
class WritableFile {
public:
    WritableFile() = delete;

    enum class Result { Ok, NotRegular, Failed };

    // Opens `file` for writing with `flags` added (O_APPEND, O_CREAT, O_TRUNC; O_RDWR to read
    // it too). On Ok `fd` is
    // open, blocking as usual; otherwise `error` says why in words that fit after the file's
    // name ("is not a regular file", "cannot be opened: ..."), and NotRegular means something
    // other than a regular file lies at the name.
    static Result Open(const std::filesystem::path& file, int flags, int& fd, std::string& error);

    // Moves whatever lies at `file` (never following it) to the first free "FILE.corrupt-N";
    // the new name, or an empty path with `error` set.
    static std::filesystem::path SetAside(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
