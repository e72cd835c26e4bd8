#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"

namespace engine {

class AudioSystem;

// Plays clips from a scene object: one main clip (Play, optionally looping) and any number of
// overlapping one-shots. Positions advance with real time while playing and not paused, muted
// or not, so a muted source unmutes where it would have been. A clip that is not looping stops
// at its end. Disabling the component stops it.
class AudioSource : public Component {
public:
    AudioSource() = default;
    ~AudioSource() override;

    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    // Music or sound effect: decides which of AudioSystem's "last started" records a Play()
    // on this source updates. One-shots always count as sound effects.
    bool isMusic = false;

    // Starts `clip` from the beginning (and ends a pause).
    void Play();
    // Plays a clip once on top of whatever this source plays; one-shots do not cut each other.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    void Pause();
    void UnPause();
    // Stops the main clip and every one-shot.
    void Stop();

    // True while the main clip or any one-shot plays (false while paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Position of the main clip in seconds.
    double time() const;
    int oneShotCount() const;
    // The device voice of the main clip (0 when none), for tests and backends.
    VoiceId mainVoice() const { return main_.voice; }

    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    struct Voice {
        AudioClipPtr clip;
        Ticks pos = 0;
        float scale = 1;
        bool looping = false;
        VoiceId voice = 0;
        bool active = false;
    };

    AudioSystem& System();
    Ticks Now() const;
    Ticks PositionAt(const Voice& v, Ticks now) const;
    bool Ended(const Voice& v, Ticks now) const;
    float VolumeOf(const Voice& v) const;
    void StartVoice(Voice& v);
    void EndVoice(Voice& v);
    // Moves the positions to now; ends finished voices; passes volume changes to the device.
    void Advance(Ticks now);
    void Detach();

    Voice main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    Ticks lastClock_ = 0;
    float appliedVolume_ = -1;
    bool appliedMute_ = false;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
