#pragma once
#include <vector>

#include "game/shell/PopupBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// The player's progress: creatures discovered in each rarity of each mode, creations, fights
// won, lost and left, the win streaks and the strongest team fielded. Read afresh on every show.
class PopupStatistics : public PopupBase {
public:
    engine::Transform* board = nullptr;
    // One per rarity, Common first: "found / in the catalogue".
    std::vector<engine::Text*> txtMix2List;
    std::vector<engine::Text*> txtMix3List;
    engine::Text* txtCreations = nullptr;
    engine::Text* txtWon = nullptr;
    engine::Text* txtLost = nullptr;
    engine::Text* txtLeft = nullptr;
    engine::Text* txtStreak = nullptr;
    engine::Text* txtBestStreak = nullptr;
    engine::Text* txtBestPower = nullptr;

    void OnShow() override;
    void OnHide() override;
    // Fills every figure from the records.
    void Refresh();
    void OnBtnCloseClick();
};
