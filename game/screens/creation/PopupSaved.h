#pragma once
#include "game/shell/PopupBase.h"

// Confirms a saved creature. Registered under its class name; its behaviour comes with its own screen's work.
class PopupSaved : public PopupBase {};
