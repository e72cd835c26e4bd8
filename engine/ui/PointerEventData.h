#pragma once
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class PointerButton { Left, Right, Middle };

// What a pointer handler is told: where the pointer is, where it was pressed and which objects
// took the press and the drag. Positions are canvas units.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vec2 position{};
    // Movement since the previous event of this pointer.
    Vec2 delta{};
    Vec2 pressPosition{};
    // Wheel movement: y > 0 scrolls towards the top (or the left of a horizontal view).
    Vec2 scrollDelta{};
    // The object under the pointer now, and the one under it when it was pressed.
    GameObject* pointerCurrentRaycast = nullptr;
    GameObject* pointerPressRaycast = nullptr;
    // The object that took the press (cleared when a drag is taken by another object).
    GameObject* pointerPress = nullptr;
    // The object that takes the drag events, found when the pointer was pressed.
    GameObject* pointerDrag = nullptr;
    // The object the pointer is over (enter / exit).
    GameObject* pointerEnter = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
};

}  // namespace engine
