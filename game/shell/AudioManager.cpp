/*
 * Plays music on one dedicated source and effects on a current source, soundSource, finding clips
 * in the audio asset by sound type. OnInit must run first; until then the play methods return
 * without playing. Effects take two paths: the one-shot methods add a clip to the current source,
 * while PlaySound takes a source from the pool and makes it the current one. The stop, pause and
 * mute calls therefore act on whichever source was set last. Exceptions thrown while an effect is
 * started are logged and go no further.
 */
#include "game/shell/AudioManager.h"

#include <array>

void AudioManager::Initiate() {
    engine().DontDestroyOnLoad(gameObject);
}

void AudioManager::OnInit() {
    if (isInit) return;
    // Both Start and Master's boot routine call OnInit, in either order. The flag lets the first
    // call build the pool; a second one would replace it and lose track of the sources already
    // handed out.
    isInit = true;
    audioSourcePool = std::make_unique<AudioSourcePool>(templateSource, gameObject);
    if (audioAsset) audioAsset->InitDic();
}

engine::AudioClipPtr AudioManager::GetClip(AudioType type) const {
    return audioAsset ? audioAsset->GetClip(type) : nullptr;
}

engine::AudioSource* AudioManager::GetSource() {
    return audioSourcePool ? audioSourcePool->GetSource() : nullptr;
}

void AudioManager::LogFailure(const std::exception& ex) {
    engine().log().Error(std::string("[Exception]") + ex.what());
}

void AudioManager::PlayMusic(AudioType audioType, float volume, bool isLoop) {
    if (!isInit || !musicSource) return;
    if (auto clip = GetClip(audioType)) {
        musicSource->volume = volume;
        musicSource->loop = isLoop;
        musicSource->clip = clip;
        // The track starts even with music switched off, only muted, so SetMusic(true) makes it
        // audible later without starting it again.
        musicSource->mute = !isMusicOn;
        musicSource->Play();
    } else {
        // With no clip for the requested type, the earlier track is stopped too instead of playing
        // on in the wrong place.
        musicSource->Stop();
        engine().log().Error("Miss AudioType :" + std::string(AudioTypeName(audioType)));
    }
}

void AudioManager::PauseMusic() {
    // Muting leaves the track running, so UnPauseMusic picks it up where it has got to by then,
    // not where it fell silent.
    if (musicSource) musicSource->mute = true;
}

void AudioManager::UnPauseMusic() {
    if (musicSource) musicSource->mute = false;
}

void AudioManager::SetMusic(bool isOn) {
    isMusicOn = isOn;
    if (isOn)
        UnPauseMusic();
    else
        PauseMusic();
}

void AudioManager::SetSound(bool isOn) {
    // The flag turns away later one-shots by type, while the mute call silences what the current
    // source is already playing.
    isSoundOn = isOn;
    if (isOn)
        UnMuteSound();
    else
        MuteSound();
}

engine::AudioSource* AudioManager::EnsureSoundSource() {
    if (!soundSource) soundSource = gameObject->AddComponent<engine::AudioSource>();
    return soundSource;
}

void AudioManager::PlayOnceShot(AudioType type) {
    if (!isInit || !isSoundOn) return;
    try {
        engine::AudioSource* src = EnsureSoundSource();
        if (auto clip = GetClip(type)) src->PlayOneShot(clip);
    } catch (const std::exception& ex) {
        LogFailure(ex);
    }
}

namespace {
template <size_t N>
AudioType Draw(engine::Engine& e, const std::array<AudioType, N>& candidates) {
    // The array is indexed unchecked, so the draw must stay below N: four candidates ask for
    // Range(0, 4) and need an index from 0 to 3.
    return candidates[size_t(e.random().Range(0, int(N)))];
}
}  // namespace

void AudioManager::PlayRandomAnimalClick() {
    PlayOnceShot(Draw(engine(), std::array{AudioType::Item1, AudioType::Item2, AudioType::Item3,
                                           AudioType::Item4}));
}

void AudioManager::PlayRandomCreatureReveal() {
    PlayOnceShot(Draw(
        engine(),
        std::array{AudioType::Reveal1, AudioType::Reveal2, AudioType::Reveal3, AudioType::Reveal4,
                   AudioType::Reveal5, AudioType::Reveal6, AudioType::Reveal7}));
}

void AudioManager::PlayRandomWinSound() {
    PlayOnceShot(Draw(engine(), std::array{AudioType::Win1, AudioType::Win2}));
}

void AudioManager::PlayRandomCongrats() {
    PlayOnceShot(
        Draw(engine(), std::array{AudioType::Praise3, AudioType::Praise4, AudioType::Praise6}));
}

void AudioManager::PlaySound(AudioType type) {
    engine().log().Info("PlayAudio");
    if (!isInit) return;
    try {
        // Picks the clip overload, which ends quietly on a null clip, so a type without a clip
        // plays nothing.
        PlaySound(GetClip(type));
    } catch (const std::exception& ex) {
        LogFailure(ex);
    }
}

void AudioManager::PlaySound(engine::AudioClipPtr clip) {
    if (!isInit || !clip) return;
    try {
        engine::AudioSource* src = GetSource();
        if (!src) return;
        // From here on StopSound, PauseSound and later one-shots reach this pooled source; the one
        // it replaces is not stopped.
        soundSource = src;
        src->gameObject->SetParent(gameObject, false);
        src->clip = clip;
        src->loop = false;
        src->Play();
    } catch (const std::exception& ex) {
        LogFailure(ex);
    }
}

engine::AudioSource* AudioManager::PlayClipOnceShot(engine::AudioClipPtr clip) {
    if (!isInit || !isSoundOn) return nullptr;
    try {
        engine::AudioSource* src = EnsureSoundSource();
        // A null clip plays nothing, yet the caller still gets the source.
        if (clip) src->PlayOneShot(clip);
        return src;
    } catch (const std::exception& ex) {
        LogFailure(ex);
        return nullptr;
    }
}

void AudioManager::PlayOnceShot(engine::AudioClipPtr clip) {
    if (!isInit) return;
    try {
        // Creates no source, unlike EnsureSoundSource: with no current one, the clip is dropped.
        if (soundSource && clip) soundSource->PlayOneShot(clip);
    } catch (const std::exception& ex) {
        LogFailure(ex);
    }
}

void AudioManager::StopSound() {
    if (soundSource) soundSource->Stop();
}

void AudioManager::PauseSound() {
    if (soundSource) soundSource->Pause();
}

void AudioManager::UnPauseSound() {
    if (soundSource) soundSource->UnPause();
}

void AudioManager::MuteSound() {
    if (soundSource) soundSource->mute = true;
}

void AudioManager::UnMuteSound() {
    if (soundSource) soundSource->mute = false;
}
