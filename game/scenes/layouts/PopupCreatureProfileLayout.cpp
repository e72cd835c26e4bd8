#include "game/scenes/Layouts.h"
#include "game/screens/battle/PopupCreatureProfile.h"

// Until its own work lands, PopupCreatureProfile is a bare object of its class.
void Layout(PopupCreatureProfile* /*self*/, const SceneRefs& /*refs*/) {}
