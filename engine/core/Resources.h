#pragma once
#include <filesystem>

namespace engine {

// The game's files live in one folder holding assets/ (what is authored) and generated/ (what
// the build draws). It is the folder named by the CHIMERA_RESOURCES environment variable, or
// else the executable's own folder (the build puts both there), so no path is built in.
constexpr const char* kResourcesVariable = "CHIMERA_RESOURCES";

std::filesystem::path ResourceRoot();
inline std::filesystem::path AssetDir() {
    return ResourceRoot() / "assets";
}
inline std::filesystem::path GeneratedDir() {
    return ResourceRoot() / "generated";
}

}  // namespace engine
