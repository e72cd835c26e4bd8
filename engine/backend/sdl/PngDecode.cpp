#include "engine/backend/sdl/PngDecode.h"

#if defined(CHIMERA_HAVE_SPNG)
#include <spng.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#else
#include <SDL_image.h>
#endif

namespace engine {

#if defined(CHIMERA_HAVE_SPNG)

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
struct ContextFreer {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

}  // namespace

SurfacePtr DecodePng(const char* path, std::string& error) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<spng_ctx, ContextFreer> ctx(spng_ctx_new(0));
    if (!ctx) {
        error = "no memory for the decoder";
        return nullptr;
    }
    // Sizes a broken or hostile file claims are checked before anything is made for them.
    spng_set_image_limits(ctx.get(), kMaxPngSide, kMaxPngSide);
    spng_set_chunk_limits(ctx.get(), size_t(16) << 20, size_t(64) << 20);
    int rc = spng_set_png_file(ctx.get(), file.get());
    spng_ihdr ihdr{};
    if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
    size_t bytes = 0;
    if (rc == 0) rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &bytes);
    if (rc != 0) {
        error = std::string("is not a PNG it can read: ") + spng_strerror(rc);
        return nullptr;
    }
    // RGBA32 is R, G, B, A in memory on any byte order: the layout libspng writes.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, int(ihdr.width), int(ihdr.height), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    if (!surface || size_t(surface->pitch) * size_t(surface->h) != bytes) {
        error = surface ? "has rows of an unexpected size" : std::string(SDL_GetError());
        return nullptr;
    }
    rc = spng_decode_image(ctx.get(), surface->pixels, bytes, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (rc != 0) {
        error = std::string("cannot be decoded: ") + spng_strerror(rc);
        return nullptr;
    }
    return surface;
}

bool DecodePngArgb(const char* path, PixelsFor into, void* context, std::string& error) {
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path, "rb"));
    if (!file) {
        error = std::string("cannot be opened: ") + std::strerror(errno);
        return false;
    }
    std::unique_ptr<spng_ctx, ContextFreer> ctx(spng_ctx_new(0));
    if (!ctx) {
        error = "no memory for the decoder";
        return false;
    }
    spng_set_image_limits(ctx.get(), kMaxPngSide, kMaxPngSide);
    spng_set_chunk_limits(ctx.get(), size_t(16) << 20, size_t(64) << 20);
    int rc = spng_set_png_file(ctx.get(), file.get());
    spng_ihdr ihdr{};
    if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
    // An opaque 8-bit RGB picture (a background) is read as it is stored and widened here,
    // which costs less than the decoder's own conversion to RGBA.
    spng_trns trns{};
    const bool rgb = rc == 0 && ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR &&
                     ihdr.bit_depth == 8 && spng_get_trns(ctx.get(), &trns) != 0;
    if (rc == 0)
        rc = spng_decode_image(ctx.get(), nullptr, 0, rgb ? SPNG_FMT_RGB8 : SPNG_FMT_RGBA8,
                               SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    if (rc != 0) {
        error = std::string("is not a PNG it can read: ") + spng_strerror(rc);
        return false;
    }
    const int w = int(ihdr.width), h = int(ihdr.height);
    int pitch = 0;
    auto* pixels = static_cast<uint8_t*>(into(context, w, h, pitch));
    if (!pixels || pitch < w * 4) {
        error = "has no room to be decoded into";
        return false;
    }
    // Row by row into place (an interlaced picture's passes fill the rows in turns).
    spng_row_info row{};
    do {
        rc = spng_get_row_info(ctx.get(), &row);
        if (rc != 0) break;
        rc = spng_decode_row(ctx.get(), pixels + size_t(row.row_num) * size_t(pitch),
                             size_t(w) * (rgb ? 3 : 4));
    } while (rc == 0);
    if (rc != SPNG_EOI) {
        error = std::string("cannot be decoded: ") + spng_strerror(rc);
        return false;
    }
    // R, G, B(, A) bytes to ARGB8888 words: the reordering SDL_ConvertPixels makes.
    for (int y = 0; y < h; ++y) {
        uint8_t* p = pixels + size_t(y) * size_t(pitch);
        auto* out = reinterpret_cast<uint32_t*>(p);
        if (rgb) {
            // Widened from the row's end, so no pixel is overwritten before it is read.
            for (int x = w - 1; x >= 0; --x) {
                const uint8_t* q = p + size_t(x) * 3;
                out[x] = 0xFF000000u | uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2];
            }
            continue;
        }
        for (int x = 0; x < w; ++x, p += 4)
            out[x] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
    return true;
}

const char* PngDecoderName() {
    return "libspng";
}

#else

SurfacePtr DecodePng(const char* path, std::string& error) {
    SurfacePtr surface(IMG_Load(path));
    if (!surface) {
        error = IMG_GetError();
        return nullptr;
    }
    if (surface->w > kMaxPngSide || surface->h > kMaxPngSide) {
        error = "is larger than the largest picture drawn";
        return nullptr;
    }
    return surface;
}

bool DecodePngArgb(const char*, PixelsFor, void*, std::string& error) {
    error = "decoding in place needs libspng";
    return false;
}

const char* PngDecoderName() {
    return "SDL_image";
}

#endif

}  // namespace engine
