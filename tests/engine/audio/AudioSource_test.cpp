/*
 * Exercises an audio source against a headless device, checking both the source's own state and
 * the voices the device holds. The fixture gives each test a fresh engine, one source and two
 * generated clips, a sound of 0.25 s and music of 2 s. Time moves only when a test steps the
 * engine, and the expected numbers rest on frames of 1/60 s, so 6 frames are 0.1 s.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/HeadlessAudioDevice.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // Declared first because the members below are built from it, and members are initialised in
    // order of declaration.
    Engine engine;
    GameObject* obj = engine.CreateObject("audio");
    AudioSource* src = obj->AddComponent<AudioSource>();
    AudioSystem& audio = engine.Get<AudioSystem>();
    // A cast to a reference throws when the type does not match, so a device other than the
    // headless one fails the test during setup.
    HeadlessAudioDevice& device = dynamic_cast<HeadlessAudioDevice&>(audio.device());
    AudioClipPtr click = AudioClip::Generate("Click", 0.25);
    AudioClipPtr music = AudioClip::Generate("BG_MUSIC", 2.0);

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.StepFrame();
    }
};

TEST_F(AudioTest, PlayAdvancesWithTheClockAndStopsAtTheEnd) {
    src->clip = click;
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0);
    Frames(6);
    EXPECT_DOUBLE_EQ(src->time(), 0.1);
    Frames(8);  // 14/60 s
    // 14 frames are about 0.233 s, just short of the clip's 0.25 s.
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NE(device.Find(src->mainVoice()), nullptr);
    Frames(1);  // 0.25 s: played out
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0);
    EXPECT_EQ(device.voiceCount(), 0);
    EXPECT_EQ(audio.lastSound(), "Click");
}

TEST_F(AudioTest, LoopingClipWrapsAndStopEndsIt) {
    src->clip = music;
    src->loop = true;
    src->isMusic = true;
    src->Play();
    engine.StepSeconds(2.5);
    EXPECT_TRUE(src->isPlaying());
    // 2.5 s into a 2 s loop leaves 0.5 s.
    EXPECT_DOUBLE_EQ(src->time(), 0.5);
    EXPECT_EQ(audio.lastMusic(), "BG_MUSIC");
    // The clip was played as music, so it must not be recorded as a sound.
    EXPECT_EQ(audio.lastSound(), "");
    src->Stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(device.voiceCount(), 0);
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
    src->clip = music;
    src->Play();
    Frames(30);
    // The second Play must replace the first voice, not add one; 30 frames later the position is
    // then 0.5 s and not 1.0 s.
    src->Play();
    EXPECT_EQ(src->time(), 0.0);
    EXPECT_EQ(device.voiceCount(), 1);
    Frames(30);
    EXPECT_DOUBLE_EQ(src->time(), 0.5);
}

TEST_F(AudioTest, OneShotsOverlapAndKeepTheSourcePlaying) {
    AudioClipPtr longer = AudioClip::Generate("Merge", 0.5);
    // Counted in frames, the first click runs from 0 to 15, the second from 6 to 21 and Merge from
    // 6 to 36, which gives the falling counts below.
    src->PlayOneShot(click);
    Frames(6);
    src->PlayOneShot(longer, 0.5f);
    src->PlayOneShot(click);
    EXPECT_EQ(src->oneShotCount(), 3);
    EXPECT_EQ(device.voiceCount(), 3);
    EXPECT_EQ(audio.lastSound(), "Click");
    EXPECT_EQ(audio.soundsStarted(), 3);
    Frames(9);  // the first click is over
    EXPECT_EQ(src->oneShotCount(), 2);
    Frames(6);  // the second click too
    EXPECT_EQ(src->oneShotCount(), 1);
    EXPECT_TRUE(src->isPlaying());
    Frames(15);  // 0.5 s after the Merge started
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(device.voiceCount(), 0);
    // The main clip is untouched by one-shots.
    EXPECT_EQ(src->mainVoice(), 0u);
}

TEST_F(AudioTest, MuteKeepsThePositionRunning) {
    src->clip = music;
    src->volume = 0.8f;
    src->Play();
    VoiceId v = src->mainVoice();
    EXPECT_FLOAT_EQ(device.Find(v)->volume, 0.8f);
    Frames(30);
    src->mute = true;
    Frames(30);
    EXPECT_FLOAT_EQ(device.Find(v)->volume, 0.f);
    // 30 frames before the mute and 30 during it make 1.0 s: muting silences the voice without
    // halting the clip.
    EXPECT_DOUBLE_EQ(src->time(), 1.0);
    EXPECT_TRUE(src->isPlaying());
    src->mute = false;
    Frames(1);
    EXPECT_FLOAT_EQ(device.Find(v)->volume, 0.8f);
}

TEST_F(AudioTest, PauseFreezesThePositionAndUnPauseResumes) {
    src->clip = music;
    src->Play();
    Frames(30);
    src->Pause();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(device.Find(src->mainVoice())->paused);
    // Two seconds pass, the clip's whole length, yet the position must stay at 0.5 s.
    Frames(120);
    EXPECT_DOUBLE_EQ(src->time(), 0.5);
    src->UnPause();
    EXPECT_FALSE(device.Find(src->mainVoice())->paused);
    Frames(60);
    EXPECT_DOUBLE_EQ(src->time(), 1.5);
    // The last 0.5 s takes the position from 1.5 s to the clip's end at 2 s.
    Frames(30);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SourcesFollowRealTimeNotGameTime) {
    // At half speed 15 frames are 0.25 s of real time but only 0.125 s of game time, so the click
    // is over only if the source ignores the time scale.
    engine.time().timeScale = 0.5f;
    src->clip = click;
    src->Play();
    Frames(15);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, DisabledOrDestroyedSourcesStopAndRefuseToPlay) {
    src->clip = music;
    src->Play();
    obj->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "disabled audio source"));
    obj->SetActive(true);
    src->Play();
    // A count of one shows that neither the stopped voice nor the refused Play left a voice
    // behind.
    EXPECT_EQ(device.voiceCount(), 1);
    engine.Destroy(obj);
    Frames(1);
    EXPECT_EQ(device.voiceCount(), 0);
    Frames(5);  // the system no longer visits it
}

TEST_F(AudioTest, NullClipsPlayNothing) {
    // No clip is assigned yet, so this covers Play without a clip and the next call covers a null
    // one-shot.
    src->Play();
    src->PlayOneShot(nullptr);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(device.playCount(), 0);
    EXPECT_TRUE(engine.log().Contains(LogLevel::Warning, "null audio clip"));
}

}  // namespace
