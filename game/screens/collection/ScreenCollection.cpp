/*
 * Runs the collection screen: it turns the player's saved or favourite entries into catalogue
 * creatures and shows them through a small pool of reused cells. Showing the screen, switching
 * tabs and confirming a deletion go through ShowTab to FillGrid, which rebuilds the list, resets
 * selection and scroll, and binds the cells. Scrolling only rebinds the same cells to other rows.
 * A tap on a cell sets currentCreature and selectedIndex, which the Info, Share and Delete
 * handlers then read.
 */
#include "game/screens/collection/ScreenCollection.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/collection/CreatureUIItem.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/ShareCalls.h"
#include "game/shell/UIManager.h"
#include "game/shell/effects/PopupAnimation.h"

namespace {

// Scene references may be unset, so a null object is skipped.
void SetActive(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

MixType ScreenCollection::MixTypeOf(const Mix2AnimalItem& creature) {
    return creature.AnimalIds.size() == 2 ? MixType::Mix2 : MixType::Mix3;
}

// A view that stands between two rows touches one row more than its height alone needs, hence the
// extra one. A view 840 high with a step of 230 + 22 = 252 gives ceil(3.33) + 1 = 5 rows.
int ScreenCollection::PoolCapacity() const {
    const float stepY = gridShape.cellSize.y + gridShape.spacing.y;
    float view = scrollContent ? scrollContent->transform()->sizeDelta.y : 0.f;
    int rows = stepY > 0 ? int(std::ceil(view / stepY)) + 1 : 1;
    return std::max(1, rows) * gridShape.Columns();
}

void ScreenCollection::OnInit() {
    ScreenBase::OnInit();
    // The template lives in the same scrolling content as the pooled cells, so left active it
    // would show among them.
    if (cellItem && cellItem->gameObject->activeSelf()) cellItem->gameObject->SetActive(false);
    creatureUIItemList.clear();
    shownCreatureList.clear();
    CloseDeletePanel();
}

void ScreenCollection::Update() {
    ScreenBase::Update();
    // FillGrid only queues the cells; this step each frame is what brings them up.
    reveal.Step();
}

void ScreenCollection::IndexCatalogues() {
    if (indexed_) return;
    auto* dm = DataManager::Instance();
    if (!dm) return;
    // Set only once the manager exists, so a call that comes too early is tried again at the next
    // fill. A catalogue absent at this point is not looked for again.
    indexed_ = true;
    // The first entry of an index wins, as GetItemByIndex finds it.
    if (auto* mix2 = dm->GetAsset<Mix2AnimalAsset>())
        for (const Mix2AnimalItem& c : mix2->dataList) mix2ByIndex_.emplace(c.Index, &c);
    else
        engine().log().Error("ScreenCollection: no two-animal catalogue");
    if (auto* mix3 = dm->GetAsset<Mix3AnimalAsset>())
        for (const Mix3AnimalItem& c : mix3->dataList) mix3ByIndex_.emplace(c.Index, &c);
    else
        engine().log().Error("ScreenCollection: no three-animal catalogue");
}

// The same index may occur in both catalogues, so the entry's type picks the map first. The maps
// point into the catalogues' dataList, which must therefore not be resized or reordered once
// indexed.
const Mix2AnimalItem* ScreenCollection::Lookup(const CreatureDataItem& entry) {
    const auto& map = entry.type == MixType::Mix2 ? mix2ByIndex_ : mix3ByIndex_;
    auto it = map.find(entry.creatureIndex);
    return it == map.end() ? nullptr : it->second;
}

// The screen opens on Saved, whichever tab was showing when it was left.
void ScreenCollection::OnShow() {
    ScreenBase::OnShow();
    CloseDeletePanel();
    ShowTab(false);
    RefreshDiscovered();
}

// Show, tab switch and deletion all land here: the tab's look, nothing selected, the grid
// refilled from the tab's list.
void ScreenCollection::ShowTab(bool favorites) {
    if (txtName) txtName->text.clear();
    if (imgCreature) imgCreature->sprite = defaultCreatureSprite;
    // Set before the fill, because FillGrid words its warning and the empty text by this flag.
    isFavoriteShowing = favorites;
    SetActive(goFavoriteSelected, favorites);
    SetActive(goSavedSelected, !favorites);
    if (favorites)
        ShowFavoriteContent();
    else
        ShowSavedContent();
}

void ScreenCollection::ShowSavedContent() {
    DataUser* user = shell::User();
    // Without a user the tab behaves like an empty one. The conditional yields a temporary, so
    // FillGrid works on a copy of the saved list.
    FillGrid(user ? user->dataSave.savedCreatureList : std::vector<CreatureDataItem>{});
}

void ScreenCollection::ShowFavoriteContent() {
    DataUser* user = shell::User();
    FillGrid(user ? user->dataSave.savedFavoriteList : std::vector<CreatureDataItem>{});
}

void ScreenCollection::FillGrid(const std::vector<CreatureDataItem>& list) {
    shell::PlaySound(AudioType::View_list);
    IndexCatalogues();
    shownCreatureList.clear();
    shownCreatureList.reserve(list.size());
    size_t missing = 0;
    // Unknown entries are left out, so a position in shownCreatureList can be lower than the
    // entry's position in the saved list.
    for (const CreatureDataItem& entry : list) {
        if (const Mix2AnimalItem* c = Lookup(entry))
            shownCreatureList.push_back(c);
        else
            ++missing;
    }
    if (missing > 0)
        engine().log().Warning(
            "ScreenCollection: " + std::to_string(missing) + " of " + std::to_string(list.size()) +
            (isFavoriteShowing ? " favourite" : " saved") +
            " entries name no creature of the catalogues; their cells stay hidden");

    // Seven creatures need only seven cells even where a screenful holds twenty.
    const size_t want = std::min(shownCreatureList.size(), size_t(PoolCapacity()));
    if (!CellGrid::GrowPool(creatureUIItemList, cellItem, cloneCell, want))
        engine().log().Error("ScreenCollection: the creature cell cannot be cloned");

    // Both are reset before ShowCells, which starts from firstRow and puts the frame on the cell
    // whose index equals selectedIndex. An old index would mark some creature of the new list.
    selectedIndex = -1;
    firstRow = 0;
    // The height is set before the cells are placed, since ShowCells takes the grid's top from
    // this content.
    if (scrollContent && scrollContent->content)
        scrollContent->content->sizeDelta.y =
            gridShape.ContentHeight(gridShape.RowsOf(int(shownCreatureList.size())));
    ShowCells();
    // Position 1 is the top of the list. OnGridScroll works out row 0 for it, equal to firstRow,
    // and so leaves the cells just bound alone.
    if (scrollContent) scrollContent->SetVerticalNormalizedPosition(1.f);
    // A new fill starts the line again, from the first cell.
    reveal.ShowAll();
    // Pool cells beyond the end of a short list carry index -1 and are not queued.
    for (CreatureUIItem* cell : creatureUIItemList)
        if (cell->dataIndex >= 0)
            reveal.Queue(cell->gameObject->GetComponent<engine::CanvasGroup>());
    reveal.HoldNextStep();
    SetActive(goBtnInfo, false);
    SetActive(goBtnDelete, false);
    // The pick hint and the empty text exclude each other: one needs a list with creatures, the
    // other an empty one.
    if (txtPickHint) txtPickHint->gameObject->SetActive(!shownCreatureList.empty());
    if (txtEmpty) {
        txtEmpty->text = isFavoriteShowing ? kEmptyFavoriteText : kEmptySavedText;
        txtEmpty->gameObject->SetActive(shownCreatureList.empty());
    }
}

// Cell k shows creature firstRow * columns + k, at its place in the grid.
void ScreenCollection::ShowCells() {
    const int cols = gridShape.Columns();
    const float top =
        scrollContent && scrollContent->content ? CellGrid::TopOf(*scrollContent->content) : 0.f;
    for (size_t k = 0; k < creatureUIItemList.size(); ++k) {
        CreatureUIItem* cell = creatureUIItemList[k];
        // With 4 columns and firstRow 2, cell 0 shows creature 8 and cell 5 shows creature 13.
        const size_t i = size_t(firstRow) * size_t(cols) + k;
        // The last row may be partly filled; the pool cells past its end are hidden.
        if (i >= shownCreatureList.size()) {
            cell->dataIndex = -1;
            cell->SetData(nullptr);
            continue;
        }
        cell->dataIndex = int(i);
        cell->SetData(shownCreatureList[i], int(i));
        // SetData leaves the cell unselected, so the frame is put back afterwards. This is how the
        // selection survives scrolling out of view and back.
        if (int(i) == selectedIndex) cell->Select();
        cell->transform()->localPosition = gridShape.CellPosition(int(i), top);
    }
}

void ScreenCollection::OnGridScroll() {
    if (!scrollContent || !scrollContent->content) return;
    const int cols = gridShape.Columns();
    const float stepY = gridShape.cellSize.y + gridShape.spacing.y;
    const float contentHeight = scrollContent->content->sizeDelta.y;
    const float viewHeight = scrollContent->transform()->sizeDelta.y;
    const float hidden = std::max(contentHeight - viewHeight, 0.f);
    // The normalized position runs from 1 at the top to 0 at the bottom, so this is the distance
    // scrolled from the top; it is 0 when the content fits the view.
    const float scrolled = (1.f - scrollContent->verticalNormalizedPosition()) * hidden;
    const int rows = gridShape.RowsOf(int(shownCreatureList.size()));
    const int poolRows = int(creatureUIItemList.size()) / cols;
    // Scrolled by 600 with padding 24 and a step of 252, floor(576 / 252) makes row 2 the first.
    int row = stepY > 0 ? int(std::floor(std::max(scrolled - gridShape.padding, 0.f) / stepY)) : 0;
    // Stops the pool at the end of the list: 10 rows with 5 pool rows give 5 as the highest first
    // row.
    row = std::clamp(row, 0, std::max(rows - poolRows, 0));
    // Cells move with the content by themselves, so they are rebound only when another row comes
    // first.
    if (row == firstRow) return;
    firstRow = row;
    ShowCells();
}

void ScreenCollection::RefreshUI() {
    for (CreatureUIItem* cell : creatureUIItemList) cell->Refresh();
}

void ScreenCollection::OnItemClick(CreatureUIItem* item) {
    // A hidden or unbound cell may hold no creature, and everything below needs one.
    if (!item || item->IsDestroyed() || !item->Item()) return;
    if (auto* audio = AudioManager::Instance()) audio->PlayRandomAnimalClick();
    const Mix2AnimalItem* creature = item->Item();
    reveal.ShowNow(item->gameObject->GetComponent<engine::CanvasGroup>());
    if (txtName) txtName->text = creature->Name;
    if (imgCreature) imgCreature->SetSprite(creature->Icon);
    currentCreature = creature;
    // The position in the list is kept, not the cell, because a cell shows other creatures as the
    // grid scrolls.
    selectedIndex = item->dataIndex;
    // The old frame is dropped before the new one is set; the other way round, the tapped cell
    // would lose its frame too.
    RefreshUI();
    item->Select();
    SetActive(goBtnInfo, true);
    SetActive(goBtnDelete, true);
    if (txtPickHint) txtPickHint->gameObject->SetActive(false);
}

void ScreenCollection::OnBtnSavedClick() {
    // Tapping the open tab changes nothing, so its scroll position and selection stay.
    if (!isFavoriteShowing) return;
    shell::PlayClick();
    ShowTab(false);
}

void ScreenCollection::OnBtnFavoriteClick() {
    if (isFavoriteShowing) return;
    shell::PlayClick();
    ShowTab(true);
}

void ScreenCollection::OnBtnInfoClick() {
    // Both are tested because currentCreature outlives the selection: after a tab switch it still
    // points to the last creature.
    if (selectedIndex < 0 || !currentCreature) return;
    shell::PlayClick();
    UIManager::Instance()->ShowPopup(PopupId::Information,
                                     handover::CreatureTexts{currentCreature, true});
}

void ScreenCollection::OnBtnShareClick() {
    if (selectedIndex < 0 || !currentCreature) return;
    shell::PlayClick();
    // The catalogue by the count of animals, as deleting tells them apart.
    shell::ShareCreature(currentCreature,
                         currentCreature->AnimalIds.size() == 2 ? MixType::Mix2 : MixType::Mix3);
}

void ScreenCollection::OnBtnDeleteClick() {
    if (selectedIndex < 0 || !currentCreature || !goDeletePanel) return;
    shell::PlayClick();
    if (txtDeleteMessage)
        txtDeleteMessage->text = "Delete " + currentCreature->Name + " from " +
                                 (isFavoriteShowing ? "Favourites" : "Saved") + "?";
    goDeletePanel->SetActive(true);
    if (tfDeleteBoard) PopupAnimation::PopIn(tfDeleteBoard);
}

void ScreenCollection::OnBtnCancelClick() {
    shell::PlayClick();
    CloseDeletePanel();
}

void ScreenCollection::CloseDeletePanel() {
    SetActive(goDeletePanel, false);
}

void ScreenCollection::OnBtnConfirmClick() {
    // Closed first, so the panel is gone on every way out of this method.
    CloseDeletePanel();
    // With nothing selected there is nothing to delete; in Favourites the toggle would add
    // the last creature back.
    if (selectedIndex < 0 || !currentCreature) {
        engine().log().Warning(
            "ScreenCollection: Confirm with no creature selected; nothing deleted");
        return;
    }
    DataUser* user = shell::User();
    if (!user) return;
    // The index alone does not name a creature, so the removal is given its type as well.
    const MixType mixType = MixTypeOf(*currentCreature);
    const char* type = mixType == MixType::Mix2 ? "Mix2" : "Mix3";
    const std::string list = isFavoriteShowing ? "the favourites" : "the saved creatures";
    const std::string what = currentCreature->Name + " (" + type + ")";
    const bool removed = isFavoriteShowing
                             ? user->RemoveFromFavorite(currentCreature->Index, mixType)
                             : user->RemoveCurrentFromSaved(currentCreature->Index, mixType);
    if (removed)
        engine().log().Info("ScreenCollection: removed " + what + " from " + list);
    else
        engine().log().Warning("ScreenCollection: nothing removed: " + what + " is not among " +
                               list);
    // Refills the open tab even when nothing was removed, which also clears the selection and
    // hides Info and Delete.
    ShowTab(isFavoriteShowing);
}

void ScreenCollection::OnBtnSettingClick() {
    UIManager::Instance()->ShowPopup(PopupId::Setting);
}

void ScreenCollection::OnBtnStatisticsClick() {
    shell::PlayClick();
    UIManager::Instance()->ShowPopup(PopupId::Statistics);
}

void ScreenCollection::OnBtnHomeClick() {
    shell::PlayClick();
    CloseDeletePanel();
    UIManager::Instance()->SwitchScreen(this, ScreenId::Home);
}

// True means the press was used up by closing the confirmation; false leaves it to the caller.
bool ScreenCollection::OnBack() {
    if (!isShowing || !goDeletePanel || !goDeletePanel->activeSelf()) return false;
    OnBtnCancelClick();
    return true;
}

// ShowTab does not call this, so the text stands unchanged through tab switches and deletions
// until the screen is shown again. Without discovery data it is blank instead of a count of zero.
void ScreenCollection::RefreshDiscovered() {
    if (!txtDiscovered) return;
    auto* dm = DataManager::Instance();
    auto* discovery = dm ? dm->GetData<DataDiscovery>() : nullptr;
    if (!discovery) {
        txtDiscovered->text.clear();
        return;
    }
    auto [found, total] =
        discovery->CountIn(dm->GetAsset<Mix2AnimalAsset>(), dm->GetAsset<Mix3AnimalAsset>());
    txtDiscovered->text = "Discovered " + std::to_string(found) + " / " + std::to_string(total);
}
