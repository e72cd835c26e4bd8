/*
 * Moves the registered sources to the real clock once a frame, then frees large deferred samples
 * that have gone unused. Sources register themselves on first use and report their starts through
 * Started and Used, which feed the last-started records and the held_ list. ReleaseIdle goes
 * through that list after the positions have moved, so voices that ended this frame no longer
 * count as in use.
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
    // A source that outlives the system must not call back into it from its destructor.
    for (AudioSource* s : sources_) s->system_ = nullptr;
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    // A null device is ignored, so the current one stays in place.
    if (device) device_ = std::move(device);
}

Ticks AudioSystem::now() const {
    return engine_.time().realTicks();
}

void AudioSystem::Register(AudioSource* source) {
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
    if (!held_.empty()) ReleaseIdle(t);
}

void AudioSystem::Used(const AudioClipPtr& clip) {
    if (!clip || !clip->releasable()) return;
    // Worked out from the frame count, as samples() could trigger a read. In stereo the limit is
    // 65,536 frames: 65,536 x 2 x 2 bytes = 262,144.
    if (size_t(clip->frames()) * size_t(clip->channels()) * sizeof(int16_t) < kReleaseFromBytes)
        return;
    for (Held& h : held_)
        if (h.clip.lock() == clip) {
            h.lastUsed = now();
            return;
        }
    held_.push_back({clip, now()});
}

void AudioSystem::ReleaseIdle(Ticks t) {
    // A clip on a voice (playing, paused or muted) is in use; paused music resumes from it.
    auto inUse = [this](const AudioClip* clip) {
        for (const AudioSource* s : sources_) {
            if (s->main_.active && s->main_.clip.get() == clip) return true;
            for (const AudioSource::Voice& v : s->oneShots_)
                if (v.active && v.clip.get() == clip) return true;
        }
        return false;
    };
    const Ticks after = SecondsToTicks(kReleaseAfterSeconds);
    for (size_t i = 0; i < held_.size();) {
        AudioClipPtr clip = held_[i].clip.lock();
        // The wait runs from the last frame the clip was on a voice, not from its start.
        if (clip && inUse(clip.get())) held_[i].lastUsed = t;
        if (clip && t - held_[i].lastUsed < after) {
            ++i;
            continue;
        }
        if (clip) clip->ReleaseSamples();
        // The last entry fills the gap, so i stays put to examine it next.
        held_[i] = held_.back();
        held_.pop_back();
    }
}

}  // namespace engine
