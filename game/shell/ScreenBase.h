#pragma once
#include "game/shell/PanelBase.h"

// Base of every full screen. Screens live for the whole run; showing one only changes its
// root's visibility and input blocking, so a hidden screen keeps its per-frame calls and its
// delayed steps test isShowing.
class ScreenBase : public PanelBase {
public:
    engine::CanvasGroup* cvGroup = nullptr;
    bool isShowing = false;

    void OnShow() override;
    void OnHide() override;

protected:
    engine::CanvasGroup* Root() const override { return cvGroup; }
};
