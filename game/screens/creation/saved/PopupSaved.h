#pragma once
#include "game/shell/PopupBase.h"

namespace engine {
class Transform;
}

// Confirms that the creature on the result screen was saved; closing it hands the first-run
// tutorial on to the result screen's next button.
class PopupSaved : public PopupBase {
public:
    engine::Transform* board = nullptr;

    void OnShow() override;
    void OnHide() override;
    void OnBtnOkClick();

private:
    void HandOverTutorial();
};
