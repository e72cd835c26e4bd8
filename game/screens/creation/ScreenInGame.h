#pragma once
#include "game/shell/ScreenBase.h"

// Two-animal mixing. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenInGame : public ScreenBase {};
