/*
 * Fills a battle card from a creature and its power, and tracks whether the card stands for a
 * creature at all. Show passes a filled battle slot to SetData, which copies both records before
 * it touches an image or text; an empty slot ends in Clear. The canShow flag and the object's
 * active state are kept apart: Refresh brings the second in line with the first, while IsAlive
 * goes by the flag and the stored power and not by what is visible.
 */
#include "game/screens/battle/cards/BattleUIItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRules.h"
#include "game/battle/BattleState.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/screens/battle/cards/BattleStarController.h"
#include "game/shell/BG.h"

namespace {

const Mix2AnimalItem* LookUp(const CreatureDataInfo& info) {
    auto* dm = DataManager::Instance();
    if (!dm) return nullptr;
    // An index means something only together with its type: Mix3 creatures are looked up in their
    // own catalogue, and other types in the Mix2 one.
    if (info.Type == MixType::Mix3) {
        auto* mix3 = dm->GetAsset<Mix3AnimalAsset>();
        return mix3 ? mix3->GetItemByIndex(info.Index) : nullptr;
    }
    auto* mix2 = dm->GetAsset<Mix2AnimalAsset>();
    return mix2 ? mix2->GetItemByIndex(info.Index) : nullptr;
}

}  // namespace

void BattleUIItem::SetData(const CreatureDataInfo* info, const CreaturePower* power) {
    if (!info || !power) {
        Clear();
        return;
    }
    canShow = true;
    gameObject->SetActive(true);
    infoData = *info;
    powerData = *power;
    // The flag is already true here, so the card is hidden without being emptied. Returning also
    // keeps Rarity - 1 below from asking for background -1; rarity 1 takes background 0.
    if (powerData.Rarity == 0) {
        gameObject->SetActive(false);
        return;
    }
    if (auto* bg = BG::Instance()) {
        if (imgCreatureBG) imgCreatureBG->sprite = bg->GetBattleBG(powerData.Rarity - 1);
        if (imgFade) imgFade->sprite = bg->GetFade(powerData.Rarity - 1);
    }
    if (const Mix2AnimalItem* found = LookUp(infoData))
        creatureData = found;
    else
        engine().log().Warning("BattleUIItem: no creature " + std::to_string(infoData.Index) +
                               " in its catalogue");
    if (imgCreature && creatureData) imgCreature->SetSprite(creatureData->Icon);
    if (battleStarController) battleStarController->SetStar(powerData.Rarity);
    if (txtPower) txtPower->text = std::to_string(powerData.Power);
    if (txtRarity) txtRarity->text = CreatureRarity::Label(powerData.Rarity);
}

void BattleUIItem::Show(const BattleSlot& slot) {
    if (slot.filled)
        SetData(&slot.creature, &slot.power);
    else
        Clear();
}

void BattleUIItem::Refresh() {
    gameObject->SetActive(canShow);
}

void BattleUIItem::Clear() {
    canShow = false;
    gameObject->SetActive(false);
}

void BattleUIItem::Disable() {
    for (engine::Image* img : allImageList)
        if (img) img->SetAlpha(0.5f);
}

void BattleUIItem::Enable() {
    for (engine::Image* img : allImageList)
        if (img) img->SetAlpha(1.f);
}

void BattleUIItem::UpdatePower(int newPower) {
    if (txtPower) txtPower->text = std::to_string(newPower);
    // Stored even when there is no text to update, because IsAlive reads this value.
    powerData.Power = newPower;
}

bool BattleUIItem::IsAlive() const {
    return BattleRules::IsAlive(canShow, powerData.Power);
}
