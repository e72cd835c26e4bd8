#include "game/scenes/Layouts.h"
#include "game/screens/prompts/PopupSetting.h"

// Until its own work lands, PopupSetting is a bare object of its class.
void Layout(PopupSetting* /*self*/, const SceneRefs& /*refs*/) {}
