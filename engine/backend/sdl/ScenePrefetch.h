#pragma once
#include <string>
#include <vector>

namespace engine {

class Scene;
class SdlSpriteCache;

// Decodes the pictures of a scene built in the background (the game scene behind the loading
// screen) before it activates, one at a time on a worker thread, so that its first frame finds
// them decoded. Only what shows when it opens (its active images) is taken, within the source
// pictures' budget; what is taken is kept as used until the scene activates.
class ScenePrefetch {
public:
    // Once a frame, before the frame's pictures are let go: `pending` is the scene waiting to
    // activate, or null.
    void Frame(const Scene* pending, SdlSpriteCache& sprites);
    // The pictures the pending scene opens with, in the order they are decoded.
    const std::vector<std::string>& names() const { return names_; }

private:
    const Scene* scene_ = nullptr;
    int index_ = -1;
    std::vector<std::string> names_;
    size_t next_ = 0;
};

}  // namespace engine
