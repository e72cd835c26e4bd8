/*
 * Declares a page that is shown and hidden through virtual hooks, with an empty OnInit for
 * subclasses to fill.
 */
#pragma once
#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
}

// Base of a tab page.
class TabBase : public engine::Component {
public:
    engine::CanvasGroup* groupTab = nullptr;
    virtual void OnInit() {}
    virtual void OnShowTab();
    virtual void OnHideTab();
};
