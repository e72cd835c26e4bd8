#pragma once
#include <filesystem>

#include "CommandLine.h"

namespace engine {
class Engine;
}

// The commands that run once headless and quit: --card, --export and --import. Each returns
// the exit status: 0 when done, 2 with a clear message on standard error when not.
int RunOneShot(engine::Engine& engine, const CommandLine& cmd,
               const std::filesystem::path& dataDir);
