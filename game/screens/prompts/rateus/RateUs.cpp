/*
 * Runs the star prompt: a tapped star fills the row, may ask for a store review, and closes the
 * popup. Start wires the buttons, I_Choose paints the stars and then starts I_Rate, which ends in
 * OnHide. The choice travels in rateCount as a zero-based index, not as a number of stars.
 */
#include "game/screens/prompts/rateus/RateUs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/screens/prompts/rateus/ReviewClient.h"
#include "game/shell/ScreenCalls.h"

namespace {

// No animation here: the prompt is there, or gone, on the frame it is asked.
void SetAlphaNow(engine::CanvasGroup* group, float alpha) {
    if (group) group->alpha = alpha;
}

}  // namespace

void RateUs::Start() {
    // With this button hidden, tapping a star is itself the answer; its listener is still wired
    // below.
    if (btnRate) btnRate->gameObject->SetActive(false);
    for (size_t i = 0; i < btnArray.size(); ++i) {
        if (!btnArray[i]) continue;
        // Copied for the lambda, so each button keeps its own index after the loop moves on.
        const int star = int(i);
        btnArray[i]->onClick.AddListener([this, star] {
            rateCount = star;
            StartRoutine(I_Choose());
        });
    }
    if (btnRate)
        btnRate->onClick.AddListener([this] {
            shell::PlayClick();
            StartRoutine(I_Rate(rateCount));
        });
    if (btnClose) btnClose->onClick.AddListener([this] { OnHide(); });
}

void RateUs::OnShow() {
    PopupBase::OnShow();
    SetAlphaNow(canvasGroup, 1.f);
    rateCount = 0;
    for (engine::Image* img : imgArray)
        if (img) img->sprite = silverStar;
}

void RateUs::OnHide() {
    PopupBase::OnHide();
    SetAlphaNow(canvasGroup, 0.f);
}

engine::Routine RateUs::I_Choose() {
    for (size_t i = 0; i < imgArray.size(); ++i) {
        // For the third star rateCount is 2: images 0 to 2 turn gold, 3 and 4 silver. Every image
        // waits 0.1 s, so five take about half a second whatever the choice.
        if (imgArray[i]) imgArray[i]->sprite = int(i) <= rateCount ? goldStar : silverStar;
        co_await engine::WaitForSeconds(kFillStepSeconds);
    }
    StartRoutine(I_Rate(rateCount));
}

engine::Routine RateUs::I_Rate(int count) {
    // Index 4, the fifth star, passes the test; index 3 does not. The review runs as its own
    // routine, and closing does not wait for its result.
    if (count > kReviewAbove && reviewClient) reviewClient->StartRequestReview();
    co_await engine::WaitForSeconds(kCloseDelaySeconds);
    OnHide();
}

void RateUs::OnChooseStar(int star) {
    rateCount = star;
    StartRoutine(I_Choose());
}

void RateUs::RateForUs(int count) {
    rateCount = count;
    StartRoutine(I_Rate(count));
}

void RateUs::ShowRate() {
    gameObject->SetActive(true);
}
