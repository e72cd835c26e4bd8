/*
 * Shows a damage number by running one tween sequence on a holder and label that every blow
 * shares. Each call stops what the last one left, resets place, scale and alpha, and then lets the
 * number grow, settle and hold while it rises and fades.
 */
#include "game/screens/battle/cards/DamageUIController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

void DamageUIController::ShowDamage(engine::Transform* at, int value) {
    if (!tfTxtHolder || !txtDamage) {
        engine().log().Warning("DamageUIController has no number to show.");
        return;
    }
    // The earlier run has to end before the reset, or its tweens would go on moving and fading the
    // same objects.
    sequence_.Kill();
    engine::DoKill(tfTxtHolder);
    engine::DoKill(txtDamage->transform());
    txtDamage->gameObject->SetActive(false);
    txtDamage->text = "-" + std::to_string(value);
    if (at) tfTxtHolder->SetPosition(at->position());
    tfTxtHolder->localScale = {kStartScale, kStartScale, kStartScale};
    txtDamage->SetAlpha(1.f);
    txtDamage->gameObject->SetActive(true);

    engine::Text* label = txtDamage;
    // 0.2 + 0.05 + 0.3 makes 0.55 s, so the rise ends with the three scale steps. The fade starts
    // at 0.2 and lasts 0.35, ending at the same moment.
    const float seconds = kGrowSeconds + kSettleSeconds + kHoldSeconds;
    const float top = at ? at->WorldBounds().yMax() : tfTxtHolder->position().y;
    sequence_ = engine::NewSequence(engine());
    sequence_.Append(engine::DoScale(tfTxtHolder, 1.1f, kGrowSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(tfTxtHolder, 1.f, kSettleSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(tfTxtHolder, 1.f, kHoldSeconds))
        // Out of the card over the number's whole time; it fades once it has grown.
        .Insert(0.f, engine::DoMoveY(tfTxtHolder, top + kRiseAboveTop, seconds))
        .Insert(kGrowSeconds, engine::DoFade(txtDamage, 0.f, kSettleSeconds + kHoldSeconds)
                                  .SetEase(engine::Ease::InQuad))
        .OnComplete([label] { label->gameObject->SetActive(false); })
        .SetTarget(this, lifeToken());
}
