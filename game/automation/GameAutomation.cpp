/*
 * Connects the automation runner to the game's screens, user record, preferences and audio.
 * Commands change state and expectations compare it, reporting the actual value either way so that
 * a script's output shows what was found. The lambdas look objects up when they run, because
 * screens and the user record may not exist yet at installation.
 */
#include "game/automation/GameAutomation.h"

#include "engine/audio/AudioSystem.h"
#include "engine/automation/AutomationRunner.h"
#include "engine/core/DroppedFiles.h"
#include "engine/core/Engine.h"
#include "engine/prefs/Base64.h"
#include "engine/prefs/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "game/automation/AdAutomation.h"
#include "game/data/DataUser.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ScreenCalls.h"
#include "game/shell/UIManager.h"

namespace {

// A screen's isShowing, or a popup's group being visible.
engine::CheckResult CheckShown(const engine::ScriptArgs& args, bool wantShown) {
    // The name is tried as a screen first, so a screen hides a popup of the same name. An unknown
    // name holds for neither "shown" nor "hidden", which keeps a misspelt name from passing as
    // hidden.
    auto* ui = engine::Engine::Current()->FindObjectOfType<UIManager>();
    if (!ui) return engine::CheckResult::NotHeld("no UIManager (game scene not open)");
    bool shown;
    if (ScreenBase* s = ui->FindScreen(args[0])) {
        shown = s->isShowing;
    } else if (PopupBase* p = ui->FindPopup(args[0])) {
        // Both conditions are needed: a popup at alpha 0.5 that does not block the pointer counts
        // as hidden, as does one without a group.
        shown = p->canvasGroup && p->canvasGroup->alpha > 0.f && p->canvasGroup->blocksRaycasts;
    } else {
        return engine::CheckResult::NotHeld("no screen or popup named " + args[0]);
    }
    std::string actual = args[0] + (shown ? " shown" : " hidden");
    return shown == wantShown ? engine::CheckResult::Held(actual)
                              : engine::CheckResult::NotHeld(actual);
}

}  // namespace

void InstallAutomationHooks(engine::Engine& engine, engine::AutomationRunner& runner) {
    // The runner gets a pointer to the engine's own store, so the engine must outlive its use.
    runner.SetPrefs(&engine.Get<engine::PlayerPrefs>().store());
    InstallAdAutomation(engine, runner);

    runner.AddExpectation(
        "shown", [](const engine::ScriptArgs& a) { return CheckShown(a, true); }, 1, 1);
    runner.AddExpectation(
        "hidden", [](const engine::ScriptArgs& a) { return CheckShown(a, false); }, 1, 1);

    runner.AddExpectation(
        "user",
        [](const engine::ScriptArgs& a) {
            DataUser* user = shell::ExistingUser();
            if (!user) return engine::CheckResult::NotHeld("no user record");
            // The wanted value is JSON, so a text value needs its quotes. Bad JSON or an unknown
            // field is Invalid, a mistake in the script, whereas a missing user or a different
            // value is merely NotHeld.
            auto want = engine::Json::TryParse(a[1]);
            if (!want) return engine::CheckResult::Invalid("not JSON: " + a[1]);
            auto record = user->dataSave.ToJson();
            // The record stays a named local because the pointer found in it is still read by Dump
            // below.
            const auto* got = engine::Json::Find(record, a[0]);
            if (!got) return engine::CheckResult::Invalid("the user record has no field " + a[0]);
            std::string actual = engine::Json::Dump(*got);
            // Both sides go through Dump, so the spacing used in the script does not matter.
            return actual == engine::Json::Dump(*want) ? engine::CheckResult::Held(actual)
                                                       : engine::CheckResult::NotHeld(actual);
        },
        2, 2);

    runner.AddCommand("pref set-user",
                      [&engine](const engine::ScriptArgs& a) {
                          auto& prefs = engine.Get<engine::PlayerPrefs>();
                          // The argument is encoded without being checked as a user record. Only
                          // the preference is written here; a user record already in memory is not
                          // touched.
                          prefs.SetString("DataUser", engine::Base64::Encode(a[0]));
                          prefs.Save();
                          return engine::CommandResult::Ok();
                      },
                      {1, 1, false, {}});

    // A file dropped onto the window, as the desktop hands it over.
    runner.AddCommand("drop",
                      [&engine](const engine::ScriptArgs& a) {
                          engine.Get<engine::DroppedFiles>().Queue(a[0]);
                          return engine::CommandResult::Ok();
                      },
                      {1, 1, false, {}});

    // Makes the check for either kind. The flag is captured by value because the returned lambda
    // outlives this call.
    auto lastAudio = [](bool music) {
        return [music](const engine::ScriptArgs& a) {
            auto& audio = engine::Engine::Current()->Get<engine::AudioSystem>();
            std::string actual = music ? audio.lastMusic() : audio.lastSound();
            // Gives silence a name, so "sound nothing" holds while no sound has been recorded.
            if (actual.empty()) actual = "nothing";
            return actual == a[0] ? engine::CheckResult::Held(actual)
                                  : engine::CheckResult::NotHeld(actual);
        };
    };
    // What "dump" adds for the game's own objects: a screen's flag and a group's state.
    runner.AddDescriber([](const engine::GameObject& g) {
        std::string out;
        if (auto* s = g.GetComponent<ScreenBase>())
            out += s->isShowing ? "showing " : "not showing ";
        if (auto* cg = g.GetComponent<engine::CanvasGroup>()) {
            // Even the largest float, 39 digits before the point, fits with the words around it.
            char buf[64];
            std::snprintf(buf, sizeof buf, "alpha %.2f%s", cg->alpha,
                          cg->blocksRaycasts ? " blocking" : "");
            out += buf;
        }
        return out;
    });
    runner.AddExpectation("sound", lastAudio(false), 1, 1);
    runner.AddExpectation("music", lastAudio(true), 1, 1);
}
