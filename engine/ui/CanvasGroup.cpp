#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Every group in existence, so asking whether one ignores its parents takes a glance at a
// handful of groups rather than a walk of every object. The engine runs on one thread.
// Never freed, so a group that outlives static destruction still finds it.
std::vector<CanvasGroup*>& LiveGroups() {
    static auto* groups = new std::vector<CanvasGroup*>();
    return *groups;
}

// Calls fn on every enabled group from the object up, stopping after a group that ignores its
// parents.
template <class F>
void ForEachGroupUp(const GameObject* object, F&& fn) {
    for (const GameObject* g = object; g; g = g->parent()) {
        bool stop = false;
        for (const auto& c : g->components()) {
            auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || group->IsDestroyed() || !group->enabled()) continue;
            fn(*group);
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

CanvasGroup::CanvasGroup() {
    live_ = LiveGroups().size();
    LiveGroups().push_back(this);
}

CanvasGroup::~CanvasGroup() {
    auto& groups = LiveGroups();
    groups[live_] = groups.back();
    groups[live_]->live_ = live_;
    groups.pop_back();
}

bool CanvasGroup::AnyIgnoresParents() {
    for (const CanvasGroup* g : LiveGroups())
        if (g->ignoreParentGroups) return true;
    return false;
}

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { a *= Clamp01(g.alpha); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}

}  // namespace engine
