/*
 * Turns a script name given from outside into a file path, checking its characters before any
 * folder is searched, so no separator or dot from the name reaches the joined path.
 */
#include "engine/automation/PackedScript.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> FindPackedScript(
    const std::vector<std::filesystem::path>& folders, std::string_view name) {
    constexpr size_t kLongest = 64;
    const bool plain = !name.empty() && name.size() <= kLongest &&
                       std::all_of(name.begin(), name.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_' || c == '-';
                       });
    if (!plain) return std::nullopt;
    for (const std::filesystem::path& folder : folders) {
        std::filesystem::path file = folder / (std::string(name) + ".chs");
        // With an error code passed in, a folder that is missing or cannot be read does not throw,
        // and the search goes on to the next.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

}  // namespace engine
