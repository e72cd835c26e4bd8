#include "engine/core/Resources.h"

#include <cstdlib>
#include <system_error>

namespace engine {

std::filesystem::path ResourceRoot() {
    if (const char* set = std::getenv(kResourcesVariable); set && *set) return set;
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) return exe.parent_path();
    // No process file system (a browser build): the files sit beside the page.
    return std::filesystem::current_path(ec);
}

}  // namespace engine
