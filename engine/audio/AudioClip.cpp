/*
 * Builds sound clips and handles samples that are read late and let go again. The silent and
 * deferred factories give the constructor no samples, then overwrite the zero length it worked
 * out, so the length is known before anything is read. A deferred clip goes back and forth between
 * samples() and ReleaseSamples(), which share loaded_.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      frequency_(std::max(frequency, 1)),
      channels_(std::max(channels, 1)),
      samples_(std::move(samples)) {
    // Counts whole frames only: 5 samples in 2 channels make 2 frames.
    frames_ = int64_t(samples_.size()) / channels_;
    lengthTicks_ = SecondsToTicks(double(frames_) / double(frequency_));
}

AudioClipPtr AudioClip::Generate(std::string name, double seconds, int frequency, int channels) {
    auto clip =
        std::make_shared<AudioClip>(std::move(name), frequency, channels, std::vector<int16_t>{});
    // Rounds to the nearest frame: 0.5 s at 11025 Hz is 5512.5, so 5513.
    clip->frames_ = int64_t(std::max(seconds, 0.0) * clip->frequency_ + 0.5);
    clip->lengthTicks_ = SecondsToTicks(std::max(seconds, 0.0));
    return clip;
}

AudioClipPtr AudioClip::FromSamples(std::string name, int frequency, int channels,
                                    std::vector<int16_t> samples) {
    return std::make_shared<AudioClip>(std::move(name), frequency, channels, std::move(samples));
}

AudioClipPtr AudioClip::Deferred(std::string name, int frequency, int channels, int64_t frames,
                                 SampleReader read) {
    auto clip =
        std::make_shared<AudioClip>(std::move(name), frequency, channels, std::vector<int16_t>{});
    clip->frames_ = std::max<int64_t>(frames, 0);
    clip->lengthTicks_ = SecondsToTicks(double(clip->frames_) / double(clip->frequency_));
    clip->read_ = std::move(read);
    return clip;
}

const std::vector<int16_t>& AudioClip::samples() const {
    if (read_ && !loaded_) {
        samples_ = read_();
        // Set even when the reader returned nothing, so an empty result is not read again until
        // ReleaseSamples().
        loaded_ = true;
    }
    return samples_;
}

bool AudioClip::ReleaseSamples() const {
    if (!read_ || !loaded_) return false;
    // Swapping with an empty vector frees the buffer, which clear() would keep.
    std::vector<int16_t>().swap(samples_);
    deviceData.reset();
    loaded_ = false;
    return true;
}

}  // namespace engine
