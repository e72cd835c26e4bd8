#include "engine/backend/sdl/SdlVoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

int16_t SdlVoiceMixer::Limit(int32_t sum) {
    const int32_t magnitude = sum < 0 ? -sum : sum;
    if (magnitude <= kLimiterThreshold) return int16_t(sum);
    // Above the threshold the curve starts with slope 1 and flattens out below the ceiling,
    // so nothing reaches full scale however loud the sum.
    constexpr float kRoom = float(kLimiterCeiling - kLimiterThreshold);
    const float over = float(magnitude - kLimiterThreshold) / kRoom;
    const int32_t limited = kLimiterThreshold + int32_t(kRoom * std::tanh(over));
    return int16_t(sum < 0 ? -limited : limited);
}

void SdlVoiceMixer::Mix(Voices& voices, int channelCount, int16_t* out, size_t count,
                        int busLevel) {
    // Sums in blocks of whole frames on the stack (the device's thread must not allocate).
    const size_t channels = size_t(std::max(channelCount, 1));
    constexpr size_t kBlock = 2048;
    int32_t sum[kBlock];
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
            if (v.frame >= frames && (!v.loop || frames == 0)) v.ended = true;
        }
        if (busLevel != kFullVolume)
            for (size_t i = 0; i < n; ++i) sum[i] = sum[i] * busLevel / kFullVolume;
        for (size_t i = 0; i < n; ++i) out[done + i] = Limit(sum[i]);
        done += n;
    }
}

}  // namespace engine
