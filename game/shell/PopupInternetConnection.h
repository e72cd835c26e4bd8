#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

// Covers the game while the device reports no network and goes away by itself when it comes
// back; OK opens the system's network settings.
class PopupInternetConnection : public engine::Component {
public:
    engine::Button* btnOk = nullptr;
    engine::GameObject* contentGO = nullptr;
    bool isShow = false;

    void Awake() override;
    void Update() override;
    void OnShow();
    void OnHide();
    void OnBtnOkClicked();
};
