#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/desktop/DesktopAdUnit.h"
#include "engine/services/simulated/SimulatedAdUnit.h"

using namespace engine;

namespace {

// A unit lives as long as the game: over a long session (an app-open, a banner and an
// interstitial reloading every minute or so, the fills failing) what it keeps must stay
// bounded, and what it needs, the latest request, must stay right.
TEST(AdUnitHistory, ALongSessionKeepsABoundedRecordAndTheLatestRequest) {
    const struct {
        const char* name;
        std::function<std::unique_ptr<SimulatedAdUnit>(Engine&)> make;
    } units[] = {
        {"test double",
         [](Engine& e) {
             return std::make_unique<SimulatedAdUnit>(e, AdFormat::Interstitial, "house");
         }},
        {"desktop stand-in",
         [](Engine& e) {
             return std::make_unique<DesktopAdUnit>(e, AdFormat::Interstitial, [] {
                 return HouseAd{"Night Drake", ""};
             });
         }},
    };
    for (const auto& u : units) {
        Engine e;
        auto unit = u.make(e);
        unit->loadSeconds = 0;  // each load ends in the next frame
        unit->fill = false;
        double paid = 0;
        std::string paidUnit;
        unit->events.onRevenuePaid = [&](const AdRevenue& r) {
            paid += r.value;
            paidUnit = r.adUnit;
        };
        constexpr int kLoads = 5000;
        for (int i = 0; i < kLoads; ++i) {
            AdRequest request;
            request.unitId = "unit-" + std::to_string(i);
            request.keywords = {"animals", "mixing"};
            unit->Load(request);
            e.StepFrame();  // the load fails: no fill
            unit->Show("placement_" + std::to_string(i % 7));
            e.StepFrame();
        }
        EXPECT_LE(unit->loads.size(), SimulatedAdUnit::kHistory) << u.name;
        EXPECT_LE(unit->loadFailureTicks.size(), SimulatedAdUnit::kHistory) << u.name;
        EXPECT_LE(unit->shows.size(), SimulatedAdUnit::kHistory) << u.name;
        EXPECT_EQ(unit->loads.total(), uint64_t(kLoads)) << u.name;
        EXPECT_EQ(unit->loadFailureTicks.total(), uint64_t(kLoads)) << u.name;
        EXPECT_EQ(unit->shows.total(), uint64_t(kLoads)) << u.name;
        // The record keeps the latest, in order.
        EXPECT_EQ(unit->loads.back().request.unitId, "unit-" + std::to_string(kLoads - 1))
            << u.name;
        EXPECT_EQ(unit->shows.back(), "placement_" + std::to_string((kLoads - 1) % 7)) << u.name;
        EXPECT_LT(unit->loadFailureTicks[0], unit->loadFailureTicks.back()) << u.name;
        EXPECT_EQ(unit->lastRequest().unitId, "unit-" + std::to_string(kLoads - 1)) << u.name;

        // Revenue is still reported under the latest request's unit.
        unit->fill = true;
        unit->revenuePerImpression = 0.25;
        AdRequest last;
        last.unitId = "the-last-one";
        unit->Load(last);
        e.StepFrame();
        ASSERT_TRUE(unit->IsReady()) << u.name;
        unit->Show("final");
        e.StepFrame();
        e.StepFrame();
        EXPECT_EQ(paid, 0.25) << u.name;
        EXPECT_EQ(paidUnit, "the-last-one") << u.name;
    }
}

}  // namespace
