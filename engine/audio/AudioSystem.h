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

private:
    friend class AudioSource;
    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    void Started(const std::string& clip, bool music);

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::vector<AudioSource*> sources_;
    std::string lastSound_, lastMusic_;
    int soundsStarted_ = 0, musicStarted_ = 0;
};

}  // namespace engine
