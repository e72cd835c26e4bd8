/*
 * Sums the voices block by block in 32-bit integers and clips only the finished sum, so opposite
 * samples can cancel out before clipping. Each voice keeps its position between calls, and one
 * that has run out is marked ended but stays in the map.
 */
#include "engine/backend/sdl/SdlVoiceMixer.h"

#include <algorithm>

namespace engine {

void SdlVoiceMixer::Mix(Voices& voices, int channelCount, int16_t* out, size_t count) {
    // Sums in blocks of whole frames on the stack (the device's thread must not allocate).
    const size_t channels = size_t(std::max(channelCount, 1));
    constexpr size_t kBlock = 2048;
    int32_t sum[kBlock];
    // Cut to whole frames so that a block never splits one: with 6 channels, 2048 samples become
    // 2046, which is 341 frames.
    const size_t block = kBlock - kBlock % channels;
    count -= count % channels;
    for (size_t done = 0; done < count;) {
        const size_t n = std::min(block, count - done);
        std::fill(sum, sum + n, 0);
        for (auto& [id, v] : voices) {
            if (v.paused || v.ended) continue;
            const size_t frames = v.samples ? v.samples->size() / channels : 0;
            const int16_t* src = frames ? v.samples->data() : nullptr;
            for (size_t i = 0; i < n; i += channels) {
                if (v.frame >= frames) {
                    if (!v.loop || frames == 0) break;
                    v.frame = 0;
                }
                const int16_t* s = src + v.frame * channels;
                for (size_t c = 0; c < channels; ++c)
                    sum[i + c] += int32_t(s[c]) * v.volume / kFullVolume;
                ++v.frame;
            }
            // A looping voice that stops exactly at its end is left there and wraps when the next
            // block starts.
            if (v.frame >= frames && (!v.loop || frames == 0)) v.ended = true;
        }
        for (size_t i = 0; i < n; ++i)
            out[done + i] = int16_t(std::clamp<int32_t>(sum[i], INT16_MIN, INT16_MAX));
        done += n;
    }
}

}  // namespace engine
