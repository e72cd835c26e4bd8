/*
 * Builds the offer popup: a sum of three animal pictures giving a creature, one sentence, Play
 * with its video badge, and a close button. The pictures are read from the catalogues once, while
 * the layout runs, so they do not follow a later change of the data. The board and badge are
 * stored in the popup, whose OnShow pops in the one and switches the other.
 */
#include <string>

#include "game/content/AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/screens/creation/mix3offer/PopupMix3.h"
#include "game/shell/effects/ButtonEffect.h"
#include "game/shell/ui/UiBuild.h"
#include "game/shell/ui/UiMount.h"

namespace {

// The three animals of the first three-animal creature on small plates, added up, and below
// them that creature:
// what the mode does, shown rather than told.
void Showcase(engine::GameObject* board) {
    // With no data manager, catalogue or creature the board goes without pictures; the text and
    // buttons are still built.
    auto* dm = DataManager::Instance();
    auto* trios = dm ? dm->GetAsset<Mix3AnimalAsset>() : nullptr;
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    if (!trios || !animals || trios->dataList.empty()) return;
    const Mix3AnimalItem& trio = trios->dataList.front();
    // A creature with fewer than three ids gets fewer plates, and ids past the third are ignored.
    for (size_t i = 0; i < trio.AnimalIds.size() && i < 3; ++i) {
        const AnimalItem* a = animals->GetData(trio.AnimalIds[i]);
        // Plates stand 270 apart: i = 0, 1, 2 gives x = -270, 0, 270. Each plus sits halfway to
        // the plate on its left, at -135 and 135.
        float x = -270.f + 270.f * float(i);
        if (i > 0)
            ui::Label(board, "txtPlus#" + std::to_string(i), "+", {x - 135.f, 250}, {80, 120}, 90,
                      engine::Color::Hex(0x6f35cf))
                ->bold = true;
        engine::Image* plate =
            ui::Image(board, "plate#" + std::to_string(i), "plate_purple", {x, 250}, {170, 170});
        plate->raycastTarget = false;
        // An id without an entry leaves its plate bare, so the sum keeps its spacing.
        if (a) {
            engine::Image* icon = ui::Image(plate->gameObject, "icon", a->Icon, {0, 0}, {130, 130});
            icon->preserveAspect = true;
            icon->raycastTarget = false;
        }
    }
    engine::Image* creature = ui::Image(board, "imgCreature", trio.Icon, {0, -20}, {320, 320});
    creature->preserveAspect = true;
    creature->raycastTarget = false;
}

}  // namespace

void Layout(PopupMix3* self, const SceneRefs& /*refs*/) {
    engine::Image* board = ui::PopupBoard(self->canvasGroup, "panel_board", {0, 40}, {940, 1100},
                                          "MIX 3", 66, {640, 140});
    self->board = board->transform();
    engine::GameObject* b = board->gameObject;
    Showcase(b);
    ui::Label(b, "txtMessage", "Mix three animals into rarer creatures!", {0, -250}, {820, 130}, 50,
              engine::Color::Hex(0x5a3a28));

    engine::Button* play =
        ui::Button(b, "btnPlay", "button_green", "PLAY", {0, -410}, {420, 150}, 66);
    play->onClick.AddListener([self] { self->OnBtnPlayClick(); });
    play->gameObject->AddComponent<ButtonEffect>();
    engine::Image* ads =
        ui::Image(play->gameObject, "goADS", "badge_watch_ad", {190, 60}, {100, 100});
    ads->raycastTarget = false;
    self->goADS = ads->gameObject;
    // OnShow sets the badge again at each opening, from whether Play has been pressed before.
    self->goADS->SetActive(false);

    engine::Button* close =
        ui::Button(b, "btnClose", "button_round_blue", "", {420, 500}, {120, 120});
    ui::Image(close->gameObject, "icon", "icon_close", {0, 0}, {80, 80})->raycastTarget = false;
    close->onClick.AddListener([self] { self->OnBtnCloseClick(); });
}

void MountPopupMix3(UiMount& mount) {
    mount.Popup<PopupMix3>(Layout);
}
