#include "game/scenes/Layouts.h"
#include "game/screens/prompts/PopupBackToHome.h"

// Until its own work lands, PopupBackToHome is a bare object of its class.
void Layout(PopupBackToHome* /*self*/, const SceneRefs& /*refs*/) {}
