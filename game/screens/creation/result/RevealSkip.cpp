#include "game/screens/creation/result/RevealSkip.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "game/screens/creation/result/RarityUIItem.h"
#include "game/screens/creation/result/ScreenResult.h"

namespace {

void Activate(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
template <class C>
void Activate(C* component, bool on) {
    if (component) component->gameObject->SetActive(on);
}
void Rest(engine::Transform* t, float scale) {
    if (!t) return;
    engine::DoKill(t);
    t->localScale = engine::Vec3{scale, scale, scale};
}

}  // namespace

void RevealSkip::Arm(bool on) {
    gameObject->SetActive(on);
}

bool RevealSkip::Armed() const {
    return gameObject->activeInHierarchy();
}

void RevealSkip::OnPointerClick(engine::PointerEventData&) {
    if (!screen || !Armed()) return;
    Arm(false);
    FinishReveal(*screen);
}

void RevealSkip::FinishReveal(ScreenResult& s) {
    if (s.revealRoutine) s.StopRoutine(s.revealRoutine);
    s.revealRoutine = {};

    // Steps 0 to 7: the plates and the mixing effect gone, the creature on its plate.
    for (engine::Transform* t : s.tfShowFirstList) Rest(t, 0.f);
    const engine::Vec3 mixingPoint =
        s.fxResult ? s.fxResult->transform()->position() : engine::Vec3{};
    for (engine::Image* h :
         {s.imgFirstAnimalHolder, s.imgSecondAnimalHolder, s.imgThirdAnimalHolder})
        if (h) {
            Rest(h->transform(), 0.f);
            h->transform()->SetPosition(mixingPoint);
            h->gameObject->SetActive(false);
        }
    if (s.fxMixing) {
        Rest(s.fxMixing->transform(), 0.f);
        s.fxMixing->gameObject->SetActive(false);
    }
    if (s.fxResult) {
        s.fxResult->Stop();
        s.fxResult->gameObject->SetActive(false);
    }
    if (s.imgCreatureHolder) {
        Rest(s.imgCreatureHolder->transform(), 1.f);
        s.imgCreatureHolder->gameObject->SetActive(true);
    }
    // Step 8: every star lit and the label on show.
    if (s.rarityUIItem) s.rarityUIItem->FinishNow();
    Activate(s.goShowFirstContent, false);

    // Step 9 without its pop-in: the actions at full size, their pulses held as the pop-in
    // holds them, so the end lets them go from the same point.
    Activate(s.goShowLaterContent, true);
    for (engine::Transform* t : s.tfShowLaterList) {
        if (!t) continue;
        engine::DoPause(t);
        t->localScale = engine::Vec3{1, 1, 1};
    }
    if (s.fxWin) {
        s.fxWin->gameObject->SetActive(true);
        s.fxWin->Play();
    }
    // Step 10.
    s.ShowOffers();
}
