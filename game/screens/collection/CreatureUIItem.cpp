/*
 * Fills one grid cell with a creature's picture, background, stars and rarity word. The star value
 * is worked out from the creature and the animal catalogue, and both the background index and the
 * word are derived from it. Without that catalogue the stars count as 0 and the background index
 * is 0.
 */
#include "game/screens/collection/CreatureUIItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/CreatureRarity.h"
#include "game/content/Mix2AnimalItem.h"
#include "game/content/RarityEnum.h"
#include "game/data/DataManager.h"
#include "game/shell/BG.h"

int CreatureUIItem::BackgroundIndexOf(const Mix2AnimalItem& creature) {
    auto* dm = DataManager::Instance();
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    if (!animals) return 0;
    MixType type = creature.AnimalIds.size() == 3 ? MixType::Mix3 : MixType::Mix2;
    int stars = CreatureRarity::StarValueOf(creature, type, *animals);
    return int(CreatureRarity::GetRarity(stars)) - 1;
}

void CreatureUIItem::SetData(const Mix2AnimalItem* data, int /*bgIndex*/) {
    // A null creature ends here, before data is read; item then still holds the creature shown
    // before.
    if (!ShowUnselected(data)) return;
    item = data;
    if (imgIcon) imgIcon->SetSprite(data->Icon);
    if (imgBG)
        if (BG* bg = BG::Instance()) imgBG->sprite = bg->GetBG(BackgroundIndexOf(*data));
    auto* dm = DataManager::Instance();
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    const MixType type = data->AnimalIds.size() == 3 ? MixType::Mix3 : MixType::Mix2;
    const int stars = animals ? CreatureRarity::StarValueOf(*data, type, *animals) : 0;
    // The lit stars stand centred in their row, one star's width apart.
    const int lit = std::clamp(stars, 0, int(starList.size()));
    for (size_t i = 0; i < starList.size(); ++i) {
        engine::GameObject* star = starList[i];
        if (!star) continue;
        star->SetActive(int(i) < lit);
        const float step = star->transform.sizeDelta.x;
        // With 3 stars lit, stars 0 to 2 stand at -1, 0 and 1 steps; with 2 lit, at -0.5 and 0.5.
        star->transform.localPosition.x = (float(i) - float(lit - 1) / 2.f) * step;
    }
    if (txtRarity) txtRarity->text = RarityEnumLabel(CreatureRarity::GetRarity(stars));
}

void CreatureUIItem::Refresh() {
    DropSelection();
}
