/*
 * Keeps isShowing in step with the root's visibility; the base OnInit leaves the screen hidden.
 */
#include "game/shell/ScreenBase.h"

#include "game/shell/UiRoot.h"

void ScreenBase::OnInit() { OnHide(); }

void ScreenBase::OnShow() {
    ShowUiRoot(cvGroup, true);
    isShowing = true;
}

void ScreenBase::OnHide() {
    ShowUiRoot(cvGroup, false);
    isShowing = false;
}
