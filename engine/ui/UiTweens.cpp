/*
 * Builds tweens that read and write one value of a UI component through a pair of lambdas. Each
 * tween is keyed by the component's address and carries its life token, and DoKill, DoPause and
 * DoPlay reach it later through the same key. The lambdas hold the raw component pointer, so the
 * token is what ties a tween to the component's lifetime.
 */
#include "engine/ui/UiTweens.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// The engine of a component that can be tweened, or nullptr (logged) when it is missing.
Engine* EngineOf(const Component* c, const char* what) {
    if (c && c->gameObject && !c->IsDestroyed()) return &c->engine();
    if (Engine* e = Engine::Current())
        e->log().Error(std::string(what) + ": the component is missing");
    return nullptr;
}

// Converting to Component first makes the key the same whatever pointer type the caller holds;
// under multiple inheritance the addresses could otherwise differ.
const void* KeyOf(const Component* c) {
    return static_cast<const void*>(c);
}

}  // namespace

Tween DoFade(Graphic* graphic, float alpha, float duration) {
    Engine* e = EngineOf(graphic, "DoFade");
    if (!e) return {};
    return TweenFloat(
        *e, KeyOf(graphic), graphic->lifeToken(), [graphic] { return graphic->color.a; },
        [graphic](float a) { graphic->color.a = a; }, alpha, duration);
}

Tween DoFade(CanvasGroup* group, float alpha, float duration) {
    Engine* e = EngineOf(group, "DoFade");
    if (!e) return {};
    return TweenFloat(
        *e, KeyOf(group), group->lifeToken(), [group] { return group->alpha; },
        [group](float a) { group->alpha = a; }, alpha, duration);
}

Tween DoFillAmount(Image* image, float fillAmount, float duration) {
    Engine* e = EngineOf(image, "DoFillAmount");
    if (!e) return {};
    return TweenFloat(
        *e, KeyOf(image), image->lifeToken(), [image] { return image->fillAmount; },
        [image](float f) { image->fillAmount = f; }, fillAmount, duration);
}

Tween DoColor(Graphic* graphic, Color color, float duration) {
    Engine* e = EngineOf(graphic, "DoColor");
    if (!e) return {};
    // A 0..1 progress tween; the start colour is read when it starts, as other tweens do.
    auto from = std::make_shared<Color>();
    // The getter stores the starting colour in from and the setter blends from it, so both lambdas
    // must share the one object.
    return TweenFloat(
        *e, KeyOf(graphic), graphic->lifeToken(),
        [graphic, from] {
            *from = graphic->color;
            return 0.f;
        },
        [graphic, from, color](float t) {
            // At t of exactly 1 the target is assigned as given, free of rounding. With red going
            // from 0.2 to 0.6, t = 0.5 gives 0.4.
            graphic->color = t == 1.f ? color
                                      : Color{Lerp(from->r, color.r, t), Lerp(from->g, color.g, t),
                                              Lerp(from->b, color.b, t), Lerp(from->a, color.a, t)};
        },
        1.f, duration);
}

// Unlike EngineOf, this neither tests IsDestroyed nor logs: a null component or one without an
// object just counts as 0.
int DoKill(const Component* component, bool complete) {
    Engine* e = component && component->gameObject ? &component->engine() : nullptr;
    return e ? e->Get<TweenManager>().Kill(KeyOf(component), complete) : 0;
}

int DoPause(const Component* component) {
    Engine* e = component && component->gameObject ? &component->engine() : nullptr;
    return e ? e->Get<TweenManager>().Pause(KeyOf(component)) : 0;
}

int DoPlay(const Component* component) {
    Engine* e = component && component->gameObject ? &component->engine() : nullptr;
    return e ? e->Get<TweenManager>().Play(KeyOf(component)) : 0;
}

}  // namespace engine
