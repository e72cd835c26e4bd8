#pragma once
#include "game/shell/PopupBase.h"

// The rating prompt. Registered under its class name; its behaviour comes with its own screen's work.
class RateUs : public PopupBase {};
