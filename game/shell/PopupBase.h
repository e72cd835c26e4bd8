#pragma once
#include "game/shell/PanelBase.h"

// Base of every popup; like a screen without the showing flag.
class PopupBase : public PanelBase {
public:
    engine::CanvasGroup* canvasGroup = nullptr;

protected:
    engine::CanvasGroup* Root() const override { return canvasGroup; }
};
