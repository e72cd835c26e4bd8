#pragma once
#include <string>
#include <vector>

namespace engine {

class Scene;
class SdlSpriteCache;

// Decodes the pictures of a scene built in the background (the game scene behind the loading
// screen) before it activates, one at a time on a worker thread, so that its first frame finds
// them decoded. Only what shows when it opens (its active images) is taken, within the source
// pictures' budget; what is taken is kept as used until the scene activates. A picture whose
// copy at the size it opens at ships with the art is taken as that copy.
class ScenePrefetch {
public:
    // Once a frame, before the frame's pictures are let go: `pending` is the scene waiting to
    // activate, or null; `scale`, the window's pixels per canvas unit (0: sizes unknown).
    void Frame(const Scene* pending, SdlSpriteCache& sprites, float scale = 0.f);
    // The pictures the pending scene opens with, in the order they are decoded.
    const std::vector<std::string>& names() const { return names_; }

private:
    const Scene* scene_ = nullptr;
    int index_ = -1;
    std::vector<std::string> names_;
    struct Size {
        int w = 0, h = 0;  // in pixels, 0 when not known
    };
    std::vector<Size> sizes_;  // beside names_: the size each opens at
    size_t next_ = 0;
};

}  // namespace engine
