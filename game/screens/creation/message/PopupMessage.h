#pragma once
#include <string>

#include "game/shell/PopupBase.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

// One message with a close button.
class PopupMessage : public PopupBase {
public:
    engine::Transform* board = nullptr;
    engine::Text* txtMessage = nullptr;

    void SetMessage(const std::string& message);
    // Tells the player a save failed, with the reason (over whatever is on show).
    void ShowSaveFailed(const std::string& reason);
    void OnInit() override;
    void OnDestroy() override;
    void Receive(const HandOver& what) override;
    void OnShow() override;
    void OnHide() override;
    void OnBtnCloseClick();

private:
    bool shown_ = false;
};
