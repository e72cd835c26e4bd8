#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Reads whole files that come from outside (scripts, settings, the preference file) without
// trusting them: only a regular file is read, and never more than a limit that suits it, so a
// link to a device or a huge file cannot hang the game or exhaust its memory.
class BoundedFile {
public:
    BoundedFile() = delete;

    enum class Result { Ok, Missing, NotRegular, TooLarge, Unreadable };
    // Whether a symbolic link in place of the file is read through or refused (as not a
    // regular file). A file handed in by the player is read only as itself.
    enum class Links { Follow, Refuse };

    // Reads `file` into `text` when it is a regular file of at most `maxBytes` bytes. Otherwise
    // `text` is left empty and `error` says why in words that fit after the file's name
    // ("is not a regular file", "is larger than 1048576 bytes", "cannot be read: ...").
    static Result Read(const std::filesystem::path& file, size_t maxBytes, std::string& text,
                       std::string& error, Links links = Links::Follow);

    // Reads the first `startBytes` bytes of `file` (all of it when shorter) under the same
    // checks as Read, and tells the file's size.
    static Result ReadStart(const std::filesystem::path& file, size_t maxBytes, size_t startBytes,
                            std::string& text, uint64_t& size, std::string& error);

    // Limits for the kinds of files the game reads.
    static constexpr size_t kScriptLimit = size_t(4) << 20;
    static constexpr size_t kSettingsLimit = size_t(1) << 20;
    static constexpr size_t kPrefsLimit = size_t(16) << 20;
    static constexpr size_t kAssetLimit = size_t(64) << 20;
};

}  // namespace engine
