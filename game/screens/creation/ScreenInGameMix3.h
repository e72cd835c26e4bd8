#pragma once
#include "game/shell/ScreenBase.h"

// Three-animal mixing. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenInGameMix3 : public ScreenBase {};
