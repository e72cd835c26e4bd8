#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "game/content/AnimalItem.h"
#include "game/content/Mix3AnimalAsset.h"
#include "game/screens/creation/AnimalPickFlow.h"
#include "game/screens/creation/ingamemix3/ScreenInGameMix3.h"
#include "game/screens/creation/mix3offer/PopupMix3.h"
#include "game/screens/creation/pick/AnimalUIItem.h"
#include "game/services/AdsManager.h"

// The real game with the three-animal offer and screen at hand.
class Mix3Flow : public AnimalPickFlow<ScreenInGameMix3> {
protected:
    static constexpr const char* kAfterTutorial = R"(pref set-user '{"TutorialStep":6}')";

    // Home, then the offer from its three-animal button.
    void OpenOffer(std::string_view prepare = kAfterTutorial) {
        Start(prepare);
        Run("click ScreenHome/btnMix3\nframes 20\nexpect shown PopupMix3\n");
        popup = Ui().GetPopup<PopupMix3>();
        screen = Ui().GetScreen<ScreenInGameMix3>();
    }
    // Into the mode with the offer's first, interstitial, Play (no fill: at once).
    void OpenMode(std::string_view prepare = kAfterTutorial) {
        OpenOffer(prepare);
        Run("click PopupMix3/board/btnPlay\nframes 20\nexpect shown ScreenInGameMix3\n");
    }

    // A pick as the player makes it, with no advertisement in the way.
    void Pick(A animal) {
        AnimalUIItem* cell = CellOf(animal);
        ASSERT_NE(cell, nullptr) << int(animal);
        screen->OnItemClick(cell);
    }
    Mix3AnimalAsset& Trios() { return *DataManager::Instance()->GetAsset<Mix3AnimalAsset>(); }
    engine::SimulatedMediationAds& Mediation() {
        return *world->engine.Get<engine::Services>().simulatedMediation();
    }

    PopupMix3* popup = nullptr;
};
