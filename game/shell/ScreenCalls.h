#pragma once
#include <functional>
#include <string>

#include "game/shell/AudioType.h"

class DataUser;

// The moves every screen, popup and item makes, with the services' null checks in one place:
// each works (or does nothing) before the services exist, so callers never test for them.
namespace shell {

// The user record, or null before the data store is up.
DataUser* User();
// The user record only when the data store already exists (for tools that must not create it).
DataUser* ExistingUser();

// A one-shot sound effect; Click is the button sound.
void PlaySound(AudioType type);
void PlayClick();

// Runs `then` once the interstitial for `placement` is over, or at once when there is no ad
// service (the ad service itself runs it at once when ads are off).
void AfterInterstitial(const std::string& placement, std::function<void()> then);

// Runs `then` only when a rewarded video (or what stands in for it) granted its reward;
// `earned`, when given, runs at the grant itself, before `then`'s short wait.
void AfterRewardVideo(const std::string& placement, std::function<void()> then,
                      std::function<void()> earned = {});

// Marks the interstitial interval as just served.
void AdsDone();

}  // namespace shell
