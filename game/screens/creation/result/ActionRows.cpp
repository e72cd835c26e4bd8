/*
 * Recomputes button places in LateUpdate: it gathers the active buttons in list order, asks Places
 * for one position per button, and moves those that differ.
 */
#include "game/screens/creation/result/ActionRows.h"

#include "engine/core/GameObject.h"

std::vector<engine::Vec2> ActionRows::Places(size_t shown) const {
    std::vector<engine::Vec2> out;
    for (size_t i = 0; i < shown; ++i) {
        const size_t row = i / 2;
        // Rows beyond rowY reuse its last height.
        const float y = row < rowY.size() ? rowY[row] : (rowY.empty() ? 0.f : rowY.back());
        // Three shown buttons at the default columnX get x of -230, 230 and, alone in the second
        // row, 0.
        const bool alone = i % 2 == 0 && i + 1 == shown;
        out.push_back({alone ? 0.f : (i % 2 == 0 ? -columnX : columnX), y});
    }
    return out;
}

void ActionRows::LateUpdate() {
    std::vector<engine::Transform*> shown;
    for (engine::Transform* t : buttons)
        if (t && t->gameObject->activeSelf()) shown.push_back(t);
    const std::vector<engine::Vec2> places = Places(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        engine::Vec3& p = shown[i]->localPosition;
        if (p.x != places[i].x || p.y != places[i].y) p = {places[i].x, places[i].y, p.z};
    }
}
