#include "game/scenes/Layouts.h"
#include "game/screens/creation/PopupMix3.h"

// Until its own work lands, PopupMix3 is a bare object of its class.
void Layout(PopupMix3* /*self*/, const SceneRefs& /*refs*/) {}
