#include "game/scenes/Layouts.h"
#include "game/screens/battle/PopupWinLose.h"

// Until its own work lands, PopupWinLose is a bare object of its class.
void Layout(PopupWinLose* /*self*/, const SceneRefs& /*refs*/) {}
