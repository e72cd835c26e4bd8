#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/shell/HandOver.h"

namespace engine {
class CanvasGroup;
}

// What screens and popups share: a root shown and hidden through its canvas group, the
// manager's calls, and the values handed over by whoever shows it.
class PanelBase : public engine::Component {
public:
    engine::Component* uiAnimator = nullptr;  // not used by the base logic

    virtual void OnInit();
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnRelease() {}
    virtual bool OnBack() { return false; }
    virtual std::string GetName() { return ClassName(); }
    // Called before OnShow when shown with a hand-over, or alone by UIManager::HandTo.
    virtual void Receive(const HandOver& /*what*/) {}

protected:
    virtual engine::CanvasGroup* Root() const = 0;
};
