#include "game/scenes/Layouts.h"
#include "game/screens/battle/ScreenHomeBattle.h"

// Until its own work lands, ScreenHomeBattle is a bare object of its class.
void Layout(ScreenHomeBattle* /*self*/, const SceneRefs& /*refs*/) {}
