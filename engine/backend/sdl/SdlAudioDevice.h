#pragma once
#include <SDL.h>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/backend/sdl/SdlVoiceMixer.h"
#include "engine/core/Time.h"

namespace engine {

class Log;

// Plays clips on an SDL audio device with a small mixer of its own: one-shots overlap, looping
// voices repeat until stopped, each voice has its own volume and may start part-way in. (A
// mixing library would bring dozens of codec libraries into every launch for clips that are
// already plain samples.) When no sound device can be opened it says so in one log line and
// every Play returns 0, so the game runs on silently.
//
// Opening a device can take a tenth of a second or more (the sound servers and drivers are
// tried in turn), so the window opens it on a thread of its own (OpenInBackground). Until the
// outcome is known, voices wait with their volume, pause state and elapsed time; once the
// device is open, the ones still sounding start where they would be by then; when none opens
// they are dropped, as with a device that never opened. The opening thread is the only one
// that calls SDL's audio until Update takes its outcome; from then on only the thread that
// owns the device does, and the voices the device's own thread mixes change under its lock.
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
    // A device whose voices wait until BeginOpening starts opening it on its own thread: the
    // window holds the opening back until its first frame is up, so the sound servers'
    // start-up neither delays that frame nor adds to the memory it is shown with.
    static std::unique_ptr<SdlAudioDevice> OpenLater(Log& log, Clock clock,
                                                     BeforeOpen beforeOpen = {});
    // Starts the opening held back by OpenLater; does nothing otherwise.
    void BeginOpening();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool isOpen() const { return open_; }
    // Whether the outcome of a background opening is still to be taken (or its start held back).
    bool opening() const { return held_ || opener_ != nullptr; }
    // Whether an opening is held back until BeginOpening.
    bool held() const { return held_; }
    // Waits for a background opening to end (starting it if held back) and takes its outcome.
    void Settle();

    // The clip must outlive its voice (an audio source keeps its clips until it stops them).
    VoiceId Play(const AudioClip& clip, float volume, bool loop, double offsetSeconds) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;

    // Takes the outcome of a background opening once it is there and forgets voices that have
    // ended; the backend calls it once a frame.
    void Update();
    // Whether the voice is still sounding (or paused, or waiting for the device).
    bool IsPlaying(VoiceId voice) const;
    int voiceCount() const { return int(voices_.size() + waiting_.size()); }

    // A voice as the mixer has it, for tests: whether it is on the device at all, paused, and
    // its volume (0 to kFullVolume).
    struct Mixing {
        bool mixed = false, paused = false;
        int volume = 0;
    };
    Mixing MixingOf(VoiceId voice) const;
    static constexpr int kFullVolume = SdlVoiceMixer::kFullVolume;
    // The mix bus's level: the headroom that lets full-level music and the loudest effects
    // sound together without reaching the limiter more than briefly (0.625, about -4 dB).
    static constexpr int kMixLevel = 80;

private:
    // A clip converted to the device's format, kept on the clip.
    struct Converted {
        int frequency = 0, channels = 0;
        SDL_AudioFormat format = 0;
        std::vector<int16_t> samples;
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
        SDL_AudioDeviceID device = 0;
        SDL_AudioSpec spec{};
        std::string error;
    };

    struct Background {};
    SdlAudioDevice(Log& log, Background);
    static Outcome OpenDevice(SdlAudioDevice* self);
    static int RunOpener(void* job);
    void JoinOpener();
    static void MixInto(void* self, Uint8* stream, int bytes);
    void Take(const Outcome& outcome);
    VoiceId Start(VoiceId id, const AudioClip& clip, float volume, bool loop, double offsetSeconds);
    std::shared_ptr<Converted> Convert(const AudioClip& clip);
    SdlVoiceMixer::Voice* Find(VoiceId voice);
    Ticks Now() const { return clock_ ? clock_() : 0; }

    // Holds the mixer off the voices while the caller changes them.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device_(device) {
            if (device_) SDL_LockAudioDevice(device_);
        }
        ~Lock() {
            if (device_) SDL_UnlockAudioDevice(device_);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };

    Log& log_;
    bool open_ = false;
    SDL_AudioDeviceID device_ = 0;
    int frequency_ = 0, channels_ = 0;
    SDL_AudioFormat format_ = 0;
    SdlVoiceMixer::Voices voices_;        // mixed on the device's thread
    std::map<VoiceId, Waiting> waiting_;  // started in the order asked for
    VoiceId next_ = 0;

    Clock clock_;
    // An SDL thread, so SDL frees what it keeps per thread (its error text) when it ends.
    SDL_Thread* opener_ = nullptr;
    bool held_ = false;       // OpenLater's device, until BeginOpening
    BeforeOpen beforeOpen_;  // for the held-back opening
    std::atomic<bool> opened_{false};  // the opening thread has written outcome_
    Outcome outcome_;
};

}  // namespace engine
