/*
 * Drives the search indicator with two independent loops, a spin tween on the image and a routine
 * that changes the text; showing restarts both and hiding ends both.
 */
#include "game/screens/battle/findopponent/MatchingEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

void MatchingEffectController::Awake() {
    textList = {"Matching", "Matching.", "Matching..", "Matching..."};
}

void MatchingEffectController::ShowEffect() {
    gameObject->SetActive(true);
    if (tfImage) {
        engine::DoKill(tfImage);
        engine::DoRotate(tfImage, {0, 0, kSpinDegrees}, kSpinSeconds,
                         engine::RotateMode::WorldAxisAdd)
            .SetEase(engine::Ease::Linear)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    // Two routines at once would both write the label and the dots would jump.
    if (changeText_) StopRoutine(changeText_);
    changeText_ = StartRoutine(IEChangeText());
}

void MatchingEffectController::HideEffect() {
    if (tfImage) engine::DoKill(tfImage);
    if (changeText_) StopRoutine(changeText_);
    // The emptied handle is what makes IsCycling report false.
    changeText_ = {};
    gameObject->SetActive(false);
}

// One routine that goes round the texts for as long as it runs.
engine::Routine MatchingEffectController::IEChangeText() {
    for (;;) {
        for (const std::string& text : textList) {
            if (txtMatching) txtMatching->text = text;
            co_await engine::WaitForSeconds(kTextSeconds);
        }
        // An empty list never reaches the wait above, so without this exit the routine would loop
        // forever and never yield.
        if (textList.empty()) co_return;
    }
}
