/*
 * Keeps the audio service's sources, clip asset and on/off settings together in one object. Start
 * runs OnInit, which builds the pool from templateSource, and the play calls then use either
 * musicSource or the changing soundSource.
 */
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/base/MonoSingleton.h"
#include "game/shell/AudioAsset.h"
#include "game/shell/AudioSourcePool.h"
#include "game/shell/AudioType.h"

// Plays the background music and the sound effects by name, following the music and sound
// settings.
class AudioManager : public MonoSingleton<AudioManager> {
public:
    // Must be set before OnInit, which hands this pointer to the pool once.
    engine::AudioSource* templateSource = nullptr;
    // Null until OnInit, and GetSource returns null as long as it is.
    std::unique_ptr<AudioSourcePool> audioSourcePool;
    std::shared_ptr<AudioAsset> audioAsset;
    // Not owned here: it points either to a component on this object or to a pool member, and
    // changes with each PlaySound that gets a source.
    engine::AudioSource* soundSource = nullptr;
    engine::AudioSource* musicSource = nullptr;
    // Read each time a track starts, so a setting made before there is a music source still takes
    // effect.
    bool isMusicOn = true;
    bool isSoundOn = true;
    bool isInit = false;

    void Initiate() override;
    void Start() override { OnInit(); }
    void OnInit();

    void PlayMusic(AudioType audioType, float volume, bool isLoop);
    void PauseMusic();
    void UnPauseMusic();
    void SetMusic(bool isOn);
    void SetSound(bool isOn);

    void PlayOnceShot(AudioType type);
    void PlayRandomAnimalClick();
    void PlayRandomCreatureReveal();
    void PlayRandomWinSound();
    void PlayRandomCongrats();
    void PlaySound(AudioType type);
    void PlaySound(engine::AudioClipPtr clip);
    engine::AudioSource* PlayClipOnceShot(engine::AudioClipPtr clip);
    void PlayOnceShot(engine::AudioClipPtr clip);

    void StopSound();
    void PauseSound();
    void UnPauseSound();
    void MuteSound();
    void UnMuteSound();

    engine::AudioSource* GetSource();
    engine::AudioClipPtr GetClip(AudioType type) const;

private:
    // Creates the current effect source on the service's own object when there is none.
    engine::AudioSource* EnsureSoundSource();
    void LogFailure(const std::exception& ex);
};
