#include "game/scenes/ComingSoonPanel.h"
#include "game/scenes/Layouts.h"
#include "game/screens/creation/ScreenInGameMix3.h"
#include "game/screens/creation/ScreenHome.h"

// Until its own work lands, ScreenInGameMix3 shows a placeholder with a way back home.
void Layout(ScreenInGameMix3* self, const SceneRefs& /*refs*/) {
    BuildComingSoonPanel(self->gameObject, "Mix three", [self] {
        UIManager::Instance()->SwitchScreen<ScreenHome>(self);
    });
}
