#include "game/scenes/Layouts.h"
#include "game/screens/battle/ScreenFindOpponent.h"

// Until its own work lands, ScreenFindOpponent is a bare object of its class.
void Layout(ScreenFindOpponent* /*self*/, const SceneRefs& /*refs*/) {}
