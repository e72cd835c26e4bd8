#include "engine/services/desktop/HapticsDesktopShake.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

bool IsRootCanvas(const Canvas* c) {
    for (const GameObject* g = c->gameObject->parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace

void HapticsDesktopShake::Vibrate(int milliseconds) {
    // A shake still running is finished first, so the canvases are back at rest before the
    // new one reads where they stand.
    for (Tween& t : shakes_) t.Kill(true);
    shakes_.clear();
    float seconds = std::min(float(milliseconds) / 1000.f, 1.f);
    if (seconds <= 0.f) return;
    for (Canvas* c : engine_.FindObjectsOfType<Canvas>()) {
        if (!IsRootCanvas(c)) continue;
        shakes_.push_back(
            DoShakePosition(c->transform(), seconds, strength, vibrato, 90.f, false, true)
                .SetUpdate(true));
    }
}

}  // namespace engine
