#pragma once
#include "game/shell/PopupBase.h"

// A creature's description and skill. Registered under its class name; its behaviour comes with its own screen's work.
class PopupInformation : public PopupBase {};
