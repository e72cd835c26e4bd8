/*
 * Turns a fight's log into a scrolling column of text rows. Fill grows the row pool to the length
 * of the log, writes and places one row a blow, scrolls to the top and then lets Clip decide which
 * rows are visible. Clip also runs on its own at every scroll, using the row positions and the
 * shown_ count that the last Fill left behind. Rows are never removed, so a shorter log just
 * switches the spare ones off.
 */
#include "game/screens/battle/winlose/FightLogList.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataManager.h"

namespace {

// The player's blows in blue, the enemy's in red.
constexpr engine::Color kPlayerColour{0.16f, 0.42f, 0.85f, 1.f};
constexpr engine::Color kEnemyColour{0.82f, 0.2f, 0.16f, 1.f};

}  // namespace

std::string FightLogList::RoundText(const BattleLogEntry& entry) {
    return "Round " + std::to_string(entry.round);
}

std::string FightLogList::LineText(const BattleLogEntry& entry, const std::string& attackerName,
                                   const std::string& targetName) {
    std::string text = entry.isPlayerAttack ? "Your " + attackerName + " hits enemy " + targetName
                                            : "Enemy " + attackerName + " hits your " + targetName;
    return text + " for " + std::to_string(entry.damage) + ".";
}

std::string FightLogList::PowersText(const BattleLogEntry& entry, const std::string& attackerName,
                                     const std::string& targetName) {
    return "After it: " + attackerName + " " + std::to_string(entry.attackerPower) + " \u00b7 " +
           targetName + " " + std::to_string(entry.targetPower);
}

std::string FightLogList::CreatureName(const CreatureDataInfo& info) {
    auto* dm = DataManager::Instance();
    const Mix2AnimalItem* item = nullptr;
    if (dm && info.Type == MixType::Mix3) {
        if (auto* asset = dm->GetAsset<Mix3AnimalAsset>()) item = asset->GetItemByIndex(info.Index);
    } else if (dm) {
        if (auto* asset = dm->GetAsset<Mix2AnimalAsset>()) item = asset->GetItemByIndex(info.Index);
    }
    // The number also stands in when the catalogue can't be reached or the item has an empty name,
    // so a log line never has a gap where the creature should be.
    return item && !item->Name.empty() ? item->Name : "creature #" + std::to_string(info.Index);
}

void FightLogList::Fill(const std::vector<BattleLogEntry>& log) {
    engine::Transform* content = scrollView ? scrollView->content : nullptr;
    // The pool only grows, and the current size numbers the next row: logItem#0, logItem#1 and so
    // on, carried on by a later, longer log.
    while (rows.size() < log.size() && content && cloneRow) {
        Row row = cloneRow(content->gameObject, "logItem#" + std::to_string(rows.size()));
        // A builder that returns no item ends the loop, which would otherwise never finish. It
        // also keeps the rule that each stored row has an item, which the code below and Clip use
        // unchecked.
        if (!row.item) break;
        rows.push_back(row);
    }
    if (rows.size() < log.size())
        engine().log().Error("FightLogList: only " + std::to_string(rows.size()) + " of " +
                             std::to_string(log.size()) + " blows have a row");
    // With too few rows the list shows the first blows and drops the last ones.
    shown_ = int(std::min(rows.size(), log.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool on = i < size_t(shown_);
        row.item->SetActive(on);
        if (!on) continue;
        const BattleLogEntry& e = log[i];
        if (row.txtRound) {
            row.txtRound->text = RoundText(e);
            row.txtRound->color = e.isPlayerAttack ? kPlayerColour : kEnemyColour;
        }
        const std::string attacker = CreatureName(e.attacker), target = CreatureName(e.target);
        if (row.txtLine) row.txtLine->text = LineText(e, attacker, target);
        if (row.txtPowers) row.txtPowers->text = PowersText(e, attacker, target);
        // Set both ways, because a reused row may still carry the mark of an earlier fight.
        if (row.goKnockOut) row.goKnockOut->SetActive(e.isKnockOut);
    }
    if (txtEmpty) txtEmpty->gameObject->SetActive(shown_ == 0);
    if (!content) return;
    // Rows stack down from the content's top edge (its pivot sits at the top).
    const float step = kRowHeight + kRowSpacing;
    // The gap is counted between rows only, so one is taken off again unless the list is empty.
    // Three rows give 32 + 3 * 192 - 12 = 596; none give 32.
    content->sizeDelta.y = kPadding * 2 + float(shown_) * step - (shown_ ? kRowSpacing : 0.f);
    for (int i = 0; i < shown_; ++i)
        rows[size_t(i)].item->transform.localPosition = {
            0, -kPadding - kRowHeight / 2 - float(i) * step, 0};
    // Clip compares positions against the view, so it must come after the rows are placed and the
    // content is scrolled.
    scrollView->SetVerticalNormalizedPosition(1.f);
    Clip();
}

void FightLogList::Clip() {
    engine::Transform* content = scrollView ? scrollView->content : nullptr;
    const engine::Transform* view =
        scrollView ? (scrollView->viewport ? scrollView->viewport : scrollView->transform())
                   : nullptr;
    if (!content || !view) return;
    // The extra unit keeps a row that is flush with the edge from being hidden by rounding. In a
    // view 1160 tall half is 581: with the content at y 580, row 5 has its centre at -486 and its
    // bottom at -576, so it shows, while row 6 ends at -768 and is hidden.
    const float half = view->sizeDelta.y / 2 + 1.f;
    bool below = false, above = false;
    for (size_t i = 0; i < rows.size(); ++i) {
        const float y = content->localPosition.y + rows[i].item->transform.localPosition.y;
        const bool inside = y + kRowHeight / 2 <= half && y - kRowHeight / 2 >= -half;
        rows[i].item->SetActive(int(i) < shown_ && inside);
        // Spare rows keep the position of an earlier fight, so they must not raise the more-above
        // or more-below marks.
        if (int(i) >= shown_ || inside) continue;
        below |= y - kRowHeight / 2 < -half;
        above |= y + kRowHeight / 2 > half;
    }
    if (goMoreBelow) goMoreBelow->SetActive(below);
    if (goMoreAbove) goMoreAbove->SetActive(above);
}
