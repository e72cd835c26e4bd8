#pragma once

#include "AudioBuffer.h"

namespace soundgen {

// The two music loops. Each is a whole number of bars and wraps its ringing tails round to
// the start, so it loops without a seam.
class MusicComposer {
public:
    // Cheerful: 120 BPM, 8 bars in C major, 16 s.
    static AudioBuffer Home();

    // Driving: 128 BPM, 8 bars in A minor, 15 s.
    static AudioBuffer Battle();
};

}  // namespace soundgen
