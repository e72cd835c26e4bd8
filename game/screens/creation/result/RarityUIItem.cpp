/*
 * Turns a rarity value into a row of stars lit one after another, followed by a text label.
 * SetRarity has to come first, since it fixes starValue, which the later methods read, and hides
 * the old label. ShowRarity then starts two things side by side, the IEShowStar routine and a
 * timer for the label, and ShowDuration keeps them in step. FinishNow cancels both and writes the
 * end state directly.
 */
#include "game/screens/creation/result/RarityUIItem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CreatureRarity.h"
#include "game/content/RarityEnum.h"
#include "game/shell/AudioManager.h"

namespace {
void PlayOnce(AudioType type) {
    if (auto* audio = AudioManager::Instance()) audio->PlayOnceShot(type);
}
}  // namespace

void RarityUIItem::SetRarity(float rarityValue) {
    if (txtRarity) txtRarity->gameObject->SetActive(false);
    starValue = CreatureRarity::StarValue(rarityValue);
}

void RarityUIItem::SetStarColor(bool isMix2) {
    for (engine::Image* img : starEffectList)
        if (img) img->sprite = isMix2 ? sprYellowStar : sprRedStar;
}

int RarityUIItem::LitStarCount() const {
    // Clamped, so a negative star value lights none and one above the list size lights the whole
    // row.
    return std::clamp(starValue, 0, int(starList.size()));
}

float RarityUIItem::ShowDuration() const {
    // Summed in tenths so the length lands on whole clock ticks.
    int tenths = 5;
    // Adds the waits of StarDelay: three stars give 5 + 5 + 6 + 7 = 23 tenths, so 2.3 s. The
    // starting 5 leaves the last star's half-second spin time to finish before the label.
    for (int i = 1; i <= LitStarCount(); ++i) tenths += i + 4;
    return float(tenths / 10.0);
}

float RarityUIItem::ShowRarity() {
    gameObject->SetActive(true);
    for (engine::GameObject* star : starList)
        if (star) star->SetActive(false);
    // Stopped before a new start, so two runs do not light the same stars.
    if (starRoutine_) StopRoutine(starRoutine_);
    starRoutine_ = StartRoutine(IEShowStar());

    float d = ShowDuration();
    // A label timer left from an earlier reveal would show this label too early.
    labelTimer_.Kill();
    labelTimer_ = engine::DelayedCall(
        engine(), d,
        [this] {
            if (txtRarity) {
                txtRarity->text = RarityEnumLabel(RarityEnum(GetRarity(starValue)));
                txtRarity->gameObject->SetActive(true);
            }
            PlayOnce(AudioType::Stars_lock);
        },
        true);
    labelTimer_.SetTarget(this, lifeToken());
    return d;
}

void RarityUIItem::FinishNow() {
    if (starRoutine_) StopRoutine(starRoutine_);
    starRoutine_ = {};
    labelTimer_.Kill();
    gameObject->SetActive(true);
    for (int i = 1; i <= int(starList.size()); ++i) {
        const bool lit = i <= starValue;
        if (engine::GameObject* star = starList[i - 1]) {
            // Tweens are killed first; one still running would overwrite the scale set here.
            engine::DoKill(&star->transform);
            star->transform.localScale = engine::Vec3{1, 1, 1};
            star->SetActive(lit);
        }
        if (!lit || i - 1 >= int(starEffectList.size()) || !starEffectList[i - 1]) continue;
        // Two whole turns end where they began.
        engine::Transform* fx = starEffectList[i - 1]->transform();
        engine::DoKill(fx);
        fx->localScale = engine::Vec3{1, 1, 1};
        fx->localEulerAngles = engine::Vec3{0, 0, 0};
    }
    if (txtRarity) {
        txtRarity->text = RarityEnumLabel(RarityEnum(GetRarity(starValue)));
        txtRarity->gameObject->SetActive(true);
    }
}

engine::Routine RarityUIItem::IEShowStar() {
    for (int i = 1; i <= int(starList.size()); ++i) {
        // Skips without waiting, so stars above the value add no time.
        if (i > starValue) continue;
        co_await engine::WaitForSeconds(StarDelay(i));
        if (engine::GameObject* star = starList[i - 1]) {
            star->transform.localScale = engine::Vec3{0, 0, 0};
            star->SetActive(true);
            PlayOnce(AudioType::Star);
            engine::DoScale(&star->transform, 1.f, 0.2f);
        }
        if (i - 1 < int(starEffectList.size()) && starEffectList[i - 1]) {
            engine::Transform* fx = starEffectList[i - 1]->transform();
            // Grows for 0.3 s and shrinks back for 0.2 s, ending with the 0.5 s spin below.
            engine::DoScale(fx, 1.5f, 0.3f).OnComplete([fx] { engine::DoScale(fx, 1.f, 0.2f); });
            engine::DoRotate(fx, engine::Vec3{0, 0, 720}, 0.5f, engine::RotateMode::WorldAxisAdd);
        }
    }
}

int RarityUIItem::GetRarity(int rarityValue) {
    return int(CreatureRarity::GetRarity(rarityValue));
}
