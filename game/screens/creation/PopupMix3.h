#pragma once
#include "game/shell/PopupBase.h"

// The three-animal offer. Registered under its class name; its behaviour comes with its own screen's work.
class PopupMix3 : public PopupBase {};
