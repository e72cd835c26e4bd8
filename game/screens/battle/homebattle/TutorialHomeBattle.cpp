/*
 * Plays the drag demonstration as one endless tween sequence. The flag isShowTutorial makes
 * repeated starts and stops harmless, and the stored sequence is what a stop kills.
 */
#include "game/screens/battle/homebattle/TutorialHomeBattle.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

void TutorialHomeBattle::ShowTutorial() {
    if (isShowTutorial) return;
    // The flag is still false here, so a later call tries again.
    if (!tfHand || !imgCard || !tutorialFirstPos || !tutorialSecondPos) {
        engine().log().Warning("TutorialHomeBattle is missing its hand, card or points.");
        return;
    }
    isShowTutorial = true;
    tfHand->gameObject->SetActive(true);
    sequence.Kill();
    imgCard->SetAlpha(0.f);
    // Each loop begins at the second point, where the one before let go, so the first showing
    // starts there too.
    tfHand->SetPosition(tutorialSecondPos->position());

    engine::Vec3 first = tutorialFirstPos->position();
    engine::Vec3 second = tutorialSecondPos->position();
    sequence = engine::NewSequence(engine());
    // Takes no time; it undoes a press left near 0.9 by an earlier stop.
    sequence.Append(engine::DoScale(tfHand, 1.f, 0.f))
        .Append(engine::DoMove(tfHand, first, moveSpeed).SetSpeedBased())
        .Append(engine::DoScale(tfHand, 0.9f, 1.f))
        .Append(engine::DoFade(imgCard, 0.8f, 0.5f))
        .Append(engine::DoMove(tfHand, second, moveSpeed).SetSpeedBased())
        .Append(engine::DoScale(tfHand, 1.f, 1.f))
        .Append(engine::DoFade(imgCard, 0.f, 0.5f))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(this, lifeToken());
}

void TutorialHomeBattle::HideTutorial() {
    if (!isShowTutorial) return;
    isShowTutorial = false;
    sequence.Kill();
    if (tfHand) tfHand->gameObject->SetActive(false);
}
