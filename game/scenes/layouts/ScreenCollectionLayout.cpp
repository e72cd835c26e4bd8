#include "game/scenes/ComingSoonPanel.h"
#include "game/scenes/Layouts.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/ScreenHome.h"

// Until its own work lands, ScreenCollection shows a placeholder with a way back home.
void Layout(ScreenCollection* self, const SceneRefs& /*refs*/) {
    BuildComingSoonPanel(self->gameObject, "Collection", [self] {
        UIManager::Instance()->SwitchScreen<ScreenHome>(self);
    });
}
