#include "engine/backend/sdl/ScenePrefetch.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// The pixels the image covers, as the renderer sizes its copy.
void PixelSize(const Image& img, float scale, int& w, int& h) {
    w = h = 0;
    if (scale <= 0.f) return;
    const Affine m = img.gameObject->transform.LocalToWorld();
    const Rect r = img.DrawRect();
    const Vec2 p0 = m.Apply({r.xMin, r.yMin}), p1 = m.Apply({r.xMax(), r.yMin}),
               p3 = m.Apply({r.xMin, r.yMax()});
    const float pw = std::hypot(p1.x - p0.x, p1.y - p0.y) * scale;
    const float ph = std::hypot(p3.x - p0.x, p3.y - p0.y) * scale;
    if (pw < 0.5f || ph < 0.5f) return;
    w = int(std::lround(pw));
    h = int(std::lround(ph));
}

}  // namespace

void ScenePrefetch::Frame(const Scene* pending, SdlSpriteCache& sprites, float scale) {
    sprites.Advance();
    // A scene built at the address of one gone is told apart by its build index.
    const int index = pending ? pending->buildIndex : -1;
    if (pending != scene_ || index != index_) {
        scene_ = pending;
        index_ = index;
        names_.clear();
        sizes_.clear();
        next_ = 0;
        if (pending) {
            for (GameObject* root : pending->roots()) {
                if (!root->activeSelf()) continue;
                for (Image* img : root->GetComponentsInChildren<Image>()) {
                    const std::string_view name = img->sprite.name;
                    if (!img->enabled() || name.empty()) continue;
                    if (std::find(names_.begin(), names_.end(), name) != names_.end()) continue;
                    names_.emplace_back(name);
                    Size& size = sizes_.emplace_back();
                    PixelSize(*img, scale, size.w, size.h);
                }
            }
        }
    }
    if (!scene_) return;
    // Kept as used, so the caches do not let them go while the loading screen shows.
    for (size_t i = 0; i < next_; ++i) sprites.Touch(names_[i], sizes_[i].w, sizes_[i].h, true);
    while (next_ < names_.size() && !sprites.prefetching()) {
        const Size s = sizes_[next_];
        if (sprites.HasSource(names_[next_]) || sprites.HasKeptCopy(names_[next_], s.w, s.h)) {
            ++next_;
            continue;
        }
        if (sprites.Prefetch(names_[next_], s.w, s.h)) ++next_;
        break;  // started, or no room for more
    }
}

}  // namespace engine
