/*
 * Builds the list of UI elements for one draw or hit-test pass in two stages. FindLayers first
 * gathers canvas layers from the active and persistent scenes; after sorting, Visit walks each
 * layer's subtree and appends elements to the output list. Position, group alpha, pointer blocking
 * and clip travel down the recursion in a State passed by value, so siblings don't affect each
 * other, and StateAbove seeds that state for a layer that starts deep in the tree. Raycast walks
 * also record scroll view clips, which InsideClips reads afterwards, so a clip index means
 * something only until the next Collect on the same walker.
 */
#include "engine/ui/UiWalker.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UIShiny.h"

namespace engine {

namespace {

// Whether the input receiver of the nearest canvas that has one, from the object up, is on.
bool RaycasterOnFrom(const GameObject* object) {
    // The nearest canvas with a receiver decides alone, even when its receiver is off; canvases
    // without one are passed over. With none up to the root, input counts as on.
    for (const GameObject* g = object; g; g = g->parent())
        if (g->GetComponent<Canvas>())
            if (auto* r = g->GetComponent<GraphicRaycaster>()) return r->enabled();
    return true;
}

}  // namespace

struct UiWalker::Parts {
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;
    Graphic* graphic = nullptr;
    ParticleEffect* particles = nullptr;
    UIDissolve* dissolve = nullptr;
    UIShiny* shiny = nullptr;
};

// The component must not be null, since typeid reads its dynamic type. If one type ever has two
// type_info addresses, it merely gets a second entry with the same bits.
uint8_t UiWalker::KindsOf(const Component* c) {
    const std::type_info* type = &typeid(*c);
    // A handful of concrete types at most: a short list beats a hash.
    for (const KnownType& k : known_)
        if (k.type == type) return k.kinds;
    // The tests are independent because a class may be several kinds at once. The bits also make
    // the later static_casts valid without repeating the dynamic_cast.
    uint8_t kinds = 0;
    if (dynamic_cast<const Canvas*>(c)) kinds |= kCanvas;
    if (dynamic_cast<const GraphicRaycaster*>(c)) kinds |= kRaycaster;
    if (dynamic_cast<const Graphic*>(c)) kinds |= kGraphic;
    if (dynamic_cast<const ParticleEffect*>(c)) kinds |= kParticles;
    if (dynamic_cast<const UIDissolve*>(c)) kinds |= kDissolve;
    if (dynamic_cast<const UIShiny*>(c)) kinds |= kShiny;
    if (dynamic_cast<const CanvasGroup*>(c)) kinds |= kGroup;
    if (dynamic_cast<const ScrollRect*>(c)) kinds |= kScroll;
    known_.push_back({type, kinds});
    return kinds;
}

// Each component fills the first of its kinds not yet found, in this order.
UiWalker::Parts UiWalker::Classify(const GameObject* object) {
    Parts p;
    for (const auto& cu : object->components()) {
        Component* c = cu.get();
        if (c->IsDestroyed()) continue;
        uint8_t k = KindsOf(c);
        if (!k) continue;
        if (!p.canvas && (k & kCanvas))
            p.canvas = static_cast<Canvas*>(c);
        else if (!p.raycaster && (k & kRaycaster))
            p.raycaster = static_cast<GraphicRaycaster*>(c);
        else if (!p.graphic && (k & kGraphic))
            p.graphic = static_cast<Graphic*>(c);
        else if (!p.particles && (k & kParticles))
            p.particles = static_cast<ParticleEffect*>(c);
        else if (!p.dissolve && (k & kDissolve))
            p.dissolve = static_cast<UIDissolve*>(c);
        else if (!p.shiny && (k & kShiny))
            p.shiny = static_cast<UIShiny*>(c);
    }
    return p;
}

UiWalker::State UiWalker::StateAbove(GameObject* root, int order) {
    GameObject* parent = root->parent();
    // A root without a parent starts from the identity map, alpha 1, pointer allowed and no clip
    // (-1).
    State s{Affine{}, 1.f, true, true, order, -1};
    if (!parent) return s;
    s.world = parent->transform.LocalToWorld();
    s.alpha = CanvasGroup::EffectiveAlpha(parent);
    s.blocks = CanvasGroup::AllowsRaycasts(parent);
    s.raycasterOn = RaycasterOnFrom(parent);
    return s;
}

void UiWalker::FindLayers(GameObject* object, bool insideCanvas) {
    if (!object->activeSelf() || object->IsDestroyed()) return;
    Canvas* canvas = nullptr;
    for (const auto& cu : object->components()) {
        uint8_t kinds = KindsOf(cu.get());
        if (cu->IsDestroyed()) continue;
        // A disabled group's alpha does not count, so its subtree is still searched.
        if (skipInvisible_ && (kinds & kGroup) && cu->enabled() &&
            !(static_cast<const CanvasGroup*>(cu.get())->alpha > 0))
            return;  // nothing under it shows, nested layers included
        if ((kinds & kCanvas) && !canvas) canvas = static_cast<Canvas*>(cu.get());
    }
    if (canvas && !canvas->enabled()) return;
    // The outermost canvas of a branch opens a layer, and so does a nested one with
    // overrideSorting; other nested canvases stay in the layer around them. The index records the
    // order of discovery for the sort.
    if (canvas && (!insideCanvas || canvas->overrideSorting))
        layers_.push_back({object, canvas->sortingOrder, int(layers_.size())});
    for (GameObject* child : object->children()) FindLayers(child, insideCanvas || canvas);
}

void UiWalker::Collect(Engine& engine, Purpose purpose, std::vector<UiElement>& out) {
    out.clear();
    layers_.clear();
    clips_.clear();
    pendingClips_.clear();
    out_ = &out;
    purpose_ = purpose;
    skipInvisible_ = purpose == Purpose::Draw && !CanvasGroup::AnyIgnoresParents();
    SceneManager& scenes = engine.scenes();
    Scene* active = scenes.GetActiveScene();
    if (active && active->isLoaded())
        for (GameObject* root : active->roots()) FindLayers(root, false);
    // Searched after the active scene, so at equal sorting order the persistent scene's layers
    // come later and end up on top.
    if (Scene* persistent = scenes.persistentScene())
        for (GameObject* root : persistent->roots()) FindLayers(root, false);
    // std::sort does not keep equal elements in order, so the index settles ties: orders 0, 5, 0
    // found in that sequence come out as the first, the third, then the second.
    std::sort(layers_.begin(), layers_.end(), [](const Layer& a, const Layer& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    for (const Layer& layer : layers_) {
        // Hidden or non-blocking subtrees are still walked: a group further down that ignores
        // its parents can show or block again.
        Visit(layer.root, StateAbove(layer.root, layer.order), true);
    }
    out_ = nullptr;
}

void UiWalker::Visit(GameObject* object, State s, bool layerRoot) {
    if (!object->activeSelf() || object->IsDestroyed()) return;
    Parts p = Classify(object);
    if (p.canvas && !p.canvas->enabled()) return;
    if (p.canvas && !layerRoot && p.canvas->overrideSorting) return;  // drawn as its own layer
    // The parent's map goes on the left, so a point passes through this object's local matrix
    // first.
    s.world = s.world * object->transform.LocalMatrix();
    for (const auto& cu : object->components()) {
        if (!(KindsOf(cu.get()) & kGroup)) continue;
        auto* g = static_cast<const CanvasGroup*>(cu.get());
        if (g->IsDestroyed() || !g->enabled()) continue;
        // Alphas multiply, 0.5 under 0.5 giving 0.25, while a group that ignores its parents
        // starts afresh: 0.8 below those two gives 0.8. Blocking follows the same pattern.
        if (g->ignoreParentGroups) {
            s.alpha = Clamp01(g->alpha);
            s.blocks = g->blocksRaycasts;
        } else {
            s.alpha *= Clamp01(g->alpha);
            s.blocks = s.blocks && g->blocksRaycasts;
        }
    }
    // Replaces the inherited flag instead of combining with it, to match RaycasterOnFrom; a canvas
    // without a receiver keeps what it inherited.
    if (p.canvas && p.raycaster) s.raycasterOn = p.raycaster->enabled();
    if (skipInvisible_ && !(s.alpha > 0)) return;
    // Runs before the element is made, so that a content object's own graphic already carries the
    // new clip.
    if (purpose_ == Purpose::Raycast) NoteScrollViews(object, s);

    if (purpose_ == Purpose::Draw) {
        bool drawGraphic = p.graphic && p.graphic->enabled();
        bool drawParticles = p.particles && p.particles->enabled();
        if ((drawGraphic || drawParticles) && s.alpha > 0) {
            UiElement e;
            e.object = object;
            e.graphic = drawGraphic ? p.graphic : nullptr;
            e.particles = drawParticles ? p.particles : nullptr;
            e.dissolve = p.dissolve && p.dissolve->enabled() ? p.dissolve : nullptr;
            e.shiny = p.shiny && p.shiny->enabled() ? p.shiny : nullptr;
            e.world = s.world;
            e.alpha = s.alpha;
            e.sortingOrder = s.order;
            out_->push_back(e);
        }
    } else {
        if (s.blocks && s.raycasterOn && p.graphic && p.graphic->enabled() &&
            p.graphic->raycastTarget) {
            UiElement e;
            e.object = object;
            e.graphic = p.graphic;
            e.world = s.world;
            e.alpha = s.alpha;
            e.sortingOrder = s.order;
            e.clip = s.clip;
            out_->push_back(e);
        }
    }
    for (GameObject* child : object->children()) Visit(child, s, false);
}

// A scroll view met on the walk clips its content once the walk reaches it (the content lies
// under the scroll view's object); the content's own subtree starts inside that clip.
void UiWalker::NoteScrollViews(GameObject* object, State& s) {
    // Matching comes before this object's own scroll views are noted. In nested scroll views the
    // inner clip thus gets the outer one as its parent, and a parent's index is always lower than
    // its child's.
    for (size_t i = 0; i < pendingClips_.size(); ++i) {
        if (pendingClips_[i].content != &object->transform) continue;
        Clip clip = pendingClips_[i].clip;
        clip.parent = s.clip;
        s.clip = int(clips_.size());
        clips_.push_back(clip);
        pendingClips_.erase(pendingClips_.begin() + std::ptrdiff_t(i));
        break;
    }
    for (const auto& cu : object->components()) {
        if (!(KindsOf(cu.get()) & kScroll) || cu->IsDestroyed()) continue;
        auto* scroll = static_cast<const ScrollRect*>(cu.get());
        if (!scroll->content) continue;
        // Without a viewport the scroll view's own rectangle clips.
        const Transform& view = scroll->viewport ? *scroll->viewport : object->transform;
        const Affine m = view.LocalToWorld();
        // A zero determinant means the view is flattened to a line or a point; such a map has no
        // inverse, so no clip is recorded.
        if (m.a * m.d - m.b * m.c == 0) continue;
        // The parent stays -1 until the walk reaches the content, when the clip around it is
        // known.
        pendingClips_.push_back({scroll->content, {m.Inverse(), view.rect(), -1}});
    }
}

// The point must lie in every view from the given clip outwards, each tested in that view's own
// local space. A clip of -1 skips the loop and accepts any point.
bool UiWalker::InsideClips(int clip, Vec2 world) const {
    for (int c = clip; c >= 0 && size_t(c) < clips_.size(); c = clips_[size_t(c)].parent)
        if (!clips_[size_t(c)].view.Contains(clips_[size_t(c)].toView.Apply(world))) return false;
    return true;
}

}  // namespace engine
