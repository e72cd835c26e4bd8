/*
 * Builds the audio manager's sources and fills its asset with one clip for each audio type. Each
 * clip comes from a WAV file named after the type or, failing that, from a tone made in memory, so
 * a missing file never leaves a type without an entry.
 */
#include "game/scenes/AudioSetup.h"

#include <cmath>

#include "engine/audio/WavReader.h"
#include "engine/core/Engine.h"
#include "game/shell/AudioManager.h"

namespace {

// A soft 0.15 s tone whose pitch follows the sound's number, so sounds stay distinguishable
// where no sound files were generated.
engine::AudioClipPtr Tone(std::string name, int index) {
    const int rate = 22050;
    const int frames = rate * 15 / 100;
    std::vector<int16_t> samples(static_cast<size_t>(frames), 0);
    // Twelve steps make an octave and the pitch repeats after 24: number 12 gives 660 Hz, while 24
    // is back at 330 Hz.
    double freq = 330.0 * std::pow(2.0, (index % 24) / 12.0);
    for (int i = 0; i < frames; ++i) {
        // Fades in a straight line from full volume towards zero, so the tone does not end in a
        // click.
        double env = 1.0 - double(i) / frames;
        samples[size_t(i)] =
            int16_t(6000.0 * env * std::sin(2 * 3.14159265358979 * freq * i / rate));
    }
    return engine::AudioClip::FromSamples(std::move(name), rate, 1, std::move(samples));
}

}  // namespace

void BuildAudioManager(engine::GameObject* object, const std::filesystem::path& soundDir) {
    engine::Engine& e = object->engine();
    auto* audio = object->AddComponent<AudioManager>();

    audio->templateSource =
        object->CreateChild("templateSource")->AddComponent<engine::AudioSource>();
    audio->templateSource->gameObject->SetActive(false);
    audio->musicSource = object->CreateChild("musicSource")->AddComponent<engine::AudioSource>();
    audio->musicSource->isMusic = true;

    auto asset = std::make_shared<AudioAsset>();
    int missing = 0;
    // Types are numbered from 1, so the loop includes kAudioTypeCount itself.
    for (int v = 1; v <= kAudioTypeCount; ++v) {
        auto type = AudioType(v);
        std::string name(AudioTypeName(type));
        std::filesystem::path file = soundDir / (name + ".wav");
        std::error_code ec;
        engine::AudioClipPtr clip;
        // With an error code the check does not throw; a path that cannot be examined counts as
        // missing.
        if (std::filesystem::exists(file, ec))
            clip = engine::WavReader::Load(file.string(), e.log());
        // Covers both an absent file and one the reader returned no clip for.
        if (!clip) {
            ++missing;
            clip = Tone(name, v);
        }
        asset->audioDataSet.push_back({type, clip});
    }
    if (missing > 0)
        e.log().Warning(std::to_string(missing) + " sounds have no file under " +
                        soundDir.string() + "; short tones stand in");
    audio->audioAsset = std::move(asset);
}
