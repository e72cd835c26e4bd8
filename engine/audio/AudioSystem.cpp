/*
 * Keeps the list of registered sources and advances them all in LateUpdate with one reading of the
 * real clock. It starts with a headless device and ignores a null replacement, so device() has
 * something to return.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), device_(std::make_unique<HeadlessAudioDevice>()) {
    sources_.reserve(32);
}

AudioSystem::~AudioSystem() {
    // Sources may outlive the system; clearing their pointer keeps their destructors from calling
    // back into it.
    for (AudioSource* s : sources_) s->system_ = nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    if (device) device_ = std::move(device);
}

Ticks AudioSystem::now() const {
    return engine_.time().realTicks();
}

void AudioSystem::Register(AudioSource* source) {
    // Registering twice leaves one entry, so a source is advanced once per frame.
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void AudioSystem::Unregister(AudioSource* source) {
    sources_.erase(std::remove(sources_.begin(), sources_.end(), source), sources_.end());
}

void AudioSystem::Started(const std::string& clip, bool music) {
    if (music) {
        lastMusic_ = clip;
        ++musicStarted_;
    } else {
        lastSound_ = clip;
        ++soundsStarted_;
    }
}

void AudioSystem::LateUpdate() {
    Ticks t = now();
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->Advance(t);
}

}  // namespace engine
