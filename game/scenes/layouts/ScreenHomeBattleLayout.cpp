#include "game/scenes/ComingSoonPanel.h"
#include "game/scenes/Layouts.h"
#include "game/screens/battle/ScreenHomeBattle.h"
#include "game/screens/creation/ScreenHome.h"

// Until its own work lands, ScreenHomeBattle shows a placeholder with a way back home.
void Layout(ScreenHomeBattle* self, const SceneRefs& /*refs*/) {
    BuildComingSoonPanel(self->gameObject, "Battle", [self] {
        UIManager::Instance()->SwitchScreen<ScreenHome>(self);
    });
}
