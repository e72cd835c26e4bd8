/*
 * Links one toggle to one tab page, with each reaction virtual.
 */
#pragma once
#include "engine/core/Component.h"

namespace engine {
class Toggle;
}
class TabBase;

// The toggle that switches a tab page.
class TabToggle : public engine::Component {
public:
    engine::Toggle* togTab = nullptr;
    TabBase* tab = nullptr;

    virtual void OnInit();
    virtual void OnShowToggleTab();
    virtual void OnHideToggleTab();
    // Changes the target only: the old page is not hidden, nor the new one shown, until the toggle
    // next changes.
    virtual void SetTab(TabBase* t) { tab = t; }
    virtual void SetToggle(bool isOn);
};
