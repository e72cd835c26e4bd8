#include "game/scenes/Layouts.h"
#include "game/screens/creation/ScreenHome.h"

// Until its own work lands, ScreenHome is a bare object of its class.
void Layout(ScreenHome* /*self*/, const SceneRefs& /*refs*/) {}
