#include "game/monkey/Monkey.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "engine/automation/ScriptNumbers.h"
#include "engine/automation/ScriptParser.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/StoredRecord.h"
#include "engine/services/Services.h"
#include "engine/services/simulated/SimulatedAdNetwork.h"
#include "engine/services/simulated/SimulatedMediationAds.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "game/data/DataSaveUser.h"
#include "game/shell/PopupBase.h"
#include "game/shell/ScreenBase.h"
#include "game/shell/UIManager.h"

namespace {

// Error lines the game writes in normal play (the ad networks' reports, a favourite toggled
// off): they name no broken state.
const char* const kExpectedErrors[] = {
    "already added to favorite, this time remove",
    "failed to load an ad with error",
    "App open ad is load",
    "Failed to load the ad.",
    "----ad ready, show ad",
    "-----setdone",
    "Show reward ads here",  // the team setup's slot-3 unlock
    "show popup unlock slot",
    "===date: ",       // the reminders' weekend trace
    "Show Lose Here",  // the fight's outcome traces
    "Shiw win here",
};

std::string PathOf(const engine::GameObject& g) {
    std::string path = g.name;
    for (const engine::GameObject* p = g.parent(); p; p = p->parent()) path = p->name + "/" + path;
    return path;
}

bool Takes(const engine::GameObject& g, bool drag) {
    for (const auto& c : g.components()) {
        if (drag && dynamic_cast<engine::IBeginDragHandler*>(c.get())) return true;
        if (!drag && (dynamic_cast<engine::IPointerClickHandler*>(c.get()) ||
                      dynamic_cast<engine::IPointerDownHandler*>(c.get())))
            return true;
    }
    return false;
}

// What a pointer action aims at: objects that take clicks, that start drags, or where a drag
// may end (those that take clicks, and list elements such as the team slots, which a screen
// tells apart by their rectangles alone).
enum class Aim { Click, DragFrom, DragTo };

bool Aimed(const engine::GameObject& g, Aim aim) {
    switch (aim) {
        case Aim::Click:
            return Takes(g, false);
        case Aim::DragFrom:
            return Takes(g, true);
        case Aim::DragTo:
            return Takes(g, false) || g.name.find('#') != std::string::npos;
    }
    return false;
}

// Active objects of the loaded scenes aimed at, by full path.
std::vector<std::string> Targets(engine::Engine& engine, Aim aim) {
    std::vector<std::string> out;
    std::vector<const engine::GameObject*> stack;
    for (engine::Scene* s : engine.scenes().loadedScenes())
        for (engine::GameObject* r : s->roots()) stack.push_back(r);
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        const engine::GameObject* g = stack.back();
        stack.pop_back();
        if (!g->activeInHierarchy()) continue;
        // A hidden screen stays active but takes no pointer: clicking it would be a no-op.
        if (Aimed(*g, aim) && engine::CanvasGroup::AllowsRaycasts(g) &&
            engine::CanvasGroup::EffectiveAlpha(g) > 0.f)
            out.push_back(PathOf(*g));
        for (auto it = g->children().rbegin(); it != g->children().rend(); ++it)
            stack.push_back(*it);
    }
    return out;
}

// The targets a press at their centre reaches (themselves or an object inside them).
std::vector<std::string> Reachable(engine::Engine& engine,
                                   const std::vector<std::string>& targets) {
    std::vector<std::string> out;
    auto& events = engine.Get<engine::EventSystem>();
    for (const auto& path : targets) {
        engine::GameObject* g = engine.FindObject(path);
        if (!g) continue;
        for (engine::GameObject* hit = events.Raycast(g->transform.WorldCenter()); hit;
             hit = hit->parent())
            if (hit == g) {
                out.push_back(path);
                break;
            }
    }
    return out;
}

UIManager* Ui(engine::Engine& engine) {
    return engine.FindObjectOfType<UIManager>();
}

std::string OneScreenShown(GameWorld& w) {
    UIManager* ui = Ui(w.engine);
    // Until the game scene's first frame the screens are not registered yet.
    if (!ui || ui->dicScreens.empty()) return "";
    std::vector<std::string> shown;
    for (const auto& [name, s] : ui->dicScreens)
        if (s && s->isShowing) shown.push_back(name);
    if (shown.size() == 1) return "";
    std::string names;
    for (const auto& n : shown) names += " " + n;
    return std::to_string(shown.size()) + " screens on show:" + names;
}

std::string AtMostOneAd(GameWorld& w) {
    auto& services = w.engine.Get<engine::Services>();
    int showing = 0;
    std::string names;
    auto count = [&](engine::SimulatedAdUnit* unit, const char* name) {
        if (unit && unit->IsShowing()) {
            ++showing;
            names += std::string(" ") + name;
        }
    };
    if (auto* m = services.simulatedMediation()) {
        count(&m->simInterstitial(), "interstitial");
        count(&m->simRewarded(), "rewarded");
    }
    if (auto* n = services.simulatedAdNetwork()) {
        count(&n->simInterstitial(), "fallback");
        count(&n->simAppOpen(), "appopen");
    }
    return showing <= 1 ? "" : std::to_string(showing) + " advertisements on screen:" + names;
}

std::string NoBrokenStateLogged(GameWorld& w) {
    for (const auto& line : w.engine.log().Lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        bool expected = false;
        for (const char* e : kExpectedErrors)
            expected = expected || line.text.find(e) != std::string::npos;
        if (!expected) return "error logged: " + line.text;
    }
    return "";
}

std::string RecordLoadable(GameWorld& w) {
    auto& prefs = w.prefs();
    if (prefs.HasKey("DataUser.corrupt")) return "the record needed a backup";
    if (prefs.HasKey("DataUser")) {
        std::string why;
        auto json = engine::StoredRecord::Decode(prefs.GetString("DataUser"), why);
        if (!json) return "the stored record " + why;
        std::vector<std::string> repairs;
        if (!DataSaveUser::FromJson(*json, &repairs) || !repairs.empty())
            return "the stored record reads only with repairs";
    }
    const auto file = prefs.store().File();
    std::string text, why;
    const auto read = engine::BoundedFile::Read(file, engine::BoundedFile::kPrefsLimit, text, why);
    if (read == engine::BoundedFile::Result::Missing) return "";
    engine::Prefs::Values values;
    if (read != engine::BoundedFile::Result::Ok || !engine::Prefs::Parse(text, values, why))
        return "the preference file " + why;
    return "";
}

// Runs of waits become one wait: each value is a whole number of frames, so the sum steps
// the same frames (the shrinker still checks that the result fails the same way).
Monkey::Script MergedWaits(const Monkey::Script& script) {
    Monkey::Script merged;
    for (const auto& line : script) {
        double a = 0, b = 0;
        if (!merged.empty() && merged.back().rfind("wait ", 0) == 0 &&
            line.rfind("wait ", 0) == 0 && engine::ParseScriptSeconds(merged.back().substr(5), a) &&
            engine::ParseScriptSeconds(line.substr(5), b) && a + b <= engine::kMaxScriptSeconds) {
            std::ostringstream sum;
            sum << a + b;
            merged.back() = "wait " + sum.str();
        } else {
            merged.push_back(line);
        }
    }
    return merged;
}

}  // namespace

std::vector<Monkey::Invariant> Monkey::GameInvariants() {
    return {OneScreenShown, AtMostOneAd, NoBrokenStateLogged, RecordLoadable};
}

// A fresh data folder in memory when the machine has one: every save syncs to disk, and a
// run saves often.
class RunFolder {
public:
    RunFolder() {
        std::string pattern =
            std::filesystem::is_directory("/dev/shm")
                ? std::string("/dev/shm/chimera-monkey-XXXXXX")
                : (std::filesystem::temp_directory_path() / "chimera-monkey-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// One game, played from the start.
struct Monkey::Session {
    RunFolder data;
    std::unique_ptr<GameWorld> world = std::make_unique<GameWorld>(data.Path());
    bool started = false;
    bool paused = false;
};

std::string Monkey::Text(const Script& script) {
    std::string out;
    for (const auto& line : script) out += line + "\n";
    return out;
}

Monkey::Finding Monkey::Step(Session& s, const std::string& line, int number, bool& ran) {
    std::vector<std::string> words;
    std::string error;
    if (!engine::ScriptParser::SplitLine(line, words, error) || words.empty())
        return {number, "the monkey wrote a bad line: " + line};
    auto& runner = *s.world->runner;
    const bool preparation = words[0] == "seed" || words[0] == "pref";
    if (!s.started && !preparation) {
        // Prepared values reach the file before the loading scene reads it, as in a script.
        s.world->prefs().Save();
        s.world->Open();
        s.started = true;
    }
    // A line the runner refuses (an object gone, no advertisement to close) changes nothing;
    // the caller drops it, so every script the monkey prints runs to its end.
    ran = runner.Execute(words).ok();
    if (!ran) return {};
    if (words[0] == "app" && words.size() == 2) s.paused = words[1] == "pause";
    if (!s.started) return {};
    if (UIManager* ui = Ui(s.world->engine)) {
        for (const auto& [name, screen] : ui->dicScreens)
            if (screen && screen->isShowing) seen_.insert(name);
        for (const auto& [name, popup] : ui->dicPopups)
            if (popup && popup->canvasGroup && popup->canvasGroup->alpha > 0.f) seen_.insert(name);
    }
    for (const auto& check : invariants_) {
        std::string broken = check(*s.world);
        if (!broken.empty()) return {number, broken};
    }
    return {};
}

std::string Monkey::Action(Session& s, std::mt19937& rng) {
    auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
    auto one = [&](const std::vector<std::string>& from) {
        return from[size_t(pick(int(from.size())))];
    };
    // Long waits too: a reveal's offers come 9 s in, a fight's outcome after several turns.
    const std::vector<std::string> waits = {"0.1", "0.25", "0.5", "1", "2", "3", "5", "10"};
    const std::vector<std::string> networks = {"interstitial", "rewarded", "fallback", "appopen",
                                               "banner"};
    // Half the picks among list elements (cells, cards, slots), half among every target: the
    // named buttons lead elsewhere, the elements are what a screen is played with.
    auto element = [&](const std::vector<std::string>& targets, bool elements) {
        std::vector<std::string> some;
        for (const auto& t : targets)
            if ((t.find('#') != std::string::npos) == elements) some.push_back(t);
        return some.empty() || pick(2) ? one(targets) : one(some);
    };
    const int roll = pick(100);
    if (s.paused)
        return roll < 60   ? "app resume"
               : roll < 80 ? "wait " + one(waits)
                           : "network " + one({"on", "off"});
    if (!Ui(s.world->engine) && roll < 70) return "wait " + one(waits);
    if (roll < 46) {
        auto targets = Targets(s.world->engine, Aim::Click);
        // Mostly what the player can see and press (a click that must reach it), now and then
        // a blind tap that whatever covers the point takes.
        const bool blind = pick(5) == 0;
        if (!blind) targets = Reachable(s.world->engine, targets);
        // Clones (cells, cards) outnumber the buttons that lead elsewhere: half the taps go
        // to a named button, so short runs reach every screen.
        if (!targets.empty())
            return (blind ? "tap " : "click ") +
                   engine::AutomationRunner::Quote(element(targets, false));
    } else if (roll < 56) {
        auto from = Targets(s.world->engine, Aim::DragFrom);
        auto to = Targets(s.world->engine, Aim::DragTo);
        if (!from.empty() && !to.empty())
            return "drag " + engine::AutomationRunner::Quote(one(from)) + " " +
                   engine::AutomationRunner::Quote(element(to, true));
    } else if (roll < 60) {
        return "key back";
    } else if (roll < 62) {
        return "app pause";
    } else if (roll < 65) {
        return "network " + one({"on", "off"});
    } else if (roll < 72) {
        return "ads " + one(networks) + " " + one({"ready", "missing"});
    } else if (roll < 80) {
        // Whatever advertisement is up, at whatever moment: closed, failed or rewarded.
        return "ads " + one({"close", "fail", "reward"});
    } else if (roll < 86) {
        return "frames " + std::to_string(1 + pick(5));
    }
    return "wait " + one(waits);
}

Monkey::Finding Monkey::Play(uint32_t seed, int steps, Script& played) {
    Session s;
    std::mt19937 rng(seed);
    played.clear();
    played.push_back("seed " + std::to_string(seed));
    // A third of the runs start from a first launch; the others from a player who has finished
    // the tutorial, so every screen is in reach within a short run, and half of those with
    // every advertisement filled and due, so each one shows wherever the game asks for it.
    const unsigned start = rng() % 3;
    if (start > 0)
        played.push_back(
            "pref set-user '{\"savedCreatureList\":[{\"creatureIndex\":1,\"type\":0}],"
            "\"unlockedAnimal\":[12,13,14],\"TutorialStep\":6}'");
    if (start == 2) {
        played.push_back("pref set-int done_ads 1");
        for (const char* network : {"interstitial", "rewarded", "fallback", "appopen", "banner"})
            played.push_back(std::string("ads ") + network + " ready");
    }
    bool ran = false;
    for (size_t i = 0; i < played.size(); ++i)
        if (Finding f = Step(s, played[i], int(i) + 1, ran)) return f;
    // A step is an action that ran: one the runner refuses (no advertisement to close, an
    // object gone) is dropped and another drawn, a few times at most.
    for (int i = 0; i < steps; ++i) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            played.push_back(Action(s, rng));
            Finding f = Step(s, played.back(), int(played.size()), ran);
            if (!ran) played.pop_back();
            if (f) return f;
            if (ran) break;
        }
    }
    return {};
}

Monkey::Finding Monkey::Replay(const Script& script, Script* kept) {
    Session s;
    bool ran = false;
    if (kept) kept->clear();
    for (size_t i = 0; i < script.size(); ++i) {
        Finding f = Step(s, script[i], int(i) + 1, ran);
        if (!ran && !kept) return {int(i) + 1, "the line did not run: " + script[i]};
        if (ran && kept) kept->push_back(script[i]);
        if (f) {
            if (kept) f.line = int(kept->size());
            return f;
        }
    }
    return {};
}

Monkey::Script Monkey::Shrink(const Script& failing, const Finding& finding, int budget) {
    // The same kind of fault: the finding's text up to its first ':' (names and counts
    // after it may differ in a shorter run).
    const std::string kind = finding.what.substr(0, finding.what.find(':'));
    // A candidate that fails the same way; lines that no longer run in it are dropped, so
    // the result runs to its end.
    auto fails = [&](Script& s) {
        if (budget-- <= 0) return false;
        Script kept;
        Finding f = Replay(s, &kept);
        if (!f || f.what.substr(0, f.what.find(':')) != kind) return false;
        s = std::move(kept);
        return true;
    };
    Script best(failing.begin(),
                failing.begin() + long(std::min(failing.size(), size_t(finding.line))));
    if (Script merged = MergedWaits(best); merged.size() < best.size() && fails(merged))
        best = std::move(merged);
    // Then whole kinds of lines at once (cheap, and most of a random run is noise), then
    // ever smaller chunks.
    for (const char* prefix : {"ads ", "network ", "app ", "frames ", "key ", "drag ", "pref "}) {
        Script candidate;
        for (const auto& line : best)
            if (line.rfind(prefix, 0) != 0) candidate.push_back(line);
        if (candidate.size() < best.size() && !candidate.empty() && fails(candidate))
            best = std::move(candidate);
    }
    // Delta debugging: remove chunks while the rest still fails.
    for (size_t chunk = std::max<size_t>(best.size() / 2, 1); chunk >= 1 && budget > 0;) {
        bool removed = false;
        for (size_t at = 0; at < best.size() && budget > 0;) {
            Script candidate = best;
            candidate.erase(candidate.begin() + long(at),
                            candidate.begin() + long(std::min(at + chunk, candidate.size())));
            if (!candidate.empty() && fails(candidate)) {
                best = std::move(candidate);
                removed = true;
            } else {
                at += chunk;
            }
        }
        if (!removed) {
            if (chunk == 1) break;
            chunk /= 2;
        }
    }
    budget = std::max(budget, 1);
    Script merged = MergedWaits(best);
    if (merged.size() < best.size() && fails(merged)) return merged;
    return best;
}
