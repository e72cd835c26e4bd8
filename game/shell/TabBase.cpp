/*
 * Shows or hides a tab's root group through ShowUiRoot, with its default zero fade time.
 */
#include "game/shell/TabBase.h"

#include "game/shell/UiRoot.h"

void TabBase::OnShowTab() {
    ShowUiRoot(groupTab, true);
}
void TabBase::OnHideTab() {
    ShowUiRoot(groupTab, false);
}
