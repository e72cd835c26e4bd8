#pragma once
#include "game/shell/ScreenBase.h"

// Saved and favourite creatures. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenCollection : public ScreenBase {};
