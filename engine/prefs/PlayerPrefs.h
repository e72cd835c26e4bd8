#pragma once
// The engine's preference store under the name the game's code has always used for it.
#include "engine/prefs/Prefs.h"

namespace engine {
using PlayerPrefs = Prefs;
}  // namespace engine
