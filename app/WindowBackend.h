#pragma once
#include <filesystem>
#include <memory>

#include "engine/backend/Backend.h"

// The desktop window's backend, or nullptr when this build has none.
std::unique_ptr<engine::Backend> MakeWindowBackend(const std::filesystem::path& dataDir);
// The headless backend: fixed frames; it also draws screenshots when the build has SDL.
std::unique_ptr<engine::Backend> MakeHeadlessBackend(const std::filesystem::path& dataDir);
bool WindowBuiltIn();
