/*
 * Updates isShowing once the base has switched the root.
 */
#include "game/shell/ScreenBase.h"

void ScreenBase::OnShow() {
    PanelBase::OnShow();
    isShowing = true;
}

void ScreenBase::OnHide() {
    PanelBase::OnHide();
    isShowing = false;
}
