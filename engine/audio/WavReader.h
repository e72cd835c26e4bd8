#pragma once
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class Log;

// Reads RIFF/WAVE files of 16-bit PCM. Anything else (another format, a truncated or damaged
// file) gives nullptr and one error line in the log naming the file and the reason.
class WavReader {
public:
    // The clip is named after the file name without its extension ("Click.wav" -> "Click").
    // Only the header is read here; the samples are read when first asked for (AudioClip),
    // and an error then goes to `log`, which must outlive the clip.
    static AudioClipPtr Load(const std::string& path, Log& log);
    static AudioClipPtr Parse(std::string_view bytes, std::string name, Log& log,
                              std::string_view where);
};

}  // namespace engine
