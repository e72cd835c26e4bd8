/*
 * Polls reachability in every Update and compares it with isShow, so OnShow and OnHide run only
 * when the two disagree. Awake wires the OK button.
 */
#include "game/shell/PopupInternetConnection.h"

#include "engine/core/Engine.h"
#include "engine/services/Reachability.h"
#include "engine/services/Services.h"
#include "engine/services/WifiSettings.h"
#include "engine/ui/Button.h"

void PopupInternetConnection::Awake() {
    if (btnOk) btnOk->onClick.AddListener([this] { OnBtnOkClicked(); });
}

void PopupInternetConnection::Update() {
    auto& reach = engine().Get<engine::Services>().reachability();
    if (isShow && reach.IsReachable()) OnHide();
    if (!reach.IsReachable() && !isShow) OnShow();
}

void PopupInternetConnection::OnShow() {
    isShow = true;
    if (contentGO) contentGO->SetActive(true);
}

void PopupInternetConnection::OnHide() {
    isShow = false;
    // Only contentGO is switched; this component has to stay active, since its Update is what
    // brings the popup back.
    if (contentGO) contentGO->SetActive(false);
}

void PopupInternetConnection::OnBtnOkClicked() {
    engine().Get<engine::Services>().wifiSettings().OpenWifiSettings();
}
