/*
 * Scrolls by changing the content's localPosition, with content and view both measured as bounds
 * in the space of the content's parent, so differences between them can be added to that position
 * directly. Drags, the wheel and the late update share Clamp to stay in range, while the
 * normalised setters work out an in-range offset themselves. Listeners hear the resulting position
 * through Notify. A drag depends on the start points stored when it began.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Rect BoundsOf(const Rect& r, const Affine& m) {
    return MappedBounds(r, [&m](Vec2 p) { return m.Apply(p); }).ToRect();
}
}  // namespace

const Transform* ScrollRect::View() const {
    return viewport ? viewport : transform();
}

Rect ScrollRect::ContentRect() const {
    return BoundsOf(content->rect(), content->LocalMatrix());
}

Rect ScrollRect::ViewRect() const {
    // A content without a parent already lives in world space, so identity serves there.
    Affine toParent = content->parent() ? content->parent()->LocalToWorld().Inverse() : Affine{};
    return BoundsOf(View()->rect(), toParent * View()->LocalToWorld());
}

Vec2 ScrollRect::ToContentParent(Vec2 world) const {
    return content->parent() ? content->parent()->InverseTransformPoint(world) : world;
}

float ScrollRect::verticalNormalizedPosition() const {
    if (!content) return 1.f;
    Rect c = ContentRect(), v = ViewRect();
    float hidden = c.height - v.height;
    if (hidden <= 0) return 1.f;
    // With y up, content 1000 tall in a view of 400 hides 600; its bottom 150 below the view's
    // gives 0.25.
    return (v.yMin - c.yMin) / hidden;
}

float ScrollRect::horizontalNormalizedPosition() const {
    if (!content) return 0.f;
    Rect c = ContentRect(), v = ViewRect();
    float hidden = c.width - v.width;
    if (hidden <= 0) return 0.f;
    return (v.xMin - c.xMin) / hidden;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (!content) return;
    Rect c = ContentRect(), v = ViewRect();
    float hidden = c.height - v.height;
    // Content that fits is aligned to the top whatever the value; otherwise 0.25 of 600 hidden
    // puts its bottom 150 below the view's.
    float offset = hidden <= 0 ? v.yMax() - c.yMax() : (v.yMin - Clamp01(value) * hidden) - c.yMin;
    if (offset == 0) return;
    content->localPosition.y += offset;
    Notify();
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (!content) return;
    Rect c = ContentRect(), v = ViewRect();
    float hidden = c.width - v.width;
    float offset = hidden <= 0 ? v.xMin - c.xMin : (v.xMin - Clamp01(value) * hidden) - c.xMin;
    if (offset == 0) return;
    content->localPosition.x += offset;
    Notify();
}

bool ScrollRect::Clamp() {
    if (!content) return false;
    Rect c = ContentRect(), v = ViewRect();
    Vec3 before = content->localPosition;
    if (vertical) {
        float hidden = c.height - v.height;
        // At most one branch applies: content that fits goes to the top, longer content closes a
        // gap at the bottom or at the top.
        if (hidden <= 0)
            content->localPosition.y += v.yMax() - c.yMax();
        else if (c.yMin > v.yMin)
            content->localPosition.y += v.yMin - c.yMin;
        else if (c.yMax() < v.yMax())
            content->localPosition.y += v.yMax() - c.yMax();
    }
    if (horizontal) {
        float hidden = c.width - v.width;
        if (hidden <= 0)
            content->localPosition.x += v.xMin - c.xMin;
        else if (c.xMin > v.xMin)
            content->localPosition.x += v.xMin - c.xMin;
        else if (c.xMax() < v.xMax())
            content->localPosition.x += v.xMax() - c.xMax();
    }
    return !(content->localPosition == before);
}

void ScrollRect::Notify() {
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::LateUpdate() {
    // During a drag OnDrag does the clamping, so listeners are told here only of corrections made
    // outside one.
    if (!dragging_ && Clamp()) Notify();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!content || eventData.button != PointerButton::Left) return;
    dragging_ = true;
    // From the press, so the content stays under the finger once the drag threshold is passed.
    pointerStart_ = ToContentParent(eventData.pressPosition);
    contentStart_ = {content->localPosition.x, content->localPosition.y};
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !content) return;
    // Measured from the press rather than the last event, so after pulling past an end the content
    // waits until the pointer comes back.
    Vec2 d = ToContentParent(eventData.position) - pointerStart_;
    if (horizontal) content->localPosition.x = contentStart_.x + d.x;
    if (vertical) content->localPosition.y = contentStart_.y + d.y;
    Clamp();
    Notify();
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!content) return;
    // Sideways wheel movement counts only when there is no vertical movement.
    float d = eventData.scrollDelta.y != 0 ? eventData.scrollDelta.y : eventData.scrollDelta.x;
    // A view that scrolls both ways moves only vertically here; a positive step lowers the
    // content, revealing its top.
    if (vertical)
        content->localPosition.y -= d * scrollSensitivity;
    else if (horizontal)
        content->localPosition.x += d * scrollSensitivity;
    else
        return;
    Clamp();
    Notify();
}

}  // namespace engine
