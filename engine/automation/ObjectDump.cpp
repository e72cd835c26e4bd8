/*
 * Renders game objects as indented text by a depth-first walk: an object's line is appended to one
 * shared string, then its children follow one level deeper. Below the starting object destroyed
 * ones are skipped together with their subtrees.
 */
#include "engine/automation/ObjectDump.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// %g drops trailing zeros: 100 prints as "100" and 12.5 as "12.5".
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(v));
    return buf;
}
}  // namespace

std::string ObjectDump::Scenes(Engine& engine) const {
    std::string out;
    for (Scene* s : engine.scenes().loadedScenes()) {
        if (!s) continue;
        out += "scene " + s->name + " (" + std::to_string(s->buildIndex) + ")\n";
        // Roots start at depth 1, which puts them two spaces in under their scene's line.
        for (GameObject* r : s->roots())
            if (r && !r->IsDestroyed()) Write(*r, 1, out);
    }
    return out;
}

std::string ObjectDump::Tree(const GameObject& root) const {
    std::string out;
    Write(root, 0, out);
    return out;
}

void ObjectDump::Write(const GameObject& g, int depth, std::string& out) const {
    out.append(size_t(depth) * 2, ' ');
    out += g.name;
    // The object's own flag is tested first, so "inactive parent" means it is switched on itself
    // but an ancestor is off.
    if (!g.activeSelf())
        out += "  [inactive]";
    else if (!g.activeInHierarchy())
        out += "  [inactive parent]";
    else
        out += "  [active]";
    const Transform& t = g.transform;
    Vec2 c = t.WorldCenter();
    out += "  at (" + Number(c.x) + ", " + Number(c.y) + ") size " + Number(t.sizeDelta.x) + "x" +
           Number(t.sizeDelta.y);
    std::string comps;
    for (const auto& comp : g.components()) {
        if (comp->IsDestroyed()) continue;
        if (!comps.empty()) comps += ", ";
        comps += comp->ClassName();
        if (!comp->enabled()) comps += " (disabled)";
    }
    if (!comps.empty()) out += "  {" + comps + "}";
    for (const auto& d : describers_) {
        std::string extra = d(g);
        if (!extra.empty()) out += "  " + extra;
    }
    out += '\n';
    for (GameObject* ch : g.children())
        if (ch && !ch->IsDestroyed()) Write(*ch, depth + 1, out);
}

}  // namespace engine
