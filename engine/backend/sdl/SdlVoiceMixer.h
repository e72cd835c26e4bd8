#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The sound device's mixer: sums the voices' 16-bit samples, each at its own volume, into the
// device's buffer, scales the sum by the bus level and passes it through a soft limiter, so a
// loud moment is rounded off rather than clipped. A looping voice wraps to its start; any other
// ends after its last frame. Not locked: SdlAudioDevice calls it under the device's lock.
struct SdlVoiceMixer {
    static constexpr int kFullVolume = 128;
    // The limiter leaves samples up to this level as they are and bends those above it
    // smoothly towards (never onto) full scale.
    static constexpr int kLimiterThreshold = 24576;  // 0.75 of full scale
    static constexpr int kLimiterCeiling = 32766;

    struct Voice {
        // Interleaved frames of the device's channel count.
        std::shared_ptr<const std::vector<int16_t>> samples;
        size_t frame = 0;  // the next frame to mix
        int volume = kFullVolume;
        bool loop = false;
        bool paused = false;
        bool ended = false;
    };
    using Voices = std::unordered_map<VoiceId, Voice>;

    // Fills `out` (`count` samples, whole frames of `channels`); the sum is scaled by
    // busLevel / kFullVolume before the limiter.
    static void Mix(Voices& voices, int channels, int16_t* out, size_t count,
                    int busLevel = kFullVolume);
    // One sample of the bus through the limiter.
    static int16_t Limit(int32_t sum);
};

}  // namespace engine
