/*
 * Works out where a sprite is drawn. DrawRect fits it into the transform's rectangle and
 * FilledRect cuts that result, so the fill amount measures the fitted picture and not the empty
 * bands beside it.
 */
#include "engine/ui/Image.h"

#include "engine/core/Engine.h"
#include "engine/ui/SpriteRegistry.h"

namespace engine {

void Image::SetSprite(std::string_view name) {
    if (name.empty()) {
        sprite = Sprite{};
        return;
    }
    sprite = engine().Get<SpriteRegistry>().Get(name);
}

void Image::SetNativeSize() {
    Sprite s = sprite;
    // A sprite assigned with a name but no size is looked up here; the stored sprite keeps its
    // zero size.
    if ((s.width <= 0 || s.height <= 0) && !s.empty() && gameObject)
        s = engine().Get<SpriteRegistry>().Get(s.name);
    if (s.width <= 0 || s.height <= 0) return;
    transform()->sizeDelta = {float(s.width), float(s.height)};
}

Rect Image::DrawRect() const {
    Rect r = transform()->rect();
    if (!preserveAspect || sprite.width <= 0 || sprite.height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float spriteAspect = float(sprite.width) / float(sprite.height);
    float rectAspect = r.width / r.height;
    // A 200x100 sprite in a 100x100 rectangle has aspect 2 against 1, so it keeps the width,
    // becomes 50 high and starts 25 above yMin.
    if (spriteAspect > rectAspect) {
        float h = r.width / spriteAspect;
        return {r.xMin, r.yMin + (r.height - h) * 0.5f, r.width, h};
    }
    float w = r.height * spriteAspect;
    return {r.xMin + (r.width - w) * 0.5f, r.yMin, w, r.height};
}

Rect Image::FilledRect() const {
    Rect r = DrawRect();
    if (type != Type::Filled || fillMethod == FillMethod::Radial360) return r;
    float f = Clamp01(fillAmount);
    if (fillMethod == FillMethod::Horizontal) {
        float w = r.width * f;
        return {fillOrigin == Right ? r.xMax() - w : r.xMin, r.yMin, w, r.height};
    }
    float h = r.height * f;
    return {r.xMin, fillOrigin == Top ? r.yMax() - h : r.yMin, r.width, h};
}

}  // namespace engine
