/*
 * Fills and shows the profile popup of one creature. Receive reacts only to a Profile hand-over
 * and passes its two pointers to SetData, which looks the creature up in the catalogue, stores the
 * result and writes to the widgets that are wired up. The info button later hands the stored
 * creatureData on to the Information popup, so SetData has to run before that button is of use.
 */
#include "game/screens/battle/profile/PopupCreatureProfile.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/CreatureDataInfo.h"
#include "game/content/CreaturePower.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/screens/battle/cards/BattleStarController.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/PopupAnimation.h"

void PopupCreatureProfile::SetData(const CreatureDataInfo* info, const CreaturePower* power) {
    gameObject->SetActive(true);
    if (!info || !power) {
        engine().log().Error("PopupCreatureProfile: no creature to show");
        return;
    }
    infoData = info;
    powerData = power;
    const Mix2AnimalItem* found = nullptr;
    if (auto* dm = DataManager::Instance()) {
        // Type picks the catalogue before Index is used: Mix3 reads the Mix3 asset, any other type
        // the Mix2 one. Both results fit one Mix2AnimalItem pointer, so the rest of the method is
        // the same for either.
        if (info->Type == MixType::Mix3) {
            if (auto* mix3 = dm->GetAsset<Mix3AnimalAsset>())
                found = mix3->GetItemByIndex(info->Index);
        } else if (auto* mix2 = dm->GetAsset<Mix2AnimalAsset>()) {
            found = mix2->GetItemByIndex(info->Index);
        }
    }
    if (found)
        creatureData = found;
    else
        engine().log().Warning("PopupCreatureProfile: no creature " + std::to_string(info->Index));
    if (imgCreature && creatureData) imgCreature->SetSprite(creatureData->Icon);
    if (battleStarController) battleStarController->SetStar(power->Rarity);
    if (txtPower) txtPower->text = std::to_string(power->Power);
    if (txtName && creatureData) txtName->text = creatureData->Name;
    if (txtRarity) txtRarity->text = CreatureRarity::Label(power->Rarity);
}

void PopupCreatureProfile::Receive(const HandOver& what) {
    if (auto* profile = std::get_if<handover::Profile>(&what))
        SetData(profile->info, profile->power);
}

void PopupCreatureProfile::OnShow() {
    PopupBase::OnShow();
    PopupAnimation::PopIn(board);
}

void PopupCreatureProfile::OnHide() {
    // The base hide is handed over as the callback, so the board can play its pop-out before the
    // popup closes.
    PopupAnimation::PopOut(board, [this] { PopupBase::OnHide(); });
}

void PopupCreatureProfile::OnBtnInfoClick() {
    shell::PlayClick();
    auto* ui = UIManager::Instance();
    // The texts open over this popup, whatever the popups' scene order.
    if (auto* texts = ui ? ui->Popup(PopupId::Information) : nullptr)
        texts->transform()->SetAsLastSibling();
    if (ui) ui->ShowPopup(PopupId::Information, handover::CreatureTexts{creatureData, false});
}

void PopupCreatureProfile::OnBtnCloseClick() {
    shell::PlayClick();
    OnHide();
}
