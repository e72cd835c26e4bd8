#pragma once
#include "engine/core/Component.h"

namespace engine {

// A drawing layer. Root canvases (no canvas above them) draw by sortingOrder, then hierarchy
// order; a nested canvas with overrideSorting set becomes a layer of its own with its own order,
// otherwise it draws as part of its parent canvas. A disabled canvas draws nothing and takes no
// pointer events.
class Canvas : public Component {
public:
    // The logical canvas size every root canvas covers.
    static constexpr float kWidth = 1080.f;
    static constexpr float kHeight = 1920.f;

    int sortingOrder = 0;
    bool overrideSorting = false;

    // Makes this object a full-screen root canvas: at the origin, 1080 x 1920, pivot in the middle.
    void FitToScreen();
};

}  // namespace engine
