/*
 * Flattens the visible UI of an engine into a list of draw commands. Build has the walker collect
 * the elements, then turns each into commands in the order collected, and lets the focus navigator
 * append its ring last. Group alpha is folded into the colours on the way, and whatever ends up
 * fully transparent gets no command.
 */
#include "engine/ui/DrawList.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UIShiny.h"

namespace engine {

namespace {

// A rect from (0, 0) to (100, 50) under a map that only shifts by (10, 20) gets the corners (10,
// 20), (110, 20), (110, 70) and (10, 70).
void SetGeometry(DrawCommand& c, const Affine& m, const Rect& r) {
    c.transform = m;
    c.rect = r;
    c.corners[0] = m.Apply({r.xMin, r.yMin});
    c.corners[1] = m.Apply({r.xMax(), r.yMin});
    c.corners[2] = m.Apply({r.xMax(), r.yMax()});
    c.corners[3] = m.Apply({r.xMin, r.yMax()});
}

// Moves to p, then turns by degrees about that point.
Affine Place(Vec2 p, float degrees) {
    float r = degrees * 3.14159265358979323846f / 180.f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, -sn, sn, cs, p.x, p.y};
}

}  // namespace

void DrawList::Build(Engine& engine) {
    commands_.clear();
    walker_.Collect(engine, UiWalker::Purpose::Draw, elements_);
    // An element's own graphic goes in before its particles, so the particles come later in the
    // list.
    for (const UiElement& e : elements_) {
        if (e.graphic) AddGraphic(e);
        if (e.particles) AddParticles(e);
    }
    if (auto* focus = engine.Find<FocusNavigator>()) focus->AppendRing(commands_);
}

void DrawList::AddGraphic(const UiElement& e) {
    const Graphic& g = *e.graphic;
    Color color = g.color;
    color.a *= e.alpha;
    // Tested before emplace_back, so a skipped graphic leaves no half-filled command behind.
    if (color.a <= 0) return;
    DrawCommand& c = commands_.emplace_back();
    c.object = e.object;
    c.sortingOrder = e.sortingOrder;
    c.color = color;
    if (e.dissolve) {
        c.dissolve = e.dissolve;
        c.dissolveFactor = e.dissolve->effectFactor;
    }
    if (e.shiny) {
        c.shiny = e.shiny;
        c.shinyFactor = e.shiny->effectFactor;
    }
    // Any kind other than Image is cast to Text, so a new kind of graphic needs its own branch
    // here.
    if (g.kind() == Graphic::Kind::Image) {
        const auto& img = static_cast<const Image&>(g);
        c.kind = DrawCommand::Kind::Image;
        SetGeometry(c, e.world, img.DrawRect());
        c.sprite = img.sprite.name;
        c.spriteWidth = img.sprite.width;
        c.spriteHeight = img.sprite.height;
        c.imageType = img.type;
        c.fillMethod = img.fillMethod;
        c.fillOrigin = img.fillOrigin;
        c.fillClockwise = img.fillClockwise;
        // The amount counts for Filled images alone: a Simple one set to 0.3 still gets 1, and a
        // Filled one set to 1.4 is clamped to 1.
        c.fillAmount = img.type == Image::Type::Filled ? Clamp01(img.fillAmount) : 1.f;
    } else {
        const auto& txt = static_cast<const Text&>(g);
        c.kind = DrawCommand::Kind::Text;
        SetGeometry(c, e.world, e.object->transform.rect());
        c.text = txt.text;
        c.textStyle = txt.style();
    }
}

void DrawList::AddParticles(const UiElement& e) {
    const ParticleEffect& fx = *e.particles;
    for (const ParticleEffect::Particle& p : fx.particles()) {
        Color color = p.color;
        color.a *= e.alpha;
        if (color.a <= 0 || p.size <= 0) continue;
        DrawCommand& c = commands_.emplace_back();
        c.kind = DrawCommand::Kind::Particle;
        c.object = e.object;
        c.sortingOrder = e.sortingOrder;
        c.color = color;
        // The quad is centred on the particle: a size of 8 gives a rect from -4 to 4 on both axes,
        // which Place turns and moves before the element's world map applies.
        float h = p.size * 0.5f;
        SetGeometry(c, e.world * Place(p.position, p.rotation), {-h, -h, p.size, p.size});
        // The transform and corners already include this angle, so drawing from them must not turn
        // the quad again.
        c.rotation = p.rotation;
        c.sprite = fx.sprite.name;
        c.spriteWidth = fx.sprite.width;
        c.spriteHeight = fx.sprite.height;
    }
}

}  // namespace engine
