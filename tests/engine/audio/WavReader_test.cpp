/*
 * Builds WAV files byte by byte in memory, writes them to a scratch folder and checks what
 * WavReader::Load makes of them. Wav gives a well-formed file; the failing cases cut it short,
 * drop a chunk or give it odd header values. Two stages are pinned: Load checks the header and
 * reports bad files through the shared log, while the samples of a long file are read at the first
 * call to samples(). That is why some tests remove or overwrite the file between the two.
 */
#include "engine/audio/WavReader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Writes the low byte first, as WAV wants, whatever the host's byte order. A negative sample
// arrives as its two's complement: -2 comes in as 0xFFFE and goes out as FE FF.
void Put16(std::string& s, uint16_t v) {
    s += char(v & 255);
    s += char(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 255);
}

// A WAV file as writers make them; `extra` adds an unknown odd-sized chunk before the data.
std::string Wav(const std::vector<int16_t>& samples, int channels, int rate, uint16_t format = 1,
                uint16_t bits = 16, bool extra = false) {
    std::string body = "WAVE";
    body += "fmt ";
    Put32(body, 16);
    Put16(body, format);
    Put16(body, uint16_t(channels));
    Put32(body, uint32_t(rate));
    Put32(body, uint32_t(rate * channels * bits / 8));
    Put16(body, uint16_t(channels * bits / 8));
    Put16(body, bits);
    if (extra) {
        body += "LIST";
        Put32(body, 3);
        body += "abc";
        body += '\0';  // pad byte
    }
    body += "data";
    Put32(body, uint32_t(samples.size() * 2));
    for (int16_t v : samples) Put16(body, uint16_t(v));
    std::string file = "RIFF";
    // The RIFF size leaves out the 8 bytes of its own tag and length. Without the extra chunk, the
    // data tag lands at byte 36 and the samples at byte 44, offsets the cut files below rely on.
    Put32(file, uint32_t(body.size()));
    return file + body;
}

// The same file with a chunk of `bytes` unknown bytes before the data.
std::string WithChunkBeforeData(const std::string& wav, size_t bytes) {
    size_t data = wav.find("data");
    std::string chunk = "junk";
    Put32(chunk, uint32_t(bytes));
    // An odd chunk gets a pad byte that its size field doesn't count: for 9001 the file declares
    // 9001 bytes and holds 9002.
    chunk += std::string(bytes + (bytes & 1), 'j');
    std::string out = wav.substr(0, data) + chunk + wav.substr(data);
    std::string size;
    Put32(size, uint32_t(out.size() - 8));
    return out.replace(4, 4, size);
}

std::vector<int16_t> Ramp(size_t n) {
    std::vector<int16_t> samples(n);
    // Climbs by 7 from -30000: -30000, -29993 and so on, wrapping before 30000. As 7 and 60000
    // share no factor, values repeat only after 60000 samples, so a misplaced read of the shorter
    // ramps used here can't match by chance.
    for (size_t i = 0; i < n; ++i) samples[i] = int16_t(i * 7 % 60000 - 30000);
    return samples;
}

class WavTest : public ::testing::Test {
protected:
    Log log;
    std::filesystem::path dir;
    void SetUp() override {
        std::string t = (std::filesystem::temp_directory_path() / "wav-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(t.data()), nullptr);
        dir = t;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& bytes) {
        auto p = dir / name;
        // The temporary stream closes at the end of this statement, so the bytes are written out
        // before the reader gets the path.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};

TEST_F(WavTest, ReadsSixteenBitPcm) {
    std::vector<int16_t> samples;
    // Even samples are positive and odd ones negative, so swapped channels or lost signs would
    // show. 44100 values in 2 channels make 22050 frames, one second at 22050 Hz.
    for (int i = 0; i < 22050 * 2; ++i) samples.push_back(int16_t(i % 2 ? -i % 30000 : i % 30000));
    std::string path = Write("Click.wav", Wav(samples, 2, 22050, 1, 16, true));
    AudioClipPtr clip = WavReader::Load(path, log);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "Click");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->frames(), 22050);
    EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    EXPECT_EQ(clip->samples(), samples);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WavTest, BadFilesGiveNullAndOneErrorLine) {
    std::string good = Wav({1, 2, 3, 4, 5, 6, 7, 8}, 1, 8000);
    std::string long_ = Wav(Ramp(40000), 1, 8000);
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // good is 60 bytes: 44 of headers and 8 samples. Cutting 5 leaves 11 of the 16 data bytes;
    // keeping 30 stops inside the fmt body, which runs from byte 20 to 36; keeping 36 ends just
    // before the data tag. The cut at 10000 falls inside the junk chunk, which should reach byte
    // 20044. The last case leaves out the fmt chunk, so data is met first.
    const Case cases[] = {
        {"empty", "", "not a RIFF/WAVE file"},
        {"text", "hello, this is not a sound file", "not a RIFF/WAVE file"},
        {"truncated", good.substr(0, good.size() - 5), "truncated data chunk"},
        {"cut in header", good.substr(0, 30), "truncated fmt  chunk"},
        {"float", Wav({0, 0}, 1, 8000, 3, 32), "only 16-bit PCM"},
        {"8 bit", Wav({0, 0}, 1, 8000, 1, 8), "only 16-bit PCM"},
        {"no channels", Wav({0, 0}, 0, 8000), "bad channel count"},
        {"no rate", Wav({0, 0}, 1, 0), "bad sample rate"},
        {"no data", good.substr(0, 36), "no data chunk"},
        // Longer than the header the reader looks at first.
        {"long and truncated", long_.substr(0, long_.size() - 5), "truncated data chunk"},
        {"long, cut in a chunk", WithChunkBeforeData(long_, 20000).substr(0, 10000),
         "truncated junk chunk"},
        {"long, data before format", "RIFF" + long_.substr(4, 4) + "WAVE" + long_.substr(36),
         "data before the format chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        std::string path = Write(std::string(c.name) + ".wav", c.bytes);
        EXPECT_EQ(WavReader::Load(path, log), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find(path), std::string::npos);
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;
    }
}

TEST_F(WavTest, ALongFileIsReadWhenItsSamplesAreFirstAskedForAndOnlyThen) {
    std::vector<int16_t> samples = Ramp(44100);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"plain", Wav(samples, 1, 44100)},
        {"a short chunk before the data", Wav(samples, 1, 44100, 1, 16, true)},
        {"a chunk before the data longer than the header read",
         WithChunkBeforeData(Wav(samples, 1, 44100), 9001)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = Write("Music.wav", c.bytes);
        AudioClipPtr clip = WavReader::Load(path, log);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->frames(), 44100);
        EXPECT_DOUBLE_EQ(clip->length(), 1.0);
        // Once read, the samples stay: a file gone afterwards changes nothing.
        EXPECT_EQ(clip->samples(), samples);
        std::filesystem::remove(path);
        EXPECT_EQ(clip->samples(), samples);
        EXPECT_TRUE(log.Lines().empty());
    }
    std::string path = Write("Music.wav", Wav(samples, 1, 44100));
    AudioClipPtr clip = WavReader::Load(path, log);
    ASSERT_NE(clip, nullptr);
    // Load alone must not read the samples. This needs a fresh clip, as the ones above have been
    // asked for theirs.
    EXPECT_FALSE(clip->samplesRead());
}

TEST_F(WavTest, AFileThatChangedBeforeItsSamplesAreReadPlaysSilentWithOneErrorLine) {
    std::string path = Write("Music.wav", Wav(Ramp(44100), 1, 44100));
    AudioClipPtr gone = WavReader::Load(path, log);
    std::string other = Write("Other.wav", Wav(Ramp(44100), 1, 44100));
    AudioClipPtr spoiled = WavReader::Load(other, log);
    ASSERT_NE(gone, nullptr);
    ASSERT_NE(spoiled, nullptr);
    std::filesystem::remove(path);
    Write("Other.wav", "no longer a sound file");
    for (const AudioClipPtr& clip : {gone, spoiled}) {
        log.Clear();
        EXPECT_TRUE(clip->samples().empty());
        // The second call must not try the file again, or a second error line would follow.
        EXPECT_TRUE(clip->samples().empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        // Its length stays what the header said, so the audio source's timeline is the same.
        EXPECT_DOUBLE_EQ(clip->length(), 1.0);
    }
}

TEST_F(WavTest, MissingFileIsLogged) {
    EXPECT_EQ(WavReader::Load((dir / "nope.wav").string(), log), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot open"));
}

}  // namespace
