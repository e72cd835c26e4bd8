#include "game/scenes/Layouts.h"
#include "game/screens/creation/ScreenInGameMix3.h"

// Until its own work lands, ScreenInGameMix3 is a bare object of its class.
void Layout(ScreenInGameMix3* /*self*/, const SceneRefs& /*refs*/) {}
