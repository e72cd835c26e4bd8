/*
 * Switches a panel's root on and off; initialising a panel leaves it hidden.
 */
#include "game/shell/PanelBase.h"

#include "game/shell/UiRoot.h"

void PanelBase::OnInit() {
    OnHide();
}
void PanelBase::OnShow() {
    ShowUiRoot(Root(), true);
}
void PanelBase::OnHide() {
    ShowUiRoot(Root(), false);
}
