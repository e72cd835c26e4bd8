#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

class Engine;
class AudioSource;

// Runs the audio sources of an engine: after each frame it moves their positions to the real
// clock, ends clips that have played out and hands volume and mute changes to the device. It
// also records, by clip name, the last sound effect and the last music started, which is what
// the automation asks about. The device is headless until a backend sets its own.
class AudioSystem : public Subsystem {
public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    void LateUpdate() override;

    AudioDevice& device() { return *device_; }
    // Replaces the device; meant for start-up, before anything plays.
    void SetDevice(std::unique_ptr<AudioDevice> device);

    // The last sound effect started: any one-shot, or Play() on a source not marked isMusic.
    const std::string& lastSound() const { return lastSound_; }
    // The last music started: Play() on a source marked isMusic.
    const std::string& lastMusic() const { return lastMusic_; }
    int soundsStarted() const { return soundsStarted_; }
    int musicStarted() const { return musicStarted_; }

    Ticks now() const;
    Engine& engine() { return engine_; }

    // A large sound read from a file (music, mostly) that no source has played for this long
    // lets its samples go, read again when it next plays, so a round's music does not stay in
    // memory back home. Short effects stay: they play often and cost little to keep.
    static constexpr double kReleaseAfterSeconds = 4;
    static constexpr size_t kReleaseFromBytes = 256 * 1024;
    // The clips played since their samples were last let go (in memory or soon to be).
    size_t heldClipCount() const { return held_.size(); }

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Started(const std::string& clip, bool music);
    // A voice of the clip started: its samples are in memory from now on.
    void Used(const AudioClipPtr& clip);
    void ReleaseIdle(Ticks now);

    struct Held {
        std::weak_ptr<const AudioClip> clip;
        Ticks lastUsed = 0;
    };
    std::vector<Held> held_;

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    std::string lastSound_, lastMusic_;
    int soundsStarted_ = 0, musicStarted_ = 0;
};

}  // namespace engine
