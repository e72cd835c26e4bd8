#pragma once
#include "game/base/MonoSingleton.h"

// The battle rules and both teams' state; lives in the game scene.
class BattleGameplayManager : public MonoSingleton<BattleGameplayManager> {};
