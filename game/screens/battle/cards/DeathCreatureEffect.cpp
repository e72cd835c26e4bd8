/*
 * Plays a card's death in two stages and can put the card back together afterwards. ShowEffect
 * first fades the power plate; when that ends, it hides the card's marks, brings up the dead look
 * and starts both dissolves. The hided flag is the latch between the methods: ShowEffect sets it
 * and does nothing while it is set, and Setup gives it a new value and undoes the visual changes.
 * Sprites and name come from the BattleUIItem on the same object.
 */
#include "game/screens/battle/cards/DeathCreatureEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UiTweens.h"
#include "game/content/Mix2AnimalItem.h"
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

// The star row, the fade overlay and the rarity tag of the card this effect sits on: they go
// with the dissolve, so nothing of the live card floats over the dead card's look.
void ShowCardMarks(engine::GameObject* go, bool on) {
    auto* card = go ? go->GetComponent<BattleUIItem>() : nullptr;
    if (!card) return;
    if (card->battleStarController) card->battleStarController->gameObject->SetActive(on);
    if (card->imgFade) card->imgFade->gameObject->SetActive(on);
    if (card->txtRarity) {
        // The tag's plate carries its words.
        engine::Transform* plate = card->txtRarity->transform()->parent();
        (plate && plate->gameObject != go ? plate->gameObject : card->txtRarity->gameObject)
            ->SetActive(on);
    }
}

}  // namespace

void DeathCreatureEffect::ShowDeadLook() {
    if (!goDeadLook) return;
    auto* card = gameObject->GetComponent<BattleUIItem>();
    // Copied at the moment of death, so the look matches the creature the card holds then.
    if (card && imgDeadBG && card->imgCreatureBG) imgDeadBG->sprite = card->imgCreatureBG->sprite;
    if (card && imgDeadCreature && card->imgCreature)
        imgDeadCreature->sprite = card->imgCreature->sprite;
    if (txtDeadName)
        txtDeadName->text = card && card->CreatureData() ? card->CreatureData()->Name : "";
    goDeadLook->SetActive(true);
}

void DeathCreatureEffect::Setup(bool isHided) {
    hided = isHided;
    if (imgCardPower) {
        // A plate fade may still be running from before; left alive, it would lower the alpha
        // again after the reset.
        engine::DoKill(imgCardPower);
        imgCardPower->SetAlpha(1.f);
        imgCardPower->gameObject->SetActive(true);
    }
    Reset(effectBG);
    Reset(effectCreature);
    ShowCardMarks(gameObject, true);
    if (goDeadLook) goDeadLook->SetActive(false);
}

void DeathCreatureEffect::ShowEffect() {
    if (hided) return;
    // Set before the fade and not after it, so a second call during that one second cannot start
    // another death.
    hided = true;
    auto dissolve = [this] {
        if (imgCardPower) imgCardPower->gameObject->SetActive(false);
        ShowCardMarks(gameObject, false);
        ShowDeadLook();
        PlayFromStart(effectBG);
        PlayFromStart(effectCreature);
    };
    // Without a plate there is no fade whose end could start the dissolve, so it runs at once.
    if (!imgCardPower) {
        dissolve();
        return;
    }
    engine::DoFade(imgCardPower, 0.f, kPlateFadeSeconds).OnComplete(dissolve);
}
