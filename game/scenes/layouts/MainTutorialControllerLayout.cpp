#include "game/scenes/Layouts.h"
#include "game/screens/creation/MainTutorialController.h"

// Until its own work lands, MainTutorialController is a bare object of its class.
void Layout(MainTutorialController* /*self*/, const SceneRefs& /*refs*/) {}
