#include "game/screens/battle/cards/BattleUIItemStatus.h"

#include "engine/core/GameObject.h"

void BattleUIItemStatus::Setup() {
    if (goHighlight) goHighlight->SetActive(false);
    if (goIsDeath) goIsDeath->SetActive(false);
}

void BattleUIItemStatus::SetHighlight(bool isHighlight, float localScale) {
    if (!goHighlight) return;
    if (isHighlight) goHighlight->transform.localScale = {localScale, localScale, localScale};
    goHighlight->SetActive(isHighlight);
}
