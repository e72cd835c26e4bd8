#pragma once
#include "game/shell/ScreenBase.h"

// The result reveal. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenResult : public ScreenBase {};
