#pragma once

#include <string>
#include <vector>

namespace soundgen {

// Writes 16-bit PCM mono WAV files.
class WavFile {
public:
    // False (with the reason in `error`) when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate,
                      std::string& error);
};

}  // namespace soundgen
