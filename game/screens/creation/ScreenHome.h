#pragma once
#include "game/shell/ScreenBase.h"

// The home screen. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenHome : public ScreenBase {};
