/*
 * Gives screens free functions that look a service up at each call, so a service that is not there
 * yet is handled here and not by the caller.
 */
#include "game/shell/ScreenCalls.h"

#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/services/AdsManager.h"
#include "game/shell/AudioManager.h"

namespace shell {

DataUser* User() {
    auto* dm = DataManager::Instance();
    return dm ? dm->GetData<DataUser>() : nullptr;
}

DataUser* ExistingUser() {
    // Asks for the existing store only, where User goes through Instance.
    auto* dm = DataManager::Existing();
    return dm ? dm->GetData<DataUser>() : nullptr;
}

void PlaySound(AudioType type) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(type);
}

void PlayClick() {
    PlaySound(AudioType::Click);
}

// An empty callback is skipped when there is no ad service.
void AfterInterstitial(const std::string& placement, std::function<void()> then) {
    if (auto* ads = AdsManager::instance())
        ads->ShowAdUnit(std::move(then), placement, {}, false);
    else if (then)
        then();
}

void AfterRewardVideo(const std::string& placement, std::function<void()> then,
                      std::function<void()> earned) {
    // Without an ad service neither callback runs, so no reward is given, whereas
    // AfterInterstitial carries on.
    if (auto* ads = AdsManager::instance())
        ads->ShowRewardVideo(std::move(then), placement, std::move(earned));
}

void AdsDone() {
    if (auto* ads = AdsManager::instance()) ads->SetDone();
}

}  // namespace shell
