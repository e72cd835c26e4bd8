#include "game/scenes/Layouts.h"
#include "game/screens/creation/PopupMessage.h"

// Until its own work lands, PopupMessage is a bare object of its class.
void Layout(PopupMessage* /*self*/, const SceneRefs& /*refs*/) {}
