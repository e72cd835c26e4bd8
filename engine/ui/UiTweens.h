#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class Image;

// Tweens of UI components, built on TweenFloat. The component itself is the target key, so
// DoKill(component) (or the tween manager's Kill) stops them, and a destroyed component ends
// its tweens quietly. Start values are read when the tween starts; the default ease applies.
// A null component logs an error and gives an empty handle.

// The alpha of an image's or a text's colour.
Tween DoFade(Graphic* graphic, float alpha, float duration);
// A canvas group's alpha.
Tween DoFade(CanvasGroup* group, float alpha, float duration);
Tween DoFillAmount(Image* image, float fillAmount, float duration);
// The whole colour, alpha included.
Tween DoColor(Graphic* graphic, Color color, float duration);

// Kill / pause / resume every tween whose target is the component; Kill completes only when
// asked. They return how many tweens they touched.
int DoKill(const Component* component, bool complete = false);
int DoPause(const Component* component);
int DoPlay(const Component* component);

}  // namespace engine
