/*
 * Lets a script steer the simulated advertisements and check what the game asked for. The "ads"
 * command either sets whether a named unit has an advertisement to give or acts on the one on
 * screen, while the "ad" condition reads the last request from AdsManager. Services are looked up
 * at each run, but the engine is captured by reference and must outlive the runner's use of these
 * hooks.
 */
#include "game/automation/AdAutomation.h"

#include "engine/automation/AutomationRunner.h"
#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/services/simulated/SimulatedReachability.h"
#include "game/services/AdsManager.h"

namespace {

// Returns null for an unknown name and also when the simulated service that owns the unit is not
// in use.
engine::SimulatedAdUnit* UnitByName(engine::Services& s, const std::string& name) {
    auto* mediation = s.simulatedMediation();
    auto* network = s.simulatedAdNetwork();
    if (mediation && name == "interstitial") return &mediation->simInterstitial();
    if (mediation && name == "rewarded") return &mediation->simRewarded();
    if (network && name == "fallback") return &network->simInterstitial();
    if (network && name == "appopen") return &network->simAppOpen();
    if (network && name == "banner") return &network->simBanner();
    return nullptr;
}

// The full-screen advertisement shown last among those on screen.
engine::SimulatedAdUnit* UnitOnScreen(engine::Services& s) {
    engine::SimulatedAdUnit* top = nullptr;
    // The banner is left out, so close, fail and reward never act on it. If an interstitial has
    // serial 3 and an app-open advertisement 5, the latter is returned.
    for (const char* name : {"interstitial", "rewarded", "fallback", "appopen"}) {
        auto* unit = UnitByName(s, name);
        if (unit && unit->IsShowing() && (!top || unit->showSerial() > top->showSerial()))
            top = unit;
    }
    return top;
}

// Keep these names in step with UnitByName: one listed only here passes validation and then ends
// as "not scriptable".
bool IsNetwork(const std::string& w) {
    return w == "interstitial" || w == "rewarded" || w == "fallback" || w == "appopen" ||
           w == "banner";
}

// Returns an empty string when the arguments are good, otherwise the message. It reads args[0] and
// args[1] unchecked, which rests on the limits of 1 and 2 set at registration. The count picks the
// form: "ads rewarded" is taken as an action and refused, "ads rewarded ready" passes.
std::string Validate(const engine::ScriptArgs& args) {
    if (args.size() == 1) {
        const auto& a = args[0];
        if (a == "close" || a == "fail" || a == "reward") return "";
        return "ads: expected close, fail or reward, got " + a;
    }
    if (!IsNetwork(args[0])) return "ads: unknown network " + args[0];
    if (args[1] != "ready" && args[1] != "missing")
        return "ads: expected ready or missing, got " + args[1];
    return "";
}

}  // namespace

void InstallAdAutomation(engine::Engine& engine, engine::AutomationRunner& runner) {
    engine::CommandOptions options;
    options.minArgs = 1;
    options.maxArgs = 2;
    options.validate = Validate;
    runner.AddCommand(
        "ads",
        [&engine](const engine::ScriptArgs& args) {
            if (std::string why = Validate(args); !why.empty())
                return engine::CommandResult::Error(why);
            auto& services = engine.Get<engine::Services>();
            if (args.size() == 2) {
                auto* unit = UnitByName(services, args[0]);
                // The name has passed Validate, so null here means the simulated service is
                // absent.
                if (!unit)
                    return engine::CommandResult::Error("ads: the " + args[0] +
                                                        " network is not scriptable");
                unit->fill = args[1] == "ready";
                return engine::CommandResult::Ok();
            }
            auto* unit = UnitOnScreen(services);
            // An error marks a command that cannot be carried out as written; a failure, as here,
            // means the game was not in the expected state.
            if (!unit)
                return engine::CommandResult::Failed(
                    "expected an advertisement on screen, got none");
            // Validate admits three words, so the last branch can only be "reward".
            bool done = args[0] == "close"  ? unit->Close()
                        : args[0] == "fail" ? unit->FailShow()
                                            : unit->GrantReward();
            if (!done)
                return engine::CommandResult::Failed(
                    "expected a rewarded advertisement on screen, got " +
                    std::string(engine::AdFormatName(unit->format())));
            return engine::CommandResult::Ok();
        },
        options);

    runner.AddExpectation(
        "ad",
        [](const engine::ScriptArgs& args) {
            auto* ads = AdsManager::instance();
            if (!ads) return engine::CheckResult::NotHeld("no ad service");
            // Checked apart from the position, so that no request at all is not reported as a
            // request with an unexpected position.
            if (ads->requestCount == 0)
                return engine::CheckResult::NotHeld("no advertisement request");
            const std::string& got = ads->lastRequestPosition;
            return got == args[0]
                       ? engine::CheckResult::Held(got)
                       : engine::CheckResult::NotHeld(engine::AutomationRunner::Quote(got, true));
        },
        1, 1);

    // Does nothing when reachability is not simulated.
    runner.SetNetworkListener([&engine](bool reachable) {
        if (auto* r = engine.Get<engine::Services>().simulatedReachability())
            r->SetReachable(reachable);
    });
}
