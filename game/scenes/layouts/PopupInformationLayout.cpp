#include "game/scenes/Layouts.h"
#include "game/screens/creation/PopupInformation.h"

// Until its own work lands, PopupInformation is a bare object of its class.
void Layout(PopupInformation* /*self*/, const SceneRefs& /*refs*/) {}
