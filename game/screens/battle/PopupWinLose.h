#pragma once
#include "game/shell/PopupBase.h"

// A battle's outcome. Registered under its class name; its behaviour comes with its own screen's work.
class PopupWinLose : public PopupBase {};
