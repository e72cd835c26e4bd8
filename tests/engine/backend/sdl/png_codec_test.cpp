// The desktop's PNG decoder and encoder: the pixels of every picture the game ships come out as
// SDL_image gives them, broken files are refused with a reason, and what the encoder writes
// reads back to the same pixels.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "SdlTestSupport.h"
#include "engine/backend/sdl/PngDecode.h"
#include "engine/backend/sdl/PngEncode.h"

using namespace engine;
using namespace engine::testing;
namespace fs = std::filesystem;

namespace {

SurfacePtr Argb(SurfacePtr s) {
    if (!s) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

// The first pixel where two ARGB8888 surfaces differ, as "x,y: a != b"; empty when they agree.
std::string FirstDifference(const SDL_Surface* a, const SDL_Surface* b) {
    if (a->w != b->w || a->h != b->h)
        return "size " + std::to_string(a->w) + "x" + std::to_string(a->h) +
               " != " + std::to_string(b->w) + "x" + std::to_string(b->h);
    for (int y = 0; y < a->h; ++y) {
        const auto* ra =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            if (ra[x] != rb[x]) {
                char text[96];
                std::snprintf(text, sizeof text, "%d,%d: %08X != %08X", x, y, ra[x], rb[x]);
                return text;
            }
    }
    return "";
}

// The picture decoded in place into ARGB8888 rows of a pitch wider than the picture, as a
// texture's may be, as a surface to compare; null when it cannot be decoded.
SurfacePtr DecodedInPlace(const fs::path& file, std::string& error) {
    struct Into {
        std::vector<Uint32> pixels;
        int width = 0, height = 0;
    } into;
    const int pad = 3;  // pixels of padding after each row
    const bool ok = DecodePngArgb(
        file.string().c_str(),
        [](void* context, int w, int h, int& pitch) -> void* {
            auto& to = *static_cast<Into*>(context);
            to.width = w;
            to.height = h;
            pitch = (w + 3) * 4;
            to.pixels.assign(size_t(w + 3) * size_t(h), 0xDEADBEEFu);
            return to.pixels.data();
        },
        &into, error);
    std::vector<Uint32>& pixels = into.pixels;
    const int width = into.width, height = into.height;
    if (!ok) return nullptr;
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch,
                    pixels.data() + size_t(y) * size_t(width + pad), size_t(width) * 4);
    return s;
}

std::vector<fs::path> PicturesUnder(const fs::path& dir) {
    std::vector<fs::path> found;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return found;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == ".png") found.push_back(e.path());
    return found;
}

// Colour and alpha vary everywhere, so a swapped channel, a shifted row or a lost alpha shows.
Uint32 Pattern(int x, int y) {
    Uint32 a = Uint32((x * 7 + y * 3) % 256), r = Uint32(x * 5 % 256), g = Uint32(y * 9 % 256),
           b = Uint32((x ^ y) & 0xFF);
    return a << 24 | r << 16 | g << 8 | b;
}

SurfacePtr PatternSurface(int w, int h, bool alpha) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                alpha ? Pattern(x, y) : (Pattern(x, y) | 0xFF000000u);
    return s;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// Every picture of the game, decoded by both: the same size and the same pixels, alpha included.
TEST(PngDecode, EveryShippedPictureMatchesSdlImage) {
#if !defined(CHIMERA_HAVE_SPNG)
    GTEST_SKIP() << "this build decodes with SDL_image alone";
#endif
    std::vector<fs::path> pictures = PicturesUnder(fs::path(CHIMERA_BINARY_DIR) / "generated");
    for (const fs::path& p : PicturesUnder(fs::path(CHIMERA_TEST_DIR) / ".." / "assets"))
        pictures.push_back(p);
    ASSERT_GT(pictures.size(), 100u) << "the build draws the game's pictures into generated/";
    for (const fs::path& p : pictures) {
        std::string error;
        SurfacePtr ours = Argb(DecodePng(p.string().c_str(), error));
        ASSERT_TRUE(ours) << p << ": " << error;
        SurfacePtr theirs = Argb(SurfacePtr(IMG_Load(p.string().c_str())));
        ASSERT_TRUE(theirs) << p << ": " << IMG_GetError();
        EXPECT_EQ(FirstDifference(ours.get(), theirs.get()), "") << p;
        SurfacePtr inPlace = DecodedInPlace(p, error);
        ASSERT_TRUE(inPlace) << p << ": " << error;
        EXPECT_EQ(FirstDifference(inPlace.get(), theirs.get()), "") << p << ", in place";
    }
}

// The kinds of PNG SDL_image writes (and others do): with and without alpha, a palette of colours
// with one transparent entry, greys; each decodes as SDL_image decodes it.
TEST(PngDecode, EachKindOfFileMatchesSdlImage) {
    const fs::path dir = TestFolder("png_kinds");
    struct Case {
        const char* name;
        Uint32 format;
        bool colourKey;
    };
    const Case cases[] = {
        {"rgba", SDL_PIXELFORMAT_ARGB8888, false},
        {"rgb", SDL_PIXELFORMAT_RGB24, false},
        {"palette", SDL_PIXELFORMAT_INDEX8, false},
        {"palette-key", SDL_PIXELFORMAT_INDEX8, true},
    };
    for (const Case& c : cases) {
        SurfacePtr s(
            SDL_CreateRGBSurfaceWithFormat(0, 37, 23, SDL_BITSPERPIXEL(c.format), c.format));
        ASSERT_TRUE(s) << c.name;
        if (SDL_ISPIXELFORMAT_INDEXED(c.format)) {
            SDL_Color colours[256];
            for (int i = 0; i < 256; ++i)
                colours[i] = {Uint8(i), Uint8(255 - i), Uint8(i * 3), 255};
            SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
            for (int y = 0; y < s->h; ++y)
                for (int x = 0; x < s->w; ++x)
                    static_cast<Uint8*>(s->pixels)[y * s->pitch + x] = Uint8(x * 7 + y);
            if (c.colourKey) SDL_SetColorKey(s.get(), SDL_TRUE, 7);
        } else {
            SurfacePtr pattern = PatternSurface(37, 23, true);
            SDL_BlitSurface(pattern.get(), nullptr, s.get(), nullptr);
            if (c.format == SDL_PIXELFORMAT_ARGB8888)
                std::memcpy(s->pixels, pattern->pixels, size_t(s->pitch) * size_t(s->h));
        }
        const fs::path file = dir / (std::string(c.name) + ".png");
        ASSERT_EQ(IMG_SavePNG(s.get(), file.string().c_str()), 0) << IMG_GetError();
        std::string error;
        SurfacePtr ours = Argb(DecodePng(file.string().c_str(), error));
        ASSERT_TRUE(ours) << c.name << ": " << error;
        SurfacePtr theirs = Argb(SurfacePtr(IMG_Load(file.string().c_str())));
        ASSERT_TRUE(theirs) << c.name;
        EXPECT_EQ(FirstDifference(ours.get(), theirs.get()), "") << c.name;
#if defined(CHIMERA_HAVE_SPNG)
        SurfacePtr inPlace = DecodedInPlace(file, error);
        ASSERT_TRUE(inPlace) << c.name << ": " << error;
        EXPECT_EQ(FirstDifference(inPlace.get(), theirs.get()), "") << c.name << ", in place";
#endif
    }
}

// What cannot be a picture gives no surface and says why; nothing crashes.
TEST(PngDecode, BrokenFilesAreRefusedWithAReason) {
    const fs::path dir = TestFolder("png_broken");
    SurfacePtr s = PatternSurface(64, 48, true);
    std::string png, error;
    ASSERT_TRUE(EncodePng(s.get(), png, error)) << error;
    // A valid header claiming 100000 x 100000 pixels (the chunk's checksum made to fit).
    std::string huge = png.substr(0, 33);
    for (int at : {16, 20}) {
        huge[at] = char(0x00);
        huge[at + 1] = char(0x01);
        huge[at + 2] = char(0x86);
        huge[at + 3] = char(0xA0);
    }
    Uint32 crc = 0xFFFFFFFFu;
    for (int i = 12; i < 29; ++i) {
        crc ^= Uint8(huge[i]);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    for (int k = 0; k < 4; ++k) huge[29 + k] = char(crc >> (24 - 8 * k));
    huge += png.substr(33);
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not-png", "this is a text file, not a picture\n"},
        {"truncated", png.substr(0, png.size() / 2)},
        {"header-only", png.substr(0, 40)},
        {"huge", huge},
    };
    for (const Case& c : cases) {
        const fs::path file = dir / (std::string(c.name) + ".png");
        WriteBytes(file, c.bytes);
        error.clear();
        EXPECT_EQ(DecodePng(file.string().c_str(), error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        error.clear();
        EXPECT_EQ(DecodedInPlace(file, error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    error.clear();
    EXPECT_EQ(DecodePng((dir / "missing.png").string().c_str(), error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The encoder's files are PNGs that both decoders read back to the pixels given: RGBA kept with
// its alpha, an opaque picture written without.
TEST(PngEncode, WhatItWritesReadsBackToTheSamePixels) {
    const fs::path dir = TestFolder("png_encode");
    for (bool alpha : {true, false}) {
        SurfacePtr source = PatternSurface(53, 31, alpha);
        SurfacePtr rgb;
        if (!alpha) {
            // An opaque frame, as screenshots are: no alpha channel at all.
            rgb.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGB888, 0));
            ASSERT_TRUE(rgb);
        }
        std::string png, error;
        ASSERT_TRUE(EncodePng(alpha ? source.get() : rgb.get(), png, error)) << error;
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        // The header's colour type: 6 is RGBA, 2 is RGB.
        EXPECT_EQ(int(Uint8(png[25])), alpha ? 6 : 2);
        const fs::path file = dir / (alpha ? "rgba.png" : "rgb.png");
        WriteBytes(file, png);
        ASSERT_EQ(ReadBytes(file), png);
        SurfacePtr viaSdl = Argb(SurfacePtr(IMG_Load(file.string().c_str())));
        ASSERT_TRUE(viaSdl) << IMG_GetError();
        EXPECT_EQ(FirstDifference(viaSdl.get(), source.get()), "") << (alpha ? "rgba" : "rgb");
        SurfacePtr viaOurs = Argb(DecodePng(file.string().c_str(), error));
        ASSERT_TRUE(viaOurs) << error;
        EXPECT_EQ(FirstDifference(viaOurs.get(), source.get()), "") << (alpha ? "rgba" : "rgb");
    }
    std::string png, error;
    EXPECT_FALSE(EncodePng(nullptr, png, error));
    EXPECT_FALSE(error.empty());
}
