// The drag handle only reports: where a card was picked up and dropped; its screen decides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/homebattle/DragableBattleUIItem.h"

namespace {

// Keeps the calls in order as text, plus the card and drop point of the latest one, so a count
// check also shows that nothing extra was reported.
struct Reports : BattleCardDragListener {
    std::vector<std::string> calls;
    BattleUIItem* card = nullptr;
    engine::Vec2 at{};
    void OnCardPickedUp(BattleUIItem* c, bool fromInventory) override {
        card = c;
        calls.push_back(fromInventory ? "picked up from the inventory" : "picked up from a slot");
    }
    void OnCardDropped(BattleUIItem* c, bool fromInventory, engine::Vec2 where) override {
        card = c;
        at = where;
        calls.push_back(fromInventory ? "dropped from the inventory" : "dropped from a slot");
    }
};

// Holds a card with the handle as its child, a separate floating card that starts inactive, and
// the listener. The handle gets raw pointers to these, so they have to stay alive for as long as a
// test uses it.
struct HandleWorld {
    engine::Engine e;
    BattleUIItem* card = nullptr;
    BattleUIItem* holding = nullptr;
    DragableBattleUIItem* handle = nullptr;
    Reports reports;

    explicit HandleWorld(bool inventory) {
        card = e.CreateObject("card")->AddComponent<BattleUIItem>();
        const CreatureDataInfo info{3, MixType::Mix2};
        const CreaturePower power{0, 200};  // rarity 0: no picture is looked up
        card->SetData(&info, &power);
        holding = e.CreateObject("holding")->AddComponent<BattleUIItem>();
        holding->gameObject->SetActive(false);
        // The handle's localPosition is measured from the card it hangs under, so x 0 after a drag
        // means it is back where it began.
        handle = card->gameObject->CreateChild("handle")->AddComponent<DragableBattleUIItem>();
        handle->holdingItem = holding;
        handle->cachedData = card;
        handle->listener = &reports;
        handle->isInventoryHandle = inventory;
    }
    engine::PointerEventData At(engine::Vec2 p, int pointer = 0) {
        engine::PointerEventData ev;
        ev.pointerId = pointer;
        ev.position = p;
        return ev;
    }
};

TEST(DragHandleTest, ReportsThePickUpAndTheDropPointToItsScreen) {
    // Both kinds of handle must follow the same path. A fresh world for each turn keeps the first
    // turn's calls out of the second's counts.
    for (bool inventory : {true, false}) {
        HandleWorld w(inventory);
        auto down = w.At({0, 0});
        w.handle->OnBeginDrag(down);
        ASSERT_EQ(w.reports.calls.size(), 1u);
        EXPECT_EQ(w.reports.calls[0],
                  inventory ? "picked up from the inventory" : "picked up from a slot");
        EXPECT_EQ(w.reports.card, w.card);
        EXPECT_TRUE(w.holding->gameObject->activeSelf()) << "the floating card is up";
        auto move = w.At({140, -260});
        w.handle->OnDrag(move);
        w.handle->OnEndDrag(move);
        ASSERT_EQ(w.reports.calls.size(), 2u);
        EXPECT_EQ(w.reports.calls[1],
                  inventory ? "dropped from the inventory" : "dropped from a slot");
        EXPECT_EQ(w.reports.at.x, 140.f);
        EXPECT_EQ(w.reports.at.y, -260.f);
        EXPECT_FALSE(w.holding->gameObject->activeSelf()) << "back at rest";
        EXPECT_EQ(w.handle->transform()->localPosition.x, 0.f);
    }
}

TEST(DragHandleTest, AnotherPointersEndAndACancelledDragReportNoDrop) {
    HandleWorld w(true);
    // Pointer 1 owns this drag, so the end sent by pointer 2 must be ignored.
    auto down = w.At({0, 0}, 1);
    w.handle->OnBeginDrag(down);
    auto other = w.At({50, 50}, 2);
    w.handle->OnEndDrag(other);
    EXPECT_EQ(w.reports.calls.size(), 1u) << "only the pick-up";
    w.handle->CancelDrag();
    EXPECT_FALSE(w.handle->IsHolding());
    // This end comes from the pointer that began the drag, so the silence is down to CancelDrag
    // and not to a wrong pointer id.
    auto late = w.At({50, 50}, 1);
    w.handle->OnEndDrag(late);
    EXPECT_EQ(w.reports.calls.size(), 1u) << "a cancelled drag drops nothing";
}

}  // namespace
