#pragma once
#include "game/shell/PopupBase.h"

// Music, sound and vibration switches. Registered under its class name; its behaviour comes with its own screen's work.
class PopupSetting : public PopupBase {};
