/*
 * Drives one animal cell: SetData stores the animal and fills in picture and background, and
 * RefreshBadge shows the video badge while that animal is not unlocked. Refresh redraws the badge
 * after a selection is dropped, and CheckShow can hide the cell.
 */
#include "game/screens/creation/pick/AnimalUIItem.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/content/AnimalItem.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/shell/BG.h"
#include "game/shell/ScreenCalls.h"

void AnimalUIItem::SetData(const AnimalItem* data) {
    if (!ShowUnselected(data)) return;
    // Stored before RefreshBadge, which reads the member and would otherwise judge the previous
    // animal.
    item = data;
    RefreshBadge();
    if (imgIcon) imgIcon->SetSprite(data->Icon);
    if (imgBG) {
        // Without authored backgrounds the cell keeps the one it was built with.
        BG* bg = BG::Instance();
        if (bg && !bg->itemBGList.empty()) imgBG->sprite = bg->GetLastBG();
    }
}

void AnimalUIItem::Refresh() {
    if (DropSelection()) RefreshBadge();
}

void AnimalUIItem::CheckShow() {
    if (!item) return;
    auto* dm = DataManager::Instance();
    auto* mix3 = dm ? dm->GetAsset<Mix3AnimalAsset>() : nullptr;
    if (mix3 && !mix3->GetListCreatureContains(item->AnimalId).empty())
        gameObject->SetActive(false);
}

void AnimalUIItem::RefreshBadge() {
    if (!goWatchAds || !item) return;
    DataUser* user = shell::User();
    // With no user data the animal counts as locked, so the badge shows.
    bool unlocked = user && user->IsUnlockedAnimal(int(item->AnimalId));
    goWatchAds->SetActive(!unlocked);
}
