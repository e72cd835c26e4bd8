// The game's own loudest moments through the device's mixer: the home music at full level with
// each effect on top, at moments spread over the music's loop.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/backend/sdl/SdlVoiceMixer.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/prefs/Json.h"

using namespace engine;

namespace {

const std::filesystem::path kSounds = GeneratedDir() / "sound";

using Samples = std::vector<int16_t>;

// Gives null for a file that cannot be loaded or is not mono; the test adds music and effect
// sample by sample, which needs one channel in each. The samples are copied, so they outlive the
// clip.
std::shared_ptr<const Samples> Load(const std::string& name) {
    Log log;
    AudioClipPtr clip = WavReader::Load((kSounds / (name + ".wav")).string(), log);
    if (!clip || clip->channels() != 1) return nullptr;
    return std::make_shared<const Samples>(clip->samples());
}

// A sample at either limit counts as clipped, because saturation leaves it exactly there and the
// true sum can no longer be told from the output.
bool Clipped(int16_t s) {
    return s >= 32767 || s <= -32768;
}

TEST(MixHeadroom, TheLoudestMomentsOfTheGameDoNotClip) {
    std::string index, why;
    ASSERT_EQ(BoundedFile::Read(kSounds / "sounds.json", 1 << 20, index, why),
              BoundedFile::Result::Ok)
        << "build the generated sounds first: " << why;
    auto list = Json::TryParse(index);
    ASSERT_TRUE(list);
    auto music = Load("BG_MUSIC");
    ASSERT_TRUE(music && !music->empty());

    int effects = 0;
    long clipped = 0, clippedWithoutHeadroom = 0;
    // Peaks before and after mixing are kept apart so that their ratios can be compared at the
    // end. An effect at 30000 over music at 20000 is 1.5, and still 1.5 if both are halved.
    int musicPeak = 0, loudestEffectPeak = 0, loudestEffectMixedPeak = 0, musicMixedPeak = 0;
    for (int16_t s : *music) musicPeak = std::max(musicPeak, std::abs(int(s)));
    for (const auto& entry : (*list)["sounds"]) {
        // Looping sounds, such as music, are not laid over the tune as effects.
        if (entry["loop"].get<bool>()) continue;
        auto effect = Load(entry["name"].get<std::string>());
        ASSERT_TRUE(effect) << entry["name"];
        ++effects;
        int peak = 0;
        for (int16_t s : *effect) peak = std::max(peak, std::abs(int(s)));
        loudestEffectPeak = std::max(loudestEffectPeak, peak);
        constexpr int kMoments = 12;
        for (int m = 0; m < kMoments; ++m) {
            // Multiplying before dividing spreads the starts evenly: 1200000 samples give 0,
            // 100000, 200000 and so on up to 1100000.
            const size_t start = music->size() * size_t(m) / kMoments;
            // The voices are built anew for each moment, so every mix begins at the frames set
            // here.
            SdlVoiceMixer::Voices voices;
            SdlVoiceMixer::Voice tune;
            tune.samples = music;
            tune.frame = start;
            // An effect begun late in the tune can run past its end; looping carries the music on
            // from the start, as the modulo in the plain sum below does.
            tune.loop = true;
            SdlVoiceMixer::Voice shot;
            shot.samples = effect;
            voices.emplace(1, tune);
            voices.emplace(2, shot);
            Samples out(effect->size());
            SdlVoiceMixer::Mix(voices, 1, out.data(), out.size(), SdlAudioDevice::kMixLevel);
            for (size_t i = 0; i < out.size(); ++i) {
                clipped += Clipped(out[i]);
                // The same sum with neither headroom nor limiter: a plain clip.
                const int32_t raw = int32_t((*music)[(start + i) % music->size()]) + (*effect)[i];
                // The sum is held in 32 bits, where two 16-bit samples cannot overflow, so going
                // past the range can be seen: 20000 + 20000 = 40000 counts as one.
                clippedWithoutHeadroom += raw > 32767 || raw < -32768;
            }
        }
        // Alone, the effect is only made quieter by the bus level, never shaped.
        SdlVoiceMixer::Voices alone;
        SdlVoiceMixer::Voice shot;
        shot.samples = effect;
        alone.emplace(1, shot);
        Samples out(effect->size());
        SdlVoiceMixer::Mix(alone, 1, out.data(), out.size(), SdlAudioDevice::kMixLevel);
        int mixedPeak = 0;
        for (int16_t s : out) mixedPeak = std::max(mixedPeak, std::abs(int(s)));
        // With a level half of kFullVolume, a peak of 20000 should come out as 10000; the
        // tolerance of 1 allows for rounding.
        EXPECT_NEAR(mixedPeak, peak * SdlAudioDevice::kMixLevel / SdlVoiceMixer::kFullVolume, 1)
            << entry["name"];
        loudestEffectMixedPeak = std::max(loudestEffectMixedPeak, mixedPeak);
    }
    {
        SdlVoiceMixer::Voices alone;
        SdlVoiceMixer::Voice tune;
        tune.samples = music;
        alone.emplace(1, tune);
        // One pass from the first frame, exactly as long as the music, so the tune need not loop
        // and its highest peak is met.
        Samples out(music->size());
        SdlVoiceMixer::Mix(alone, 1, out.data(), out.size(), SdlAudioDevice::kMixLevel);
        for (int16_t s : out) musicMixedPeak = std::max(musicMixedPeak, std::abs(int(s)));
    }
    // Without enough effects, or material that clips when simply added, a count of zero clipped
    // samples would prove nothing.
    ASSERT_GT(effects, 20);
    EXPECT_GT(clippedWithoutHeadroom, 1000) << "the material is loud enough to clip";
    EXPECT_EQ(clipped, 0) << "of " << clippedWithoutHeadroom << " clipped without headroom";
    // Music and effects keep their loudness relative to each other.
    EXPECT_NEAR(double(loudestEffectMixedPeak) / musicMixedPeak,
                double(loudestEffectPeak) / musicPeak, 0.01);
}

}  // namespace
