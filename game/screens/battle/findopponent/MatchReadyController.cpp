/*
 * Pops the badge up to 1.2 and back to 1 in 0.55 s and then starts the shine; hiding it stops
 * both.
 */
#include "game/screens/battle/findopponent/MatchReadyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIShiny.h"

void MatchReadyController::ShowEffect() {
    gameObject->SetActive(true);
    if (!tfImage) return;
    engine::DoKill(tfImage);
    tfImage->localScale = {0, 0, 0};
    engine::UIShiny* shiny = uiShiny;
    engine::NewSequence(engine())
        .Append(engine::DoScale(tfImage, kPeakScale, kGrowSeconds))
        .Append(engine::DoScale(tfImage, 1.f, kSettleSeconds))
        .OnComplete([shiny] {
            if (!shiny) return;
            shiny->SetEnabled(true);
            shiny->Play();
        })
        .SetTarget(tfImage);
}

void MatchReadyController::HideEffect() {
    // The sequence was given tfImage as its target, so this kill reaches it and its completion
    // does not start the shine on a hidden badge.
    if (tfImage) engine::DoKill(tfImage);
    if (uiShiny) {
        uiShiny->Stop();
        uiShiny->SetEnabled(false);
    }
    gameObject->SetActive(false);
}
