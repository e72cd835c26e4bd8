#include "game/scenes/Layouts.h"
#include "game/screens/creation/ScreenInGame.h"

// Until its own work lands, ScreenInGame is a bare object of its class.
void Layout(ScreenInGame* /*self*/, const SceneRefs& /*refs*/) {}
