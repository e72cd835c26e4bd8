#include "game/scenes/Layouts.h"
#include "game/screens/creation/PopupSaved.h"

// Until its own work lands, PopupSaved is a bare object of its class.
void Layout(PopupSaved* /*self*/, const SceneRefs& /*refs*/) {}
