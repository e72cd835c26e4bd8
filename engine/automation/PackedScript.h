#pragma once
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// A script asked for by name from outside the program (the page's ?script=NAME): a plain name
// of letters, digits, "_" and "-" (at most 64), found as NAME.chs in the first folder that has
// it. Anything else, a path or a name with a dot among them, finds nothing.
std::optional<std::filesystem::path> FindPackedScript(
    const std::vector<std::filesystem::path>& folders, std::string_view name);

}  // namespace engine
