/*
 * Lays out the active items again in every late update, so the row closes up or opens out as items
 * are hidden and shown.
 */
#include "game/screens/battle/findopponent/CentredRow.h"

#include "engine/core/GameObject.h"

std::vector<float> CentredRow::Places(size_t shown, float step) {
    std::vector<float> xs;
    // Two items at step 330 stand at -165 and 165. For none the loop body never runs, so shown - 1
    // cannot wrap.
    for (size_t i = 0; i < shown; ++i) xs.push_back((float(i) - float(shown - 1) / 2.f) * step);
    return xs;
}

void CentredRow::LateUpdate() {
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* g : items)
        if (g && g->activeSelf()) shown.push_back(g);
    const std::vector<float> xs = Places(shown.size(), step);
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i]->transform.localPosition.x != xs[i])
            shown[i]->transform.localPosition.x = xs[i];
}
