#pragma once
#include "engine/core/Transform.h"

namespace engine {

class GameObject;
class Graphic;
class ParticleEffect;
class UIDissolve;
class UIShiny;

// One drawable or hittable thing found by UiWalker, with the state its ancestors give it.
struct UiElement {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;           // null for a particle effect
    ParticleEffect* particles = nullptr;  // null for a graphic
    const UIDissolve* dissolve = nullptr;
    const UIShiny* shiny = nullptr;
    Affine world;       // the object's local-to-world map
    float alpha = 1.f;  // product of the canvas group alphas above it
    int sortingOrder = 0;
    // Hit tests: the innermost scroll viewport the object lies in (UiWalker::InsideClips), or -1.
    int clip = -1;
};

}  // namespace engine
