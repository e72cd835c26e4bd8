/*
 * Fills the statistics popup with text taken from the discovery and statistics records, and runs
 * its show and hide steps. OnShow calls Refresh, which writes two "found / total" lists through
 * FillRarities and then the single counters. The popup keeps no figures of its own, so a change
 * made while it is open appears only after another Refresh.
 */
#include "game/screens/prompts/statistics/PopupStatistics.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/content/AnimalAsset.h"
#include "game/content/Mix2AnimalAsset.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/data/DataDiscovery.h"
#include "game/data/DataManager.h"
#include "game/data/DataStatistics.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/effects/PopupAnimation.h"

namespace {

// A text that was not built is skipped, so the layout may leave a figure out.
void Set(engine::Text* t, const std::string& s) {
    if (t) t->text = s;
}

void FillRarities(const std::vector<engine::Text*>& texts, MixType mode) {
    auto* dm = DataManager::Instance();
    auto* discovery = dm ? dm->GetData<DataDiscovery>() : nullptr;
    auto* animals = dm ? dm->GetAsset<AnimalAsset>() : nullptr;
    // Counts start at zero and stay so without the data manager, the discoveries or the animal
    // asset; each line then reads "0 / 0".
    DataStatistics::RarityCounts counts{};
    if (discovery && animals)
        counts =
            DataStatistics::DiscoveredByRarity(mode, *discovery, dm->GetAsset<Mix2AnimalAsset>(),
                                               dm->GetAsset<Mix3AnimalAsset>(), *animals);
    // Stops at the shorter of the two, so a missing text or an extra rarity is never indexed.
    for (size_t i = 0; i < texts.size() && i < counts.size(); ++i)
        Set(texts[i], std::to_string(counts[i].found) + " / " + std::to_string(counts[i].total));
}

}  // namespace

void PopupStatistics::Refresh() {
    FillRarities(txtMix2List, MixType::Mix2);
    FillRarities(txtMix3List, MixType::Mix3);
    // Without a statistics record, the figures are those of a default DataSaveStatistics.
    DataSaveStatistics s;
    if (auto* stats = DataStatistics::Get()) s = stats->dataSave;
    Set(txtCreations, std::to_string(s.creationsMade));
    Set(txtWon, std::to_string(s.fightsWon));
    Set(txtLost, std::to_string(s.fightsLost));
    Set(txtLeft, std::to_string(s.fightsLeft));
    Set(txtStreak, std::to_string(s.currentWinStreak));
    Set(txtBestStreak, std::to_string(s.bestWinStreak));
    Set(txtBestPower, std::to_string(s.bestTeamPower));
}

void PopupStatistics::OnShow() {
    PopupBase::OnShow();
    // The figures are written before the board animates in, so the old ones are not seen.
    Refresh();
    shell::PlaySound(AudioType::Popup);
    PopupAnimation::PopIn(board);
}

void PopupStatistics::OnHide() {
    // The base hide waits for the end of the animation. It has to be the qualified call: a plain
    // OnHide() would come back here and start the animation again.
    PopupAnimation::PopOut(board, [this] { PopupBase::OnHide(); });
}

void PopupStatistics::OnBtnCloseClick() {
    shell::PlayClick();
    OnHide();
}
