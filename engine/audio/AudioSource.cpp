/*
 * Keeps each voice's position from the system clock while the device only makes the sound. Play
 * and PlayOneShot fill a Voice and pass it to StartVoice; Advance, run by the system after each
 * frame and here before a start or a pause, moves the positions on and frees ended voices. Queries
 * such as isPlaying work out the position when asked and store nothing. All of this rests on
 * lastClock_, the time at which the stored positions were right.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    Stop();
    Detach();
}

// Registers on first use, so a source that never plays stays unknown to the system. lastClock_
// starts at now so that no earlier time counts as played.
AudioSystem& AudioSource::System() {
    if (!system_) {
        system_ = &engine().Get<AudioSystem>();
        system_->Register(this);
        lastClock_ = system_->now();
    }
    return *system_;
}

Ticks AudioSource::Now() const {
    return system_ ? system_->now() : lastClock_;
}

// A looping voice at 9 s of a 10 s clip, with 1 s elapsed at pitch 2, reaches 11 s and wraps to 1
// s. A negative pitch counts as 0 and holds the position.
Ticks AudioSource::PositionAt(const Voice& v, Ticks now) const {
    if (!v.active || paused_) return v.pos;
    Ticks delta = now - lastClock_;
    if (pitch != 1) delta = Ticks(double(delta) * std::max(pitch, 0.f));
    Ticks pos = v.pos + delta;
    Ticks len = v.clip ? v.clip->lengthTicks() : 0;
    if (v.looping && len > 0) pos %= len;
    return pos;
}

// A looping voice ends only when its clip has no length, and then at once.
bool AudioSource::Ended(const Voice& v, Ticks now) const {
    if (!v.active) return true;
    if (v.looping && v.clip && v.clip->lengthTicks() > 0) return false;
    return PositionAt(v, now) >= (v.clip ? v.clip->lengthTicks() : 0);
}

float AudioSource::VolumeOf(const Voice& v) const {
    return mute ? 0.f : std::clamp(volume * v.scale, 0.f, 1.f);
}

void AudioSource::StartVoice(Voice& v) {
    AudioSystem& sys = System();
    // Runs while v is still inactive, so it passes over v and leaves its clip in place. It also
    // brings lastClock_ to now, from which position 0 is counted.
    Advance(sys.now());
    v.active = true;
    v.pos = 0;
    v.voice = sys.device().Play(*v.clip, VolumeOf(v), v.looping, 0.0);
    sys.Used(v.clip);
    // A one-shot added to a paused source is held until UnPause().
    if (paused_ && v.voice) sys.device().Pause(v.voice);
}

void AudioSource::EndVoice(Voice& v) {
    if (v.voice && system_) system_->device().Stop(v.voice);
    v = Voice{};
}

void AudioSource::Play() {
    if (!gameObject) return;
    if (IsDestroyed() || !isActiveAndEnabled()) {
        engine().log().Warning("Can not play a disabled audio source");
        return;
    }
    if (!clip) return;
    AudioSystem& sys = System();
    // Must come before main_ is filled, since it wipes the whole voice.
    EndVoice(main_);
    paused_ = false;
    main_.clip = clip;
    main_.looping = loop;
    StartVoice(main_);
    sys.Started(clip->name(), isMusic);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!gameObject) return;
    if (IsDestroyed() || !isActiveAndEnabled()) {
        engine().log().Warning("Can not play a disabled audio source");
        return;
    }
    if (!oneShot) {
        engine().log().Warning("PlayOneShot was called with a null audio clip");
        return;
    }
    AudioSystem& sys = System();
    // Reuse a finished slot so a steady stream of effects does not grow the list.
    auto it =
        std::find_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return !v.active; });
    if (it == oneShots_.end()) it = oneShots_.insert(oneShots_.end(), Voice{});
    it->clip = std::move(oneShot);
    it->scale = volumeScale;
    it->looping = false;
    StartVoice(*it);
    sys.Started(it->clip->name(), false);
}

void AudioSource::Pause() {
    if (paused_ || !system_) {
        paused_ = true;
        return;
    }
    // Settles the positions before the flag is set, since PositionAt ignores elapsed time once
    // paused_ is true.
    Advance(system_->now());
    paused_ = true;
    if (main_.voice) system_->device().Pause(main_.voice);
    for (Voice& v : oneShots_)
        if (v.voice) system_->device().Pause(v.voice);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    if (system_) lastClock_ = system_->now();
    paused_ = false;
    if (!system_) return;
    if (main_.voice) system_->device().Resume(main_.voice);
    for (Voice& v : oneShots_)
        if (v.voice) system_->device().Resume(v.voice);
}

void AudioSource::Stop() {
    EndVoice(main_);
    for (Voice& v : oneShots_) EndVoice(v);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    Ticks now = Now();
    if (!Ended(main_, now)) return true;
    for (const Voice& v : oneShots_)
        if (!Ended(v, now)) return true;
    return false;
}

double AudioSource::time() const {
    if (!main_.active) return 0.0;
    Ticks now = Now();
    Ticks len = main_.clip ? main_.clip->lengthTicks() : 0;
    // A clip that has played out can be past its length until the next Advance, hence the cap.
    return TicksToSeconds(std::min(PositionAt(main_, now), len));
}

int AudioSource::oneShotCount() const {
    Ticks now = Now();
    return int(std::count_if(oneShots_.begin(), oneShots_.end(),
                             [&](const Voice& v) { return !Ended(v, now); }));
}

void AudioSource::Advance(Ticks now) {
    if (main_.active) {
        if (Ended(main_, now))
            EndVoice(main_);
        else
            main_.pos = PositionAt(main_, now);
    }
    for (Voice& v : oneShots_) {
        if (!v.active) continue;
        if (Ended(v, now))
            EndVoice(v);
        else
            v.pos = PositionAt(v, now);
    }
    // Moved only after the voices, since each measures its elapsed time from the old value.
    lastClock_ = now;
    if (!system_ || (appliedVolume_ == volume && appliedMute_ == mute)) return;
    appliedVolume_ = volume;
    appliedMute_ = mute;
    if (main_.voice) system_->device().SetVolume(main_.voice, VolumeOf(main_));
    for (Voice& v : oneShots_)
        if (v.voice) system_->device().SetVolume(v.voice, VolumeOf(v));
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
    // Comes after Stop(), which needs system_ to reach the device.
    Detach();
}

void AudioSource::Detach() {
    if (!system_) return;
    system_->Unregister(this);
    system_ = nullptr;
}

}  // namespace engine
