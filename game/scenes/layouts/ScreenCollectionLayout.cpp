#include "game/scenes/Layouts.h"
#include "game/screens/collection/ScreenCollection.h"

// Until its own work lands, ScreenCollection is a bare object of its class.
void Layout(ScreenCollection* /*self*/, const SceneRefs& /*refs*/) {}
