#include "game/screens/battle/cards/DamageUIController.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void DamageUIController::ShowDamage(engine::Transform* at, int value) {
    if (!tfTxtHolder || !txtDamage) {
        engine().log().Warning("DamageUIController has no number to show.");
        return;
    }
    sequence_.Kill();
    engine::DoKill(tfTxtHolder);
    engine::DoKill(txtDamage->transform());
    txtDamage->gameObject->SetActive(false);
    txtDamage->text = "-" + std::to_string(value);
    if (at) tfTxtHolder->SetPosition(at->position());
    tfTxtHolder->localScale = {kStartScale, kStartScale, kStartScale};
    txtDamage->gameObject->SetActive(true);

    engine::Text* label = txtDamage;
    sequence_ = engine::NewSequence(engine());
    sequence_.Append(engine::DoScale(tfTxtHolder, 1.1f, kGrowSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(tfTxtHolder, 1.f, kSettleSeconds).SetEase(engine::Ease::Linear))
        .Append(engine::DoScale(tfTxtHolder, 1.f, kHoldSeconds))
        .OnComplete([label] { label->gameObject->SetActive(false); })
        .SetTarget(this, lifeToken());
}
