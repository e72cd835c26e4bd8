/*
 * Checks how AudioManager finds clips, plays one-shots and music, and reuses its pooled sources.
 * Each test builds an AudioWorld, which assembles the service on an engine of its own and runs
 * OnInit unless told not to. Requests go through the manager, and the results are read back from
 * the AudioSystem, the sources and the log. Time moves only when a test calls Seconds, so requests
 * made without it in between fall in the same frame.
 */
#include "game/shell/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace {

// An audio service as the loading scene authors it, with clips of known lengths; Battle_BGM
// is left out to show a missing clip.
struct AudioWorld {
    engine::Engine e;
    AudioManager* audio = nullptr;

    explicit AudioWorld(bool init = true) {
        auto* go = e.CreateObject("AudioManager");
        // The object stays inactive while its sources and asset are assigned, so it goes active
        // with these references already in place.
        go->SetActive(false);
        audio = go->AddComponent<AudioManager>();
        audio->templateSource =
            go->CreateChild("templateSource")->AddComponent<engine::AudioSource>();
        audio->templateSource->volume = 0.7f;
        audio->musicSource = go->CreateChild("musicSource")->AddComponent<engine::AudioSource>();
        audio->musicSource->isMusic = true;
        audio->audioAsset = std::make_shared<AudioAsset>();
        // Starts at 1, so the enum value 0 gets no entry.
        for (int v = 1; v <= kAudioTypeCount; ++v) {
            auto t = AudioType(v);
            if (t == AudioType::Battle_BGM) continue;
            // The tests' timing rests on these lengths: 20 s of music is still running after the 5
            // s of the mute test, while a 0.5 s sound is over after one second.
            double len = t == AudioType::BG_MUSIC ? 20.0 : 0.5;
            audio->audioAsset->audioDataSet.push_back(
                {t, engine::AudioClip::Generate(std::string(AudioTypeName(t)), len)});
        }
        // A second entry for Click: the first one wins.
        audio->audioAsset->audioDataSet.push_back(
            {AudioType::Click, engine::AudioClip::Generate("Other", 1)});
        go->SetActive(true);
        if (init) audio->OnInit();
    }
    const std::string& lastSound() { return e.Get<engine::AudioSystem>().lastSound(); }
    void Seconds(double s) {
        // A second is 60 frames, and adding 0.5 rounds to the nearest whole frame: 2 s gives
        // int(120.5), which is 120 frames.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.StepFrame();
    }
};

TEST(AudioManagerTest, RequestsBeforeInitAreIgnoredAndInitRunsOnce) {
    AudioWorld w(false);
    w.audio->PlayOnceShot(AudioType::Click);
    w.audio->PlayMusic(AudioType::BG_MUSIC, 1, true);
    EXPECT_TRUE(w.lastSound().empty());
    EXPECT_FALSE(w.audio->musicSource->isPlaying());
    w.audio->OnInit();
    // The address is kept so that a pool replaced by the second OnInit would show.
    auto* pool = w.audio->audioSourcePool.get();
    w.audio->OnInit();
    EXPECT_EQ(w.audio->audioSourcePool.get(), pool) << "the second call is ignored";
    w.audio->PlayOnceShot(AudioType::Click);
    EXPECT_EQ(w.lastSound(), "Click") << "the first entry of a duplicated type wins";
}

TEST(AudioManagerTest, SoundOffSilencesOneShotsButNotPlaySound) {
    AudioWorld w;
    w.audio->SetSound(false);
    w.audio->PlayOnceShot(AudioType::Merge);
    w.audio->PlayRandomAnimalClick();
    EXPECT_TRUE(w.lastSound().empty());
    // Save has a clip in this world, so the null comes from the sound switch and not from a failed
    // lookup.
    EXPECT_EQ(w.audio->PlayClipOnceShot(w.audio->GetClip(AudioType::Save)), nullptr);
    w.audio->PlaySound(AudioType::Save);
    EXPECT_EQ(w.lastSound(), "Save");
    EXPECT_TRUE(w.e.log().Contains("PlayAudio"));
}

TEST(AudioManagerTest, MusicMutedKeepsItsPosition) {
    AudioWorld w;
    w.audio->PlayMusic(AudioType::BG_MUSIC, 0.85f, true);
    EXPECT_EQ(w.e.Get<engine::AudioSystem>().lastMusic(), "BG_MUSIC");
    EXPECT_FLOAT_EQ(w.audio->musicSource->volume, 0.85f);
    w.Seconds(2);
    w.audio->SetMusic(false);
    EXPECT_TRUE(w.audio->musicSource->mute);
    // Muting is not pausing: 2 s heard plus 3 s muted puts the position at 5 s, give or take a
    // frame. A pause would leave it near 2 s.
    w.Seconds(3);
    w.audio->SetMusic(true);
    EXPECT_FALSE(w.audio->musicSource->mute);
    EXPECT_NEAR(w.audio->musicSource->time(), 5.0, 1.0 / 60);
    EXPECT_TRUE(w.audio->musicSource->isPlaying());
}

TEST(AudioManagerTest, MissingMusicStopsTheCurrentOne) {
    AudioWorld w;
    w.audio->PlayMusic(AudioType::BG_MUSIC, 1, true);
    // The request fails for want of a clip, yet BG_MUSIC does not play on: the music source is
    // stopped all the same.
    w.audio->PlayMusic(AudioType::Battle_BGM, 0.4f, true);
    EXPECT_FALSE(w.audio->musicSource->isPlaying());
    EXPECT_TRUE(w.e.log().Contains(engine::LogLevel::Error, "Miss AudioType :Battle_BGM"));
}

TEST(AudioManagerTest, PoolGrowsAndReclaimsOncePerFrame) {
    AudioWorld w;
    w.audio->PlaySound(AudioType::Save);
    // PlaySound leaves the source it took in soundSource, so reading it after each request tells
    // the sources apart.
    engine::AudioSource* first = w.audio->soundSource;
    w.audio->PlaySound(AudioType::Star);
    engine::AudioSource* second = w.audio->soundSource;
    EXPECT_NE(first, second) << "two requests in one frame on an empty pool make two sources";
    EXPECT_EQ(w.audio->audioSourcePool->totalCount(), 2u);
    EXPECT_FLOAT_EQ(first->volume, 0.7f) << "copied from the template";
    w.Seconds(1);  // both 0.5 s clips are over
    w.audio->PlaySound(AudioType::Merge);
    EXPECT_EQ(w.audio->soundSource, first) << "a finished source is handed out again, oldest first";
    EXPECT_EQ(w.audio->audioSourcePool->totalCount(), 2u);
    // Both sources were free again and Merge took one of them, which leaves one idle out of two.
    EXPECT_EQ(w.audio->audioSourcePool->idleCount(), 1u);
    // Later one-shots play on the pooled source until the next PlaySound.
    w.audio->PlayOnceShot(AudioType::Click);
    EXPECT_EQ(first->oneShotCount(), 1);
}

TEST(AudioManagerTest, RandomDrawsReachEveryCandidateInOrder) {
    AudioWorld w;
    std::set<std::string> heard;
    // With seven candidates drawn evenly, the chance that 200 draws miss one of them is below one
    // in a trillion.
    for (int i = 0; i < 200; ++i) {
        w.audio->PlayRandomCreatureReveal();
        heard.insert(w.lastSound());
    }
    EXPECT_EQ(heard, (std::set<std::string>{"Reveal1", "Reveal2", "Reveal3", "Reveal4", "Reveal5",
                                            "Reveal6", "Reveal7"}));
    // The draw picks by index in the tabled order: a fixed seed gives a fixed sound.
    w.e.random().Seed(99);
    int draw = w.e.random().Range(0, 2);
    // Seeding again rewinds the generator, so the manager's draw repeats the one above. This holds
    // only while PlayRandomWinSound picks its index with the first draw it makes.
    w.e.random().Seed(99);
    w.audio->PlayRandomWinSound();
    EXPECT_EQ(w.lastSound(), draw == 0 ? "Win1" : "Win2");
}

}  // namespace
