#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IScrollHandler.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Transform;

// A scroll view: moves content inside viewport by pointer drags and the wheel, clamped so the
// content never leaves a gap at either end. Content smaller than the viewport sits at the top
// (or the left). Normalised positions: vertical 0 = bottom, 1 = top; horizontal 0 = left,
// 1 = right. The content is expected to be unrotated with a positive scale.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Transform* content = nullptr;
    // The visible area; this object's own rectangle when null.
    Transform* viewport = nullptr;
    bool horizontal = false;
    bool vertical = true;
    // Units the content moves per wheel step.
    float scrollSensitivity = 60.f;
    // Told the normalised position (x horizontal, y vertical) after every move.
    UiEvent<Vec2> onValueChanged;

    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    Vec2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    bool isDragging() const { return dragging_; }
    // Moves the content by delta (in its parent's space), kept in range, and tells listeners.
    void MoveContent(Vec2 delta);

    // Keeps the content in range when its size changed (not while dragging).
    void LateUpdate() override;

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    // Content and viewport rectangles in the space of the content's parent.
    Rect ContentRect() const;
    Rect ViewRect() const;
    Vec2 ToContentParent(Vec2 world) const;
    const Transform* View() const;
    // Moves the content by the offset that puts it back in range; true when it moved.
    bool Clamp();
    void Notify();

    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
};

}  // namespace engine
