// Checks what the build's art and sound tools produce: every name the game asks for exists,
// with a valid file that holds something, and the index files agree with the files.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kBuild = CHIMERA_BINARY_DIR;
const std::string kSource = std::string(CHIMERA_TEST_DIR) + "/..";
const std::string kArt = kBuild + "/generated/art";
const std::string kSound = kBuild + "/generated/sound";

// The order is part of the contract: the index test expects a sound's value to be its position
// plus one, so BG_MUSIC is 1, Click is 2 and Battle_BGM is 32. Inserting a name in the middle
// shifts the numbers after it.
const std::vector<std::string> kSoundNames = {
    "BG_MUSIC",    "Click",   "Delete",  "Item1",     "Item2",       "Item3",   "Item4",
    "Menu_Select", "Merge",   "Next",    "Popup",     "Reveal1",     "Reveal2", "Reveal3",
    "Reveal4",     "Reveal5", "Reveal6", "Reveal7",   "Save",        "Star",    "Stars_lock",
    "View_list",   "Praise3", "Praise4", "Praise6",   "Click_fight", "Fight",   "Die",
    "Win1",        "Win2",    "Lose",    "Battle_BGM"};

const std::vector<std::string> kAnimals = {
    "DOG",       "CAT",      "FOWL",      "PIG",     "FROG",     "RABBIT", "GUINEA", "HAMSTER",
    "LIZARD",    "BULL",     "PARROT",    "TURTLE",  "SQUIRREL", "MONKEY", "SHARK",  "LION",
    "TIGER",     "DINOSAUR", "ELEPHANT",  "HIPPO",   "DRAGON",   "RHINO",  "EAGLE",  "DOLPHIN",
    "TOOTHLESS", "PANDA",    "ROBOT",     "ROBOT2",  "GRIMACE",  "TANK",   "CRUISE", "X",
    "G",         "FLYCAM",   "HEADPHONE", "PENGUIN", "REINDEER", "SNOWMAN"};

// Opened as binary so that bytes and offsets stay exact. A missing file reads as an empty string,
// which the WAV and PNG readers then reject by length.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The bytes go through uint8_t first, because a signed char of 0x80 or more would spread its sign
// over the higher bits. The top byte is widened to unsigned before its shift, as it could overflow
// an int. The bytes 44 AC 00 00 give 44100. The caller makes sure that four bytes exist at this
// offset.
uint32_t Le32(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
           static_cast<uint8_t>(b[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

uint16_t Le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1])
                                                                   << 8);
}

// PNG stores its numbers high byte first, the reverse of WAV: 00 00 02 00 is 512.
uint32_t Be32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
           static_cast<uint8_t>(b[at + 1]) << 16 | static_cast<uint8_t>(b[at + 2]) << 8 |
           static_cast<uint8_t>(b[at + 3]);
}

struct Wav {
    std::string error;  // empty when the header is valid
    int channels = 0;
    int rate = 0;
    std::vector<int16_t> samples;
    // samples holds the channels interleaved, so the count is divided by the channels as well as
    // the rate: 88200 samples in stereo at 44100 last one second. An unread file, with zero
    // channels, gives 0 instead of dividing by zero.
    double Seconds() const {
        return channels > 0 && rate > 0 ? double(samples.size()) / channels / rate : 0;
    }
};

// Reads a PCM WAV file, walking its chunks, and says what is wrong with it if anything.
Wav ReadWav(const std::string& path) {
    Wav w;
    const std::string b = ReadFile(path);
    // The comma form stores the message and then returns w. The smallest plain PCM file has 44
    // bytes before its samples: 12 for RIFF/WAVE, 24 for the format chunk and 8 for the data
    // chunk's header.
    if (b.size() < 44) return w.error = "missing or too short", w;
    if (b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
        return w.error = "not RIFF/WAVE", w;
    // The stored size leaves out the first eight bytes, so a file of 1044 bytes must say 1036.
    if (Le32(b, 4) + 8 != b.size()) return w.error = "RIFF size does not match the file", w;
    bool haveFmt = false;
    // Chunks start after the 12-byte RIFF header. The condition makes sure that a chunk's id and
    // size can be read before its length is trusted.
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string id = b.substr(at, 4);
        const uint32_t size = Le32(b, at + 4);
        if (at + 8 + size > b.size()) return w.error = "chunk " + id + " runs past the end", w;
        if (id == "fmt ") {
            // Offsets count from the chunk's id, so its body begins at +8: format tag at +8,
            // channels at +10, rate at +12, block align at +20 and bits per sample at +22.
            if (Le16(b, at + 8) != 1) return w.error = "not PCM", w;
            w.channels = Le16(b, at + 10);
            w.rate = static_cast<int>(Le32(b, at + 12));
            if (Le16(b, at + 22) != 16) return w.error = "not 16-bit", w;
            // A block is one 16-bit sample for each channel, so mono needs 2 bytes and stereo 4.
            if (Le16(b, at + 20) != w.channels * 2) return w.error = "bad block align", w;
            haveFmt = true;
        } else if (id == "data") {
            if (!haveFmt) return w.error = "data before fmt", w;
            // An odd last byte is dropped by the division. Reading ends with the first data chunk,
            // so chunks behind it are not looked at.
            w.samples.resize(size / 2);
            for (size_t i = 0; i < w.samples.size(); ++i)
                w.samples[i] = static_cast<int16_t>(Le16(b, at + 8 + i * 2));
            return w;
        }
        // RIFF pads chunks to an even length without counting the pad byte: a chunk of size 5
        // moves the position by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return w.error = "no data chunk", w;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    // The false argument turns off exceptions: a missing or malformed file gives a discarded
    // value, which callers test with is_discarded.
    return nlohmann::json::parse(in, nullptr, false);
}

// Fails with a clear line when the generated folder is missing (the tool target did not run).
void RequireGenerated(const std::string& index, const char* target) {
    ASSERT_TRUE(fs::exists(index)) << index << " is missing: build the '" << target
                                   << "' target (it is part of the default build)";
}

struct SpriteInfo {
    std::string group;
    int width = 0;
    int height = 0;
    long opaque = 0;
};

// An unreadable index gives an empty map. Missing fields become empty or zero, so they show up as
// failed size or group checks, and a repeated name keeps its last entry.
std::map<std::string, SpriteInfo> ReadSprites(const std::string& path) {
    std::map<std::string, SpriteInfo> out;
    const auto j = ReadJson(path);
    if (j.is_discarded()) return out;
    for (const auto& s : j.value("sprites", nlohmann::json::array())) {
        out[s.value("name", "")] = {s.value("group", ""), s.value("width", 0), s.value("height", 0),
                                    s.value("opaquePixels", 0L)};
    }
    return out;
}

// The PNG's own width and height, from its IHDR chunk; 0 x 0 when it is not a PNG.
std::pair<uint32_t, uint32_t> PngSize(const std::string& path) {
    const std::string b = ReadFile(path);
    // The 24 bytes cover the 8-byte signature, the chunk's length and type, and the two sizes at
    // 16 and 20. The signature's first byte is not a letter, so the comparison starts at index 1.
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0 || b.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    return {Be32(b, 16), Be32(b, 20)};
}

int RunTool(const std::string& command) {
    return std::system(command.c_str());
}

}  // namespace

TEST(GeneratedSounds, EverySoundNameHasAValidAudibleWav) {
    RequireGenerated(kSound + "/sounds.json", "game_sounds");
    for (const auto& name : kSoundNames) {
        SCOPED_TRACE(name);
        const Wav w = ReadWav(kSound + "/" + name + ".wav");
        // An invalid file ends the test here, as its rate and samples would mean nothing.
        ASSERT_EQ(w.error, "");
        EXPECT_EQ(w.rate, 44100);
        EXPECT_TRUE(w.channels == 1 || w.channels == 2);
        EXPECT_GT(w.Seconds(), 0.0);
        int16_t peak = 0;
        for (int16_t s : w.samples)
            peak = std::max<int16_t>(peak, static_cast<int16_t>(std::abs(s)));
        // Full scale is 32767, so the loudest sample must reach about a quarter of it.
        EXPECT_GT(peak, 8000) << "too quiet to hear";
        const bool music = name == "BG_MUSIC" || name == "Battle_BGM";
        if (music) {
            EXPECT_GE(w.Seconds(), 14.0);
            EXPECT_LE(w.Seconds(), 26.0);
        } else {
            EXPECT_LE(w.Seconds(), 4.0) << "an effect should be short";
        }
    }
}

TEST(GeneratedSounds, EffectsAreDistinct) {
    RequireGenerated(kSound + "/sounds.json", "game_sounds");
    std::set<std::string> seen;
    for (const auto& name : kSoundNames) {
        // Whole files are compared byte for byte; insert reports false when the same content is
        // already in the set.
        EXPECT_TRUE(seen.insert(ReadFile(kSound + "/" + name + ".wav")).second)
            << name << " is a copy of another sound";
    }
}

TEST(GeneratedSounds, MusicLoopsJoinWithoutAJump) {
    RequireGenerated(kSound + "/sounds.json", "game_sounds");
    for (const char* name : {"BG_MUSIC", "Battle_BGM"}) {
        SCOPED_TRACE(name);
        const Wav w = ReadWav(kSound + "/" + std::string(name) + ".wav");
        ASSERT_EQ(w.error, "");
        ASSERT_GT(w.samples.size(), 1000u);
        // The wrap from the last sample to the first must look like any other step.
        double sum = 0;
        int largest = 0;
        for (size_t i = 1; i < w.samples.size(); ++i) {
            const int d = std::abs(w.samples[i] - w.samples[i - 1]);
            sum += d;
            largest = std::max(largest, d);
        }
        const int seam = std::abs(w.samples.front() - w.samples.back());
        EXPECT_LE(seam, largest) << "the loop point is the sharpest edge in the track";
        // The seam may be at most eight average steps plus 200: with an average step of 100 the
        // limit is 1000. The constant keeps the limit from shrinking to almost nothing in a quiet
        // track.
        EXPECT_LT(seam, 8 * sum / (w.samples.size() - 1) + 200);
    }
}

TEST(GeneratedSounds, IndexListsEveryNameWithItsFileAndDuration) {
    RequireGenerated(kSound + "/sounds.json", "game_sounds");
    const auto j = ReadJson(kSound + "/sounds.json");
    ASSERT_FALSE(j.is_discarded());
    std::map<std::string, nlohmann::json> byName;
    for (const auto& s : j.value("sounds", nlohmann::json::array()))
        byName[s.value("name", "")] = s;
    // Repeated names collapse in the map, so the size check together with the lookups below shows
    // that the index holds exactly the expected names.
    EXPECT_EQ(byName.size(), kSoundNames.size());
    for (size_t i = 0; i < kSoundNames.size(); ++i) {
        const auto& name = kSoundNames[i];
        SCOPED_TRACE(name);
        // Must come before byName[name], which would add an empty entry for a missing name.
        ASSERT_EQ(byName.count(name), 1u);
        const auto& s = byName[name];
        EXPECT_EQ(s.value("value", 0), static_cast<int>(i) + 1);
        EXPECT_EQ(s.value("file", ""), name + ".wav");
        const Wav w = ReadWav(kSound + "/" + s.value("file", ""));
        // The duration in the index must match the one computed from the samples to within a
        // millisecond.
        EXPECT_NEAR(s.value("duration", 0.0), w.Seconds(), 1e-3);
        EXPECT_EQ(s.value("loop", false), name == "BG_MUSIC" || name == "Battle_BGM");
    }
}

TEST(GeneratedArt, IndexCoversEveryPictureAndInterfacePieceWithMatchingPngs) {
    RequireGenerated(kArt + "/sprites.json", "game_art");
    const auto sprites = ReadSprites(kArt + "/sprites.json");
    std::vector<std::string> wanted;
    std::ifstream pictures(kSource + "/assets/catalog/pictures.txt");
    for (std::string line; std::getline(pictures, line);) {
        // getline keeps the carriage return of a file with Windows line endings, and the name
        // would then match no sprite.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] != '#') wanted.push_back(line);
    }
    const auto ui = ReadJson(kSource + "/assets/art/ui.json");
    ASSERT_FALSE(ui.is_discarded());
    for (const auto& p : ui.value("pieces", nlohmann::json::array()))
        wanted.push_back(p.value("name", ""));
    for (const auto& a : kAnimals) wanted.push_back("animal_" + a);
    // The animals alone make the two counts equal, so a greater count proves that the catalogue or
    // the interface list added something.
    ASSERT_GT(wanted.size(), kAnimals.size());

    for (const auto& name : wanted) {
        SCOPED_TRACE(name);
        auto it = sprites.find(name);
        ASSERT_NE(it, sprites.end()) << "not in sprites.json";
        EXPECT_GT(it->second.width, 0);
        EXPECT_GT(it->second.height, 0);
        EXPECT_GT(it->second.opaque, 0) << "the sprite is blank";
        const auto [w, h] = PngSize(kArt + "/" + name + ".png");
        // A file that is missing or not a PNG reports 0 x 0 and fails here against the positive
        // size in the index.
        EXPECT_EQ(static_cast<int>(w), it->second.width);
        EXPECT_EQ(static_cast<int>(h), it->second.height);
    }
}

TEST(GeneratedArt, PicturesAreDrawnNotPlaceholders) {
    RequireGenerated(kArt + "/sprites.json", "game_art");
    const auto sprites = ReadSprites(kArt + "/sprites.json");
    // Every listed creature resolves to its animals: none falls back to a single-animal or
    // placeholder picture.
    std::ifstream pictures(kSource + "/assets/catalog/pictures.txt");
    int creatures = 0;
    for (std::string line; std::getline(pictures, line);) {
        // rfind with position 0 tests the prefix alone. The animals are left to the second loop,
        // which expects another group.
        if (line.rfind("animal_", 0) == 0 || line.empty() || line[0] == '#') continue;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        SCOPED_TRACE(line);
        ASSERT_EQ(sprites.count(line), 1u);
        EXPECT_EQ(sprites.at(line).group, "creature");
        ++creatures;
    }
    // Without this, a missing or empty catalogue would skip the loop and pass.
    EXPECT_GT(creatures, 0);
    for (const auto& a : kAnimals) {
        SCOPED_TRACE(a);
        const auto& s = sprites.at("animal_" + a);
        // Half the square is the bar, so a 512 by 512 sprite needs more than 131072 opaque pixels.
        EXPECT_EQ(s.group, "animal");
        // The backdrop disc alone covers about two thirds of the square.
        EXPECT_GT(s.opaque, static_cast<long>(s.width) * s.height / 2);
    }
}

class ArtgenFixture : public ::testing::Test {
protected:
    const std::string tool = kBuild + "/tools/artgen/artgen";
    // One folder per test: CTest runs the tests of this fixture at the same time.
    const std::string out = kBuild + "/test_tmp/artgen_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name();

    // Clearing the folder keeps output of an earlier run from satisfying a check. The tool has to
    // create the folder itself. When the assertion fails here, GoogleTest does not run the test
    // body.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(tool)) << tool << " is missing: build the 'artgen' target";
        fs::remove_all(out);
    }
};

TEST_F(ArtgenFixture, ResolvesNamesFromTokensOrCatalogueAndSkipsUnsafeNames) {
    // Single quotes keep paths with spaces whole in the shell; a path that itself contains a
    // single quote would break the command.
    const std::string cmd = "'" + tool + "' --art '" + kSource + "/assets/art' --catalog '" +
                            CHIMERA_TEST_DIR + "/tools/fixture/catalog' --out '" + out +
                            "' 2>/dev/null >/dev/null";
    ASSERT_EQ(RunTool(cmd), 0);
    const auto sprites = ReadSprites(out + "/sprites.json");
    ASSERT_FALSE(sprites.empty());
    // Animals from the name's own tokens.
    EXPECT_EQ(sprites.at("mix2_0012_DOG_CAT").group, "creature");
    EXPECT_EQ(sprites.at("mix3_1002_SHARK_DOLPHIN_PENGUIN").group, "creature");
    // No animal tokens: found through the Index column of mix2.csv.
    EXPECT_EQ(sprites.at("mix2_0017").group, "creature");
    // Nothing to resolve: still a picture, so the game never lacks one.
    ASSERT_EQ(sprites.count("mystery_picture"), 1u);
    EXPECT_GT(sprites.at("mystery_picture").opaque, 0);
    // A name that is a path never becomes a file outside the output folder.
    EXPECT_FALSE(fs::exists(out + "/../escape.png"));
    for (const auto& [name, s] : sprites) EXPECT_EQ(name.find('/'), std::string::npos);
    // Output is the same run to run.
    const std::string first = ReadFile(out + "/mix2_0012_DOG_CAT.png");
    // The second run writes into the same folder, so this also covers running over existing
    // output.
    ASSERT_EQ(RunTool(cmd), 0);
    EXPECT_EQ(ReadFile(out + "/mix2_0012_DOG_CAT.png"), first);
}

TEST_F(ArtgenFixture, MissingManifestsFailTheBuildStep) {
    // SetUp has removed the output folder, so the art folder named inside it cannot exist.
    const std::string cmd =
        "'" + tool + "' --art '" + out + "/nowhere' --out '" + out + "' 2>/dev/null";
    EXPECT_NE(RunTool(cmd), 0);
}
