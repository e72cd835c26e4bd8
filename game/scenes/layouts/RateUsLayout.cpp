#include "game/scenes/Layouts.h"
#include "game/screens/prompts/RateUs.h"

// Until its own work lands, RateUs is a bare object of its class.
void Layout(RateUs* /*self*/, const SceneRefs& /*refs*/) {}
