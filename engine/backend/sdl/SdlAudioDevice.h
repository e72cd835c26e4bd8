#pragma once
#include <SDL_mixer.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace engine {

class Log;

// Plays clips through SDL2_mixer, one mixer channel per voice: one-shots overlap, looping voices
// repeat until stopped, each voice has its own volume. When no sound device can be opened it
// says so in one log line and every Play returns 0, so the game runs on silently.
//
// Opening a device can take a tenth of a second or more (the sound servers and drivers are
// tried in turn), so the window opens it on a thread of its own (OpenInBackground). Until the
// outcome is known, voices wait with their volume, pause state and elapsed time; once the
// device is open, the ones still sounding start where they would be by then; when none opens
// they are dropped, as with a device that never opened. The opening thread is the only one
// that calls SDL's audio or the mixer until Update takes its outcome; from then on only the
// thread that owns the device does.
class SdlAudioDevice : public AudioDevice {
public:
    // The clock the waiting voices measure their elapsed time on.
    using Clock = std::function<Ticks()>;
    // Runs on the opening thread before it opens anything.
    using BeforeOpen = std::function<void()>;

    // Opens the device now.
    explicit SdlAudioDevice(Log& log);
    // Starts opening the device on its own thread; Update takes the outcome.
    static std::unique_ptr<SdlAudioDevice> OpenInBackground(Log& log, Clock clock,
                                                            BeforeOpen beforeOpen = {});
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return open_; }
    // Whether the outcome of a background opening is still to be taken.
    bool opening() const { return opener_.joinable(); }
    // Waits for a background opening to end and takes its outcome.
    void Settle();

    // The clip must outlive its voice (an audio source keeps its clips until it stops them).
    VoiceId Play(const AudioClip& clip, float volume, bool loop, double offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // Takes the outcome of a background opening once it is there, forgets voices that have
    // ended and starts the looping part of loops begun at an offset; the backend calls it once
    // a frame.
    void Update();
    // Whether the voice is still sounding (or paused, or waiting for the device).
    bool IsPlaying(VoiceId voice) const;
    int voiceCount() const { return int(voices_.size() + waiting_.size()); }
    // The mixer channel of a playing voice, -1 for none.
    int channelOf(VoiceId voice) const;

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
    // A voice asked for while the device is still opening.
    struct Waiting {
        const AudioClip* clip = nullptr;
        float volume = 1;
        bool loop = false;
        double offset = 0;  // where it was asked to start, in seconds
        Ticks played = 0;   // how long it has run since, up to `since`
        Ticks since = 0;    // when it last started running (unpaused)
        bool paused = false;
    };
    // What opening the device came to; written by the opening thread, read after joining it.
    struct Outcome {
        bool open = false;
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        std::string error;
    };

    struct Background {};
    SdlAudioDevice(Log& log, Background);
    static Outcome OpenMixer();
    void Take(const Outcome& outcome);
    VoiceId Start(VoiceId id, const AudioClip& clip, float volume, bool loop, double offsetSeconds);
    std::shared_ptr<Converted> Convert(const AudioClip& clip);
    int StartChannel(Mix_Chunk* chunk, int loops);
    Voice* Find(VoiceId voice);
    Ticks Now() const { return clock_ ? clock_() : 0; }

    Log& log_;
    bool open_ = false;
    int frequency_ = 0, channels_ = 0;
    Uint16 format_ = 0;
    std::unordered_map<VoiceId, Voice> voices_;
    std::map<VoiceId, Waiting> waiting_;  // started in the order asked for
    std::vector<VoiceId> channelOwner_;
    VoiceId next_ = 0;

    Clock clock_;
    std::thread opener_;
    std::atomic<bool> opened_{false};  // the opening thread has written outcome_
    Outcome outcome_;
};

}  // namespace engine
