#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// Identifies one playing sound on a device; 0 is "none".
using VoiceId = uint64_t;

// The seam to the sound hardware. Audio sources keep the positions from the engine clock
// themselves, so a device only starts, stops, pauses and sets the volume of voices. A device
// that cannot play returns 0 from Play and the game runs on silently.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Starts the clip `offsetSeconds` into it; `volume` already includes mute (0).
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop, double offsetSeconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine
