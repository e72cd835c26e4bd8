/*
 * Shows and hides through ShowUiRoot; OnInit calls the virtual OnHide, so a subclass's override
 * runs at initialisation too.
 */
#include "game/shell/PopupBase.h"

#include "game/shell/UiRoot.h"

void PopupBase::OnInit() { OnHide(); }
void PopupBase::OnShow() { ShowUiRoot(canvasGroup, true); }
void PopupBase::OnHide() { ShowUiRoot(canvasGroup, false); }
