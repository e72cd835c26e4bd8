#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

// Base of every popup; like a screen without the showing flag.
class PopupBase : public engine::Component {
public:
    engine::CanvasGroup* canvasGroup = nullptr;
    engine::Component* uiAnimator = nullptr;  // not used by the base logic

    virtual void OnInit();
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    virtual std::string GetName() { return ClassName(); }
};
