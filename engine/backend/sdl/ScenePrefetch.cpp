#include "engine/backend/sdl/ScenePrefetch.h"

#include <algorithm>

#include "engine/backend/sdl/SdlSpriteCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace engine {

void ScenePrefetch::Frame(const Scene* pending, SdlSpriteCache& sprites) {
    sprites.Advance();
    // A scene built at the address of one gone is told apart by its build index.
    const int index = pending ? pending->buildIndex : -1;
    if (pending != scene_ || index != index_) {
        scene_ = pending;
        index_ = index;
        names_.clear();
        next_ = 0;
        if (pending) {
            for (GameObject* root : pending->roots()) {
                if (!root->activeSelf()) continue;
                for (Image* img : root->GetComponentsInChildren<Image>()) {
                    const std::string_view name = img->sprite.name;
                    if (!img->enabled() || name.empty()) continue;
                    if (std::find(names_.begin(), names_.end(), name) == names_.end())
                        names_.emplace_back(name);
                }
            }
        }
    }
    if (!scene_) return;
    // Kept as used, so the caches do not let them go while the loading screen shows.
    for (size_t i = 0; i < next_; ++i) sprites.Touch(names_[i], 0, 0, true);
    while (next_ < names_.size() && !sprites.prefetching()) {
        if (sprites.HasSource(names_[next_])) {
            ++next_;
            continue;
        }
        if (sprites.Prefetch(names_[next_])) ++next_;
        break;  // started, or no room for more
    }
}

}  // namespace engine
