#pragma once

namespace engine {

class Engine;

// A per-engine service with hooks into the frame (tweens, pointer events, audio, ...). Created
// on first use through Engine::Get<T>(), destroyed with the engine.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Before components start and update: input dispatch.
    virtual void EarlyUpdate() {}
    // After the components' Update.
    virtual void Update() {}
    // After LateUpdate.
    virtual void LateUpdate() {}
    // After destroyed objects are gone.
    virtual void EndOfFrame() {}
};

}  // namespace engine
