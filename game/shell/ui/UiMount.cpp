#include "game/shell/ui/UiMount.h"

// The manager's by-name tables fill at its start, after the layouts: these look through its
// lists.
ScreenBase* SceneRefs::Screen(ScreenId id) const {
    if (!manager) return nullptr;
    for (ScreenBase* s : manager->arrScreens)
        if (s && s->GetName() == ClassOf(id)) return s;
    return nullptr;
}

PopupBase* SceneRefs::Popup(PopupId id) const {
    if (!manager) return nullptr;
    for (PopupBase* p : manager->arrPopups)
        if (p && p->GetName() == ClassOf(id)) return p;
    return nullptr;
}
