#pragma once
#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class Log;

// Plays clips through SDL2_mixer, one mixer channel per voice: one-shots overlap, looping voices
// repeat until stopped, each voice has its own volume. When no sound device can be opened it
// says so in one log line and every Play returns 0, so the game runs on silently.
class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(Log& log);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return open_; }

    VoiceId Play(const AudioClip& clip, float volume, bool loop, double offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // Forgets voices that have ended and starts the looping part of loops begun at an offset;
    // the backend calls it once a frame.
    void Update();
    // Whether the voice is still sounding (or paused).
    bool IsPlaying(VoiceId voice) const;
    int voiceCount() const { return int(voices_.size()); }

private:
    // A clip converted to the device's format, kept on the clip.
    struct Converted {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        std::vector<Uint8> bytes;
        Mix_Chunk chunk{};
    };
    struct Voice {
        int channel = -1;
        std::shared_ptr<Converted> data;
        std::unique_ptr<Mix_Chunk> tail;  // the rest of the clip after an offset
        bool loopAfterTail = false;
        bool paused = false;
        float volume = 1;
    };

    std::shared_ptr<Converted> Convert(const AudioClip& clip);
    int StartChannel(Mix_Chunk* chunk, int loops);
    Voice* Find(VoiceId voice);

    Log& log_;
    bool open_ = false;
    int frequency_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwner_;
    VoiceId next_ = 0;
};

}  // namespace engine
