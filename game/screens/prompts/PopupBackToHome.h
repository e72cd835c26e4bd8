#pragma once
#include "game/shell/PopupBase.h"

// Confirms leaving a battle. Registered under its class name; its behaviour comes with its own screen's work.
class PopupBackToHome : public PopupBase {};
