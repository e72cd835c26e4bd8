/*
 * Records voices in a map instead of sounding them: Play adds an entry, Pause, Resume and
 * SetVolume edit it, and Stop removes it. Calls with an unknown or stopped id do nothing.
 */
#include "engine/audio/HeadlessAudioDevice.h"

namespace engine {

VoiceId HeadlessAudioDevice::Play(const AudioClip& clip, float volume, bool loop,
                                  double offsetSeconds) {
    // Counts up before use, so the first id is 1 and 0 stays free for "none"; ids are not reused
    // after Stop.
    VoiceId id = ++next_;
    voices_[id] = Voice{clip.name(), volume, loop, false, offsetSeconds};
    ++plays_;
    return id;
}

void HeadlessAudioDevice::Stop(VoiceId voice) {
    voices_.erase(voice);
}

void HeadlessAudioDevice::Pause(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = true;
}

void HeadlessAudioDevice::Resume(VoiceId voice) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = false;
}

void HeadlessAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
