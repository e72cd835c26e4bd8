#pragma once
#include "game/shell/ScreenBase.h"

// The opponent search. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenFindOpponent : public ScreenBase {};
