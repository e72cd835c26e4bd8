#include "game/scenes/Layouts.h"
#include "game/screens/battle/ScreenInGameBattle.h"

// Until its own work lands, ScreenInGameBattle is a bare object of its class.
void Layout(ScreenInGameBattle* /*self*/, const SceneRefs& /*refs*/) {}
