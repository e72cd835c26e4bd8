#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/CreatureDataInfo.h"
#include "game/content/CreaturePower.h"
#include "game/screens/battle/homebattle/DragableBattleUIItem.h"
#include "game/shell/ScreenBase.h"
#include "game/shell/ui/CellGrid.h"
#include "game/shell/ui/GridWindow.h"
#include "game/shell/ui/StaggeredReveal.h"

class BattleUIItem;
class DragableBattleUIItem;
class TutorialHomeBattle;
struct CreaturePowerGroup;
namespace engine {
class FocusScope;
}
struct CreatureDataInfo;
namespace engine {
class GameObject;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine

// Team setup: the saved creatures as cards in a scrolling inventory, three team slots above
// it (the third locked on every visit until a rewarded video), the team's total power and
// Fight, which hands the slots to the battle and goes on to the opponent search.
// The inventory keeps cards only for the rows in view and a margin, plus the cards of the
// creatures in the slots; as it scrolls, cards leaving the window take the creatures coming
// in. A card is named after its creature's place in the saved list (`cellItem#7` stands for
// the eighth saved creature while it has a card), so a path names a creature, not a cell.
class ScreenHomeBattle : public ScreenBase, public BattleCardDragListener {
public:
    static constexpr int kSlotCount = 3;
    static constexpr float kMusicVolume = 0.4f;
    // Rows of cards kept above and below the rows in view.
    static constexpr int kMarginRows = 1;

    BattleUIItem* cellItem = nullptr;
    // The pool of inventory cards; it only grows, up to a window of rows and the slots' cards.
    std::vector<BattleUIItem*> battleUIItemList;
    std::vector<BattleUIItem*> usingCreatureList;
    // Per slot, the inventory card of the creature it holds (kept hidden and bound to that
    // creature while it is there), or null.
    std::vector<BattleUIItem*> cachedCreatureList;
    engine::GameObject* goLockSlot3 = nullptr;
    engine::GameObject* goCreatureHolder = nullptr;
    engine::Text* txtPowerTotal = nullptr;
    engine::GameObject* goBtnFight = nullptr;
    engine::Transform* bottomRect = nullptr;
    TutorialHomeBattle* tutorialController = nullptr;
    float extraDecreaseHeight = 30.f;
    std::vector<engine::Transform*> creatureSlotList;
    bool isLockSlot3 = true;
    // The inventory's view: a slot card dropped over it goes back into the inventory.
    engine::Transform* rectScrollview = nullptr;

    // Makes a copy of the template card under the given parent, named as given, with its tap
    // and its drag handle bound; the scene supplies it with the template.
    std::function<BattleUIItem*(engine::GameObject* parent, const std::string& name)> cloneCell;
    // The inventory's scroll view and its grid, row by row from the top of the content.
    engine::ScrollRect* scrollInventory = nullptr;
    CellGrid gridShape{4, {220, 293}, {24, 24}, 24.f};
    // Newly bound cards show a row a frame, the rows in view first.
    StaggeredReveal reveal;

    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    void LoadData();
    void OnUsingItemClick(int slotIndex);
    void OnMyCreatureClick(BattleUIItem* item);
    void OnUnlockSlot3Click();
    void Refresh();
    void UpdateCreatureSlot(BattleUIItem* item, int slotIndex);
    void SwapCreatureSlot(BattleUIItem* item, int slotIndex);
    void RemoveCreature(BattleUIItem* item);
    // The drag handles' reports: a picked-up card dims; a dropped one fills the slot it lands
    // on (from the inventory), swaps slots (from a slot), or leaves the team over the inventory.
    void OnCardPickedUp(BattleUIItem* card, bool fromInventory) override;
    void OnCardDropped(BattleUIItem* card, bool fromInventory, engine::Vec2 at) override;
    void OnBtnHomeClick();
    void OnBtnSettingClick();
    void OnBtnFightClick();

    // The inventory panel's height and centre for the Fight button's y and height: from 150
    // units above the screen's bottom up to the button's bottom less the extra gap.
    struct Panel {
        float height = 0.f;
        float centerY = 0.f;
    };
    static Panel InventoryPanel(float fightY, float fightHeight, float extraDecreaseHeight);

    // Keys and gamepads: Enter picks the focused card up, the arrows choose a slot (or the
    // inventory) and Enter drops it there as a pointer drop would; Escape puts it back.
    void UseKeys(engine::FocusScope& scope);
    // The handle carrying a card for the keys, or null.
    DragableBattleUIItem* KeyCarry() const;

    // The first slot whose drop area holds the canvas point, or -1.
    int SlotAt(engine::Vec2 point) const;
    // The inventory card standing for the saved creature at this place of the saved list, or
    // null while it has none (its row is far from the view, or it has no power).
    BattleUIItem* CardOf(int savedIndex) const;
    // The place in the saved list of the creature a pool card stands for; -1 for a spare card.
    int SavedIndexOf(const BattleUIItem* card) const;
    // The inventory's grid place of a saved creature, or -1 when the grid does not show it
    // (in a slot, or no power).
    int GridPlaceOf(int savedIndex) const;
    // How many cards the inventory grid shows (its length, not the cards that exist).
    int GridCount() const { return int(shown_.size()); }
    // The places of the grid that have cards now.
    GridWindow Window() const { return window_; }
    // Binds the cards to the rows around the view; the scroll view calls it as it moves.
    void OnInventoryScroll();

    // The team's total power as the slots hold it.
    int TotalPower() const;
    // The slots' creatures in slot order, null for an empty slot (the hand-over to the battle).
    std::vector<const CreatureDataInfo*> Team() const;

private:
    bool SlotRefused(int slotIndex) const;
    // The slot whose card is this one, or -1.
    int SlotOfCard(const BattleUIItem* slotCard) const;
    void RefreshSlotCards();
    void ArrangeInventory();
    void BuildEntries();
    void ListShown();
    void SizeContent();
    void BindWindow();
    // A pool card bound to nothing (a new one when all are bound), or -1.
    int TakeSpareCard();
    void FreeCard(size_t poolIndex);
    bool Pinned(const BattleUIItem* card) const;
    const CreaturePowerGroup* PowerGroupOf(const CreatureDataInfo& info);
    void CancelDrags();
    void ShowProfile(BattleUIItem* card);
    void FitInventoryPanel();
    DragableBattleUIItem* keyCarry_ = nullptr;
    // Counts the screen's showings: slot 3's reward opens the slot of its own visit only.
    int visit_ = 0;

    // A saved creature as the inventory shows it; a power of rarity 0 has no card.
    struct Entry {
        CreatureDataInfo info;
        CreaturePower power;
    };
    // Per place of the saved list, read as the screen shows.
    std::vector<Entry> entries_;
    // The saved places the grid shows, in order: those with a power and in no slot.
    std::vector<int> shown_;
    // Per saved place, its grid place (-1 when not shown) and the pool card bound to it (-1).
    std::vector<int> placeOf_, cardOf_;
    // Per pool card, the saved place it is bound to, or -1.
    std::vector<int> boundTo_;
    GridWindow window_;
    // The power table by creature, built once: a long saved list reads it in one pass.
    std::unordered_map<long long, const CreaturePowerGroup*> powerByCreature_;
    bool powerIndexed_ = false;
};
