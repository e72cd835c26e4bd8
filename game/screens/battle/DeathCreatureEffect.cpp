/*
 * Plays a card's death: the power plate fades out first, then background and creature dissolve
 * together. Setup rewinds all of it for reuse.
 */
#include "game/screens/battle/DeathCreatureEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UiTweens.h"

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

}  // namespace

void DeathCreatureEffect::Setup(bool isHided) {
    hided = isHided;
    if (imgCardPower) {
        // A fade still running would go on lowering the alpha restored here and then start the
        // dissolve.
        engine::DoKill(imgCardPower);
        imgCardPower->SetAlpha(1.f);
        imgCardPower->gameObject->SetActive(true);
    }
    Reset(effectBG);
    Reset(effectCreature);
}

void DeathCreatureEffect::ShowEffect() {
    // The flag makes the effect play once per Setup, and not at all for a card set up as hidden.
    if (hided) return;
    hided = true;
    auto dissolve = [this] {
        if (imgCardPower) imgCardPower->gameObject->SetActive(false);
        PlayFromStart(effectBG);
        PlayFromStart(effectCreature);
    };
    if (!imgCardPower) {
        dissolve();
        return;
    }
    engine::DoFade(imgCardPower, 0.f, kPlateFadeSeconds).OnComplete(dissolve);
}
