#include "game/screens/battle/cards/BattleUIItemStatus.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void BattleUIItemStatus::Setup() {
    if (goHighlight) goHighlight->SetActive(false);
    if (goIsDeath) goIsDeath->SetActive(false);
}

void BattleUIItemStatus::SetHighlight(bool isHighlight, float localScale) {
    if (!goHighlight) return;
    if (isHighlight) {
        goHighlight->transform.localScale = {localScale, localScale, localScale};
        // An attacker glows gold, larger; the card it strikes glows red, so the two read apart
        // on either side's turn.
        if (auto* glow = goHighlight->GetComponent<engine::Image>())
            glow->color =
                localScale > 1.f ? engine::Color::Hex(0xffd84a) : engine::Color::Hex(0xff4a4a);
    }
    goHighlight->SetActive(isHighlight);
}
