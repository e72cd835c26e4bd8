#include "game/scenes/Layouts.h"
#include "game/screens/creation/ScreenResult.h"

// Until its own work lands, ScreenResult is a bare object of its class.
void Layout(ScreenResult* /*self*/, const SceneRefs& /*refs*/) {}
