// The inventory grid of the team setup: the saved creatures read once as the screen shows, and
// a small pool of cards bound to the rows around the view.
#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/content/CreaturePowerAsset.h"
#include "game/data/DataManager.h"
#include "game/data/DataUser.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/homebattle/DragableBattleUIItem.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/shell/ScreenCalls.h"

namespace {

// A spare card stands for no creature: no path of a creature finds it.
constexpr const char* kSpareName = "cellItem#spare";

engine::CanvasGroup* LookOf(BattleUIItem* card) {
    return card->gameObject->GetComponent<engine::CanvasGroup>();
}

// The type takes the low two bits and the index the bits above: index 5 with type 2 gives 5 * 4 +
// 2 = 22. Two creatures keep different keys only while the type stays within 0 to 3.
long long CreatureKey(int index, MixType type) {
    return (static_cast<long long>(index) << 2) | static_cast<long long>(type);
}

}  // namespace

const CreaturePowerGroup* ScreenHomeBattle::PowerGroupOf(const CreatureDataInfo& info) {
    // The index is built by the first call that finds the table loaded. It keeps pointers to the
    // table's own groups, so those must stay in place for as long as the screen looks powers up.
    if (!powerIndexed_) {
        auto* dm = DataManager::Instance();
        auto* table = dm ? dm->GetAsset<CreaturePowerAsset>() : nullptr;
        if (!table) return nullptr;  // not loaded yet: ask again next time
        powerIndexed_ = true;
        // The first group listing a creature wins, as the table's own look-up finds it.
        for (const CreaturePowerGroup& group : table->groupDataList)
            for (const auto& c : group.CreatureList)
                powerByCreature_.emplace(CreatureKey(c.Index, c.Type), &group);
    }
    // A creature that no group lists gives null, which BuildEntries turns into a default power.
    auto it = powerByCreature_.find(CreatureKey(info.Index, info.Type));
    return it == powerByCreature_.end() ? nullptr : it->second;
}

// Cards are freed while the old entries and maps still stand, since FreeCard writes through them.
// With every binding gone, ListShown finds no creature in a slot, even if cachedCreatureList still
// names cards.
void ScreenHomeBattle::LoadData() {
    for (size_t k = 0; k < battleUIItemList.size(); ++k) FreeCard(k);
    BuildEntries();
    ListShown();
    // The content gets its height before the scroll position is set, and both come before
    // BindWindow, which works out the window from the scroll view.
    SizeContent();
    // Back at the top before any card binds: the last visit's rows need none.
    if (scrollInventory) scrollInventory->SetVerticalNormalizedPosition(1.f);
    BindWindow();
    reveal.HoldNextStep();
}

void ScreenHomeBattle::SizeContent() {
    if (scrollInventory && scrollInventory->content)
        scrollInventory->content->sizeDelta.y =
            gridShape.ContentHeight(gridShape.RowsOf(int(shown_.size())));
}

void ScreenHomeBattle::BuildEntries() {
    DataUser* user = shell::User();
    static const std::vector<CreatureDataItem> kNone;
    // The static empty list gives the reference something to bind to when there is no user; the
    // inventory is then empty.
    const std::vector<CreatureDataItem>& saved = user ? user->DataSave().savedCreatureList : kNone;
    // BindWindow hands cards pointers into this vector, and resizing can move its elements, so no
    // card may be bound at this point.
    entries_.resize(saved.size());
    for (size_t i = 0; i < saved.size(); ++i) {
        Entry& e = entries_[i];
        e.info = {saved[i].creatureIndex, saved[i].type};
        const CreaturePowerGroup* group = PowerGroupOf(e.info);
        e.power = group ? group->PowerInfo : CreaturePower{};
    }
    // Both maps start over at the new length. A binding left in boundTo_ would now disagree with
    // cardOf_, and its creature could be given a second card.
    placeOf_.assign(entries_.size(), -1);
    cardOf_.assign(entries_.size(), -1);
}

// The grid lists every creature with a power that no slot holds, in saved order.
void ScreenHomeBattle::ListShown() {
    // An empty slot stays at -1, which matches no saved place.
    int slotted[kSlotCount] = {-1, -1, -1};
    for (size_t i = 0; i < cachedCreatureList.size() && i < size_t(kSlotCount); ++i)
        slotted[i] = SavedIndexOf(cachedCreatureList[i]);
    // With five saved creatures, the third in a slot and the fourth of rarity 0, shown_ becomes 0,
    // 1, 4 and placeOf_ becomes 0, 1, -1, -1, 2.
    shown_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        const int s = int(i);
        const bool inSlot =
            std::find(std::begin(slotted), std::end(slotted), s) != std::end(slotted);
        if (entries_[i].power.Rarity == 0 || inSlot) {
            placeOf_[i] = -1;
            continue;
        }
        placeOf_[i] = int(shown_.size());
        shown_.push_back(s);
    }
}

// Follows a change of the slots without reading the save again: bindings and scroll position are
// kept, unlike in LoadData.
void ScreenHomeBattle::ArrangeInventory() {
    ListShown();
    SizeContent();
    BindWindow();
}

void ScreenHomeBattle::Update() {
    ScreenBase::Update();
    reveal.Step();
}

void ScreenHomeBattle::OnInventoryScroll() {
    if (!scrollInventory) return;
    // The cards are children of the content and move with it, so nothing needs binding until the
    // window itself changes.
    if (GridWindow::Of(gridShape, *scrollInventory, int(shown_.size()), kMarginRows) == window_)
        return;
    BindWindow();
}

// A slot knows its creature only through its card's binding, which SavedIndexOf reads. Freeing
// that card would empty the slot and put the creature back in the grid.
bool ScreenHomeBattle::Pinned(const BattleUIItem* card) const {
    if (std::find(cachedCreatureList.begin(), cachedCreatureList.end(), card) !=
        cachedCreatureList.end())
        return true;
    // A carried card keeps its creature until it is dropped.
    auto* handle = card->gameObject->GetComponentInChildren<DragableBattleUIItem>(true);
    return card->IsDragging() || (handle && handle->IsHolding());
}

void ScreenHomeBattle::FreeCard(size_t k) {
    if (k >= battleUIItemList.size()) return;
    if (k < boundTo_.size()) {
        // The creature's entry is cleared only if it still points back at this card, so another
        // card bound to it keeps its link.
        const int s = boundTo_[k];
        if (s >= 0 && size_t(s) < cardOf_.size() && cardOf_[size_t(s)] == int(k))
            cardOf_[size_t(s)] = -1;
        boundTo_[k] = -1;
    }
    BattleUIItem* card = battleUIItemList[k];
    reveal.Drop(LookOf(card));
    card->Clear();
    card->gameObject->name = kSpareName;
}

// The card returned still counts as spare until the caller writes boundTo_; a second call before
// that would return the same one.
int ScreenHomeBattle::TakeSpareCard() {
    boundTo_.resize(battleUIItemList.size(), -1);
    for (size_t k = 0; k < boundTo_.size(); ++k)
        if (boundTo_[k] < 0) return int(k);
    if (!CellGrid::GrowPool(battleUIItemList, cellItem, cloneCell, battleUIItemList.size() + 1))
        return -1;
    boundTo_.resize(battleUIItemList.size(), -1);
    return int(battleUIItemList.size()) - 1;
}

// Freeing comes before binding so that cards leaving the window are reused at once and the pool
// grows only when none is spare.
void ScreenHomeBattle::BindWindow() {
    const int count = int(shown_.size());
    window_ = scrollInventory ? GridWindow::Of(gridShape, *scrollInventory, count, kMarginRows)
                              : GridWindow::At(gridShape, count, 0.f, 0.f, kMarginRows);
    boundTo_.resize(battleUIItemList.size(), -1);

    // Cards whose creature left the window go spare, unless a slot or a drag holds them.
    for (size_t k = 0; k < boundTo_.size(); ++k) {
        // The saved place indexes placeOf_ unchecked, so bindings must belong to the current
        // entries_.
        const int s = boundTo_[k];
        if (s < 0 || Pinned(battleUIItemList[k])) continue;
        if (!window_.Contains(placeOf_[size_t(s)])) FreeCard(k);
    }
    // The creatures coming in take the spare cards, those of the rows in view first.
    const int cols = gridShape.Columns();
    // Binding starts at the first row in view and wraps round to the margin above. With 4 columns,
    // a window of places 4 to 23 and view row 2, it takes 8 to 23, then 4 to 7.
    const int fromView = std::clamp(window_.viewRow * cols, window_.first, window_.end);
    for (int n = 0; n < window_.Size(); ++n) {
        const int place = fromView + n < window_.end ? fromView + n
                                                     : window_.first + (fromView + n - window_.end);
        const int s = shown_[size_t(place)];
        // A creature that already has a card keeps it as it is, without new data or another
        // reveal.
        if (cardOf_[size_t(s)] >= 0) continue;
        const int spare = TakeSpareCard();
        // The cards bound so far are still placed below.
        if (spare < 0) {
            engine().log().Error("ScreenHomeBattle: the inventory card cannot be copied");
            break;
        }
        const size_t k = size_t(spare);
        BattleUIItem* card = battleUIItemList[k];
        // The two maps mirror each other and are written together, before the next search for a
        // spare card.
        boundTo_[k] = s;
        cardOf_[size_t(s)] = int(k);
        card->gameObject->name = "cellItem#" + std::to_string(s);
        card->SetDragging(false);
        card->Enable();
        card->SetData(&entries_[size_t(s)].info, &entries_[size_t(s)].power);
        reveal.Queue(LookOf(card));
    }
    // Every bound card at its place; a slot's card hidden until it comes back.
    const float top = scrollInventory && scrollInventory->content
                          ? CellGrid::TopOf(*scrollInventory->content)
                          : 0.f;
    for (size_t k = 0; k < boundTo_.size(); ++k) {
        const int s = boundTo_[k];
        if (s < 0) continue;
        BattleUIItem* card = battleUIItemList[k];
        // A card held by a drag may lie outside the window; it still has a grid place and is
        // positioned like the rest.
        const int place = placeOf_[size_t(s)];
        if (place < 0) {
            card->SetCanShow(false);
            if (card->gameObject->activeSelf()) card->gameObject->SetActive(false);
            continue;
        }
        card->SetCanShow(true);
        if (!card->gameObject->activeSelf()) card->gameObject->SetActive(true);
        // Set for cards that were already bound too, as places shift with the team: when the
        // creature at place 5 goes into a slot, the one at 6 moves to 5.
        card->transform()->localPosition = gridShape.CellPosition(place, top);
    }
}

// A creature in a slot gives its hidden card here, so callers that need a visible one check
// CanShow as well.
BattleUIItem* ScreenHomeBattle::CardOf(int savedIndex) const {
    if (savedIndex < 0 || size_t(savedIndex) >= cardOf_.size()) return nullptr;
    const int k = cardOf_[size_t(savedIndex)];
    return k >= 0 ? battleUIItemList[size_t(k)] : nullptr;
}

// Searches the pool only, so the cards drawn in the slots (usingCreatureList) give -1.
int ScreenHomeBattle::SavedIndexOf(const BattleUIItem* card) const {
    if (!card) return -1;
    for (size_t k = 0; k < battleUIItemList.size() && k < boundTo_.size(); ++k)
        if (battleUIItemList[k] == card) return boundTo_[k];
    return -1;
}

// Rows far from the view have a place too, even where CardOf gives null.
int ScreenHomeBattle::GridPlaceOf(int savedIndex) const {
    if (savedIndex < 0 || size_t(savedIndex) >= placeOf_.size()) return -1;
    return placeOf_[size_t(savedIndex)];
}
