#pragma once
#include <vector>

#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "game/shell/PopupBase.h"

class ReviewClient;
namespace engine {
class Button;
class Image;
}  // namespace engine

// Asks the player to rate the game with a row of stars. The fifth star or a later one asks
// the store for its review dialog; any choice closes the prompt.
class RateUs : public PopupBase {
public:
    // A choice above this index (the fifth star on) asks for a review.
    static constexpr int kReviewAbove = 3;
    static constexpr float kFillStepSeconds = 0.1f;
    static constexpr float kCloseDelaySeconds = 0.15f;

    std::vector<engine::Button*> btnArray;
    std::vector<engine::Image*> imgArray;
    engine::Sprite goldStar;
    engine::Sprite silverStar;
    ReviewClient* reviewClient = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnRate = nullptr;
    int rateCount = 0;

    void Start() override;
    void OnShow() override;
    void OnHide() override;

    engine::Routine I_Choose();
    engine::Routine I_Rate(int rateCount);
    void OnChooseStar(int star);
    void RateForUs(int rateCount);
    void ShowRate();
};
