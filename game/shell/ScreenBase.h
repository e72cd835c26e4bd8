#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

// Base of every full screen. Screens live for the whole run; showing one only changes its
// root's visibility and input blocking, so a hidden screen keeps its per-frame calls and its
// delayed steps test isShowing.
class ScreenBase : public engine::Component {
public:
    engine::CanvasGroup* cvGroup = nullptr;
    engine::Component* uiAnimator = nullptr;  // not used by the base logic
    bool isShowing = false;

    virtual void OnInit();
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    virtual std::string GetName() { return ClassName(); }
};
