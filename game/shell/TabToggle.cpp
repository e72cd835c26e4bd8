/*
 * Forwards a toggle's value changes to its tab page; the toggle and the page may each be null.
 */
#include "game/shell/TabToggle.h"

#include "engine/ui/Toggle.h"
#include "game/shell/TabBase.h"

void TabToggle::OnInit() {
    if (!togTab) return;
    // The page is read when the value changes, so a SetTab after OnInit still takes effect. Each
    // OnInit call adds another listener.
    togTab->onValueChanged.AddListener([this](bool on) {
        if (on)
            OnShowToggleTab();
        else
            OnHideToggleTab();
    });
}

void TabToggle::OnShowToggleTab() {
    if (tab) tab->OnShowTab();
}

void TabToggle::OnHideToggleTab() {
    if (tab) tab->OnHideTab();
}

void TabToggle::SetToggle(bool isOn) {
    if (togTab) togTab->SetIsOn(isOn);
}
