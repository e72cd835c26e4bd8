#include "game/screens/battle/cards/DeathCreatureEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UiTweens.h"
#include "game/screens/battle/cards/BattleStarController.h"
#include "game/screens/battle/cards/BattleUIItem.h"

namespace {

void Reset(engine::UIDissolve* effect) {
    if (!effect) return;
    effect->Stop();
    effect->SetEnabled(false);
    effect->effectFactor = 0.f;
}

void PlayFromStart(engine::UIDissolve* effect) {
    if (!effect) return;
    effect->SetEnabled(true);
    effect->Play();
}

// The star row of the card this effect sits on: it goes with the dissolve, so no stars float
// over the card's back in the empty slot.
void ShowStars(engine::GameObject* go, bool on) {
    auto* card = go ? go->GetComponent<BattleUIItem>() : nullptr;
    if (card && card->battleStarController) card->battleStarController->gameObject->SetActive(on);
}

}  // namespace

void DeathCreatureEffect::Setup(bool isHided) {
    hided = isHided;
    if (imgCardPower) {
        engine::DoKill(imgCardPower);
        imgCardPower->SetAlpha(1.f);
        imgCardPower->gameObject->SetActive(true);
    }
    Reset(effectBG);
    Reset(effectCreature);
    ShowStars(gameObject, true);
}

void DeathCreatureEffect::ShowEffect() {
    if (hided) return;
    hided = true;
    auto dissolve = [this] {
        if (imgCardPower) imgCardPower->gameObject->SetActive(false);
        ShowStars(gameObject, false);
        PlayFromStart(effectBG);
        PlayFromStart(effectCreature);
    };
    if (!imgCardPower) {
        dissolve();
        return;
    }
    engine::DoFade(imgCardPower, 0.f, kPlateFadeSeconds).OnComplete(dissolve);
}
