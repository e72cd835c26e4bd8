#include "game/scenes/Layouts.h"
#include "game/screens/battle/BattleGameplayManager.h"

// Until its own work lands, BattleGameplayManager is a bare object of its class.
void Layout(BattleGameplayManager* /*self*/, const SceneRefs& /*refs*/) {}
