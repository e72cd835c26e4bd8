#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The sound device's mixer: sums the voices' 16-bit samples, each at its own volume, into the
// device's buffer and clips the sum. A looping voice wraps to its start; any other ends after
// its last frame. Not locked: SdlAudioDevice calls it under the device's lock.
struct SdlVoiceMixer {
    static constexpr int kFullVolume = 128;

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

    // Fills `out` (`count` samples, whole frames of `channels`).
    static void Mix(Voices& voices, int channels, int16_t* out, size_t count);
};

}  // namespace engine
