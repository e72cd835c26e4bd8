#pragma once
#include "game/shell/UIManager.h"

template <class T>
T* SceneRefs::Find() const {
    if (!manager) return nullptr;
    for (ScreenBase* s : manager->arrScreens)
        if (auto* t = dynamic_cast<T*>(s)) return t;
    for (PopupBase* p : manager->arrPopups)
        if (auto* t = dynamic_cast<T*>(p)) return t;
    return nullptr;
}
