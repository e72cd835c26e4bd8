#pragma once
#include "engine/audio/AudioSource.h"
#include "game/shell/PoolPolling.h"

// Effect sources copied from the service's template source; a source is busy while it plays.
class AudioSourcePool : public PoolPolling<engine::AudioSource> {
public:
    explicit AudioSourcePool(engine::AudioSource* templ, engine::GameObject* owner)
        : PoolPolling(templ), owner_(owner) {}
    engine::AudioSource* GetSource() { return Get(); }
    bool IsActive(engine::AudioSource* source) override { return source->isPlaying(); }

protected:
    engine::AudioSource* MakeCopy() override;

private:
    engine::GameObject* owner_;
};
