#pragma once
#include "game/shell/MonoSingleton.h"

// The first-run tutorial: gates the buttons and places the hand pointer.
class MainTutorialController : public MonoSingleton<MainTutorialController> {};
