/*
 * Gives screens and popups a focus scope and fills in what keyboard and gamepad focus needs.
 * PlanFocus works in two passes: first the fixed table, whose names are looked up in the scene
 * tree, then the manager's own lists, which add grid cells, key hooks and a scope for popups the
 * table leaves out. Both passes go through ScopeOn, so they fill the same scope when they meet on
 * one object. The scene's objects must exist and carry their final names before it runs.
 */
#include "game/scenes/FocusPlan.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/FocusScope.h"
#include "game/screens/battle/cards/BattleUIItem.h"
#include "game/screens/battle/homebattle/ScreenHomeBattle.h"
#include "game/screens/battle/ingamebattle/ScreenInGameBattle.h"
#include "game/screens/collection/CreatureUIItem.h"
#include "game/screens/collection/ScreenCollection.h"
#include "game/screens/creation/pick/AnimalPickScreen.h"
#include "game/screens/creation/pick/AnimalUIItem.h"
#include "game/shell/UIManager.h"

namespace {

// Reuses a scope that is already there, so a later call keeps the actions set by an earlier one.
engine::FocusScope* ScopeOn(engine::GameObject* root) {
    auto* scope = root->GetComponent<engine::FocusScope>();
    return scope ? scope : root->AddComponent<engine::FocusScope>();
}

// The nearest object named so under the given ones, breadth first (the scene is still being
// built, so the engine's path look-up does not see it yet).
engine::GameObject* Nearest(std::vector<engine::GameObject*> level, std::string_view name) {
    // One level is compared completely before the next begins, so a shallow match wins over a
    // deeper one, and among equals the first in order wins.
    while (!level.empty()) {
        std::vector<engine::GameObject*> next;
        for (engine::GameObject* g : level) {
            if (g->name == name) return g;
            for (engine::GameObject* c : g->children()) next.push_back(c);
        }
        level = std::move(next);
    }
    return nullptr;
}

// Each part of the path is searched below the match for the part before it.
// "PopupInternetConnection/contentGO" first finds the popup from the scene's roots, then contentGO
// among its descendants at any depth. An empty path or an unmatched part gives nullptr.
engine::GameObject* Find(engine::Scene& scene, std::string_view path) {
    std::vector<engine::GameObject*> level = scene.roots();
    engine::GameObject* found = nullptr;
    while (!path.empty()) {
        size_t cut = path.find('/');
        found = Nearest(level, path.substr(0, cut));
        if (!found) return nullptr;
        level = found->children();
        // After the last part the path becomes empty, which ends the loop with found on the final
        // object.
        path = cut == std::string_view::npos ? std::string_view{} : path.substr(cut + 1);
    }
    return found;
}

// The objects under root by their names, those that exist.
std::vector<engine::GameObject*> Named(engine::GameObject* root,
                                       std::initializer_list<const char*> names) {
    std::vector<engine::GameObject*> out;
    // The order of names is kept, since it is the order of preference; a name without an object is
    // dropped silently, so a renamed button simply loses its place.
    for (const char* name : names)
        if (engine::GameObject* g = Nearest(root->children(), name)) out.push_back(g);
    return out;
}

// Paths start from the scene's roots, while the button names are looked up below the object that
// root leads to.
struct Plan {
    const char* root;
    std::initializer_list<const char*> mains;
    std::initializer_list<const char*> cancels;
};

// Main actions first to last choice; Escape presses the first cancel that can take focus. A
// popup whose one button closes it has that button as both.
const Plan kPlans[] = {
    {"ScreenHome", {"btnCreate"}, {}},
    {"ScreenInGame", {"goBtnCreate", "goBtnNext"}, {}},
    {"ScreenInGameMix3", {"goBtnCreate", "goBtnNext"}, {}},
    {"ScreenResult", {"tfBtnSave", "tfBtnCreate", "tfBtnBattle"}, {}},
    {"ScreenCollection", {"btnCancel"}, {"btnCancel"}},
    {"ScreenHomeBattle", {"goBtnFight"}, {}},
    {"ScreenFindOpponent", {}, {}},
    {"ScreenInGameBattle", {}, {}},
    {"PopupSaved", {"btnOk"}, {"btnOk"}},
    {"PopupInformation", {"btnClose"}, {"btnClose"}},
    {"PopupMessage", {"btnClose"}, {"btnClose"}},
    {"PopupMix3", {"btnPlay"}, {"btnClose"}},
    {"PopupWinLose", {"btnCloseLog", "btnNext", "btnReplay"}, {"btnCloseLog"}},
    {"PopupCreatureProfile", {"btnInfo"}, {"btnClose"}},
    {"PopupSetting", {"btnMusic"}, {"btnExit"}},
    {"PopupBackToHome", {"btnCancel"}, {"btnCancel"}},
    {"PopupImportSave", {"btnCancel"}, {"btnCancel"}},
    {"PopupStatistics", {"btnClose"}, {"btnClose"}},
    {"RateUs", {"btnRate"}, {"btnClose"}},
    {"PopupInternetConnection/contentGO", {"btnOk"}, {}},
};

// The cells of a grid that can be chosen, in grid order, as later main actions.
template <class Cell>
void CellsOf(const std::vector<Cell*>& cells, std::vector<engine::GameObject*>& out) {
    // Null cells and cells hidden at the moment of the call are passed over, so the result follows
    // what the grid currently shows.
    for (Cell* c : cells)
        if (c && c->gameObject->activeInHierarchy()) out.push_back(c->gameObject);
}

}  // namespace

void PlanFocus(engine::Scene& scene, UIManager& manager) {
    for (const Plan& plan : kPlans) {
        engine::GameObject* root = Find(scene, plan.root);
        // A table row whose object is not in this scene is skipped without a message.
        if (!root) continue;
        engine::FocusScope* scope = ScopeOn(root);
        scope->mainActions = Named(root, plan.mains);
        scope->cancelActions = Named(root, plan.cancels);
    }
    for (ScreenBase* s : manager.arrScreens) {
        if (!s) continue;
        engine::FocusScope* scope = ScopeOn(s->gameObject);
        // Grid cells are gathered by a callback and not listed now, because the list and the
        // visibility of its cells can change after the scene is built. The callback holds the
        // screen's pointer and reads its list on each call.
        if (auto* pick = dynamic_cast<AnimalPickScreen*>(s))
            scope->mainActionsFrom = [pick](std::vector<engine::GameObject*>& out) {
                CellsOf(pick->animalUIItemList, out);
            };
        if (auto* collection = dynamic_cast<ScreenCollection*>(s))
            scope->mainActionsFrom = [collection](std::vector<engine::GameObject*>& out) {
                CellsOf(collection->creatureUIItemList, out);
            };
        // These two screens set up their own keys on the scope, so it must exist before UseKeys is
        // called.
        if (auto* team = dynamic_cast<ScreenHomeBattle*>(s)) team->UseKeys(*scope);
        if (auto* fight = dynamic_cast<ScreenInGameBattle*>(s)) fight->UseKeys(*scope);
    }
    // Popups without a table row get an empty scope here; those already given one keep it.
    for (PopupBase* p : manager.arrPopups)
        if (p) ScopeOn(p->gameObject);
}
