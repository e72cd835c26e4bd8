#pragma once
#include "game/shell/ScreenBase.h"

// Team setup. Registered under its class name; its behaviour comes with its own screen's work.
class ScreenHomeBattle : public ScreenBase {};
