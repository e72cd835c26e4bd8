/*
 * Clears both star colours and then shows the first few stars of one of them, so a card that
 * changes rarity keeps none of its earlier stars.
 */
#include "game/screens/battle/cards/BattleStarController.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace {

void ShowFirst(const std::vector<engine::GameObject*>& stars, int count, float spacing) {
    const int shown = std::min(count, int(stars.size()));
    for (int i = 0; i < int(stars.size()); ++i) {
        engine::GameObject* star = stars[size_t(i)];
        if (!star) continue;
        star->SetActive(i < count);
        // Three shown stars with a spacing of 40 land at -40, 0 and 40. The capped count keeps the
        // row centred when more stars are asked for than the list holds.
        if (spacing > 0.f && i < shown)
            star->transform.localPosition.x = (float(i) - float(shown - 1) / 2.f) * spacing;
    }
}

}  // namespace

void BattleStarController::SetStar(int value) {
    ShowFirst(yellowStarList, 0, spacing);
    ShowFirst(redStarList, 0, spacing);
    if (value > 5)
        ShowFirst(redStarList, value - 5, spacing);
    else
        ShowFirst(yellowStarList, std::max(value, 0), spacing);
}
