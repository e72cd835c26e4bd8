#pragma once
#include <memory>

#include "engine/backend/Backend.h"

// The desktop window's backend, or nullptr when this build has none.
std::unique_ptr<engine::Backend> MakeWindowBackend();
bool WindowBuiltIn();
