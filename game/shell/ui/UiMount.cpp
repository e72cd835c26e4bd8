#include "game/shell/ui/UiMount.h"

ScreenBase* SceneRefs::Screen(ScreenId id) const {
    return manager ? manager->Screen(id) : nullptr;
}

PopupBase* SceneRefs::Popup(PopupId id) const { return manager ? manager->Popup(id) : nullptr; }
