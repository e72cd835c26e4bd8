#pragma once
#include "game/shell/ScreenBase.h"

// The battle. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenInGameBattle : public ScreenBase {};
