#pragma once
#include "game/shell/PopupBase.h"

// A creature's profile. Registered under its class name; its behaviour comes with its own screen's work.
class PopupCreatureProfile : public PopupBase {};
