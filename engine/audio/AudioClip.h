#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound: a name (the automation and the logs go by it), a length and, when loaded from a
// file, its samples as interleaved 16-bit PCM (read on first use). The game treats the samples as
// opaque; the backend plays them and may keep its own converted copy in `deviceData`.
class AudioClip {
public:
    AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // A clip of the given length with no samples (silent; enough for headless runs).
    static AudioClipPtr Generate(std::string name, double seconds, int frequency = 44100,
                                 int channels = 1);
    // A clip of the given samples (interleaved frames of `channels` samples).
    static AudioClipPtr FromSamples(std::string name, int frequency, int channels,
                                    std::vector<int16_t> samples);
    // Reads the samples of a clip whose length is known beforehand; empty when they cannot be
    // had any more.
    using SampleReader = std::function<std::vector<int16_t>()>;
    // A clip of `frames` frames whose samples are read the first time they are asked for, so
    // a sound never played costs neither the reading nor the memory.
    static AudioClipPtr Deferred(std::string name, int frequency, int channels, int64_t frames,
                                 SampleReader read);

    const std::string& name() const { return name_; }
    // Seconds.
    double length() const { return TicksToSeconds(lengthTicks_); }
    Ticks lengthTicks() const { return lengthTicks_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Frames (one sample per channel each).
    int64_t frames() const { return frames_; }
    // The samples; a deferred clip reads them here, once (so only the thread that plays
    // sounds asks for them).
    const std::vector<int16_t>& samples() const;
    // Whether the samples are in memory (always, except for a deferred clip not yet asked, or
    // one whose samples were let go since).
    bool samplesRead() const { return !read_ || loaded_; }
    // Whether the samples can be let go and read again: a deferred clip's can.
    bool releasable() const { return bool(read_); }
    // Lets a deferred clip's samples and the backend's copy go; the next samples() reads them
    // again. A voice still playing keeps the backend's copy it holds. False when nothing went.
    bool ReleaseSamples() const;

    // Whatever the backend keeps for this clip (a decoded chunk); never read by the game.
    mutable std::shared_ptr<void> deviceData;

private:
    std::string name_;
    int frequency_;
    int channels_;
    int64_t frames_ = 0;
    Ticks lengthTicks_ = 0;
    mutable std::vector<int16_t> samples_;
    // A deferred clip keeps its reader, so samples let go can be read again.
    SampleReader read_;
    mutable bool loaded_ = false;
};

}  // namespace engine
