#pragma once
#include <string>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace engine {

// The device of headless runs: plays nothing, remembers every live voice so tests can see what
// the sources asked for.
class HeadlessAudioDevice : public AudioDevice {
public:
    struct Voice {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        double offset = 0;
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop, double offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // The live voice, or nullptr once stopped.
    const Voice* Find(VoiceId voice) const;
    int voiceCount() const { return int(voices_.size()); }
    int playCount() const { return plays_; }

private:
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 0;
    int plays_ = 0;
};

}  // namespace engine
