#pragma once
#include "game/shell/PopupBase.h"

// A short message. Registered under its class name; its behaviour comes with its own screen's work.
class PopupMessage : public PopupBase {};
