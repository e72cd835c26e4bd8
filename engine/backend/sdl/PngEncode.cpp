/*
 * Turns a surface into PNG bytes held in a string, through one of two versions of EncodePng picked
 * by CHIMERA_HAVE_SPNG. The libspng version converts the surface to RGB or RGBA, packs its rows
 * and copies out the buffer the encoder made. The SDL_image version hands the library a stream
 * whose callbacks write straight into the caller's string. Both clear the two strings first and
 * leave `out` empty when they return false.
 */
#include "engine/backend/sdl/PngEncode.h"

#if defined(CHIMERA_HAVE_SPNG)
#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/backend/sdl/SdlHandles.h"
#else
#include <SDL_image.h>
#endif

namespace engine {

#if defined(CHIMERA_HAVE_SPNG)

namespace {

struct ContextFreer {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

}  // namespace

bool EncodePng(SDL_Surface* surface, std::string& out, std::string& error) {
    out.clear();
    error.clear();
    if (!surface) {
        error = "no picture to encode";
        return false;
    }
    // A picture with alpha keeps it; one without is written as RGB, as SDL_image writes it.
    const bool alpha =
        surface->format->Amask != 0 || SDL_ISPIXELFORMAT_INDEXED(surface->format->format);
    // Indexed surfaces have no alpha mask, though their palette entries can carry alpha, so they
    // count as having it and become RGBA.
    const int channels = alpha ? 4 : 3;
    SurfacePtr rows(SDL_ConvertSurfaceFormat(
        surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
    if (!rows) {
        error = SDL_GetError();
        return false;
    }
    // libspng takes the rows packed; an RGB24 surface pads each to four bytes.
    const size_t rowBytes = size_t(rows->w) * size_t(channels);
    // A picture 3 pixels wide without alpha has 9 bytes a row but a pitch of 12: row 2 is read
    // from byte 24 and packed at byte 18.
    std::string packed(rowBytes * size_t(rows->h), '\0');
    for (int y = 0; y < rows->h; ++y)
        std::memcpy(packed.data() + size_t(y) * rowBytes,
                    static_cast<const char*>(rows->pixels) + size_t(y) * size_t(rows->pitch),
                    rowBytes);
    std::unique_ptr<spng_ctx, ContextFreer> ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) {
        error = "no memory for the encoder";
        return false;
    }
    spng_ihdr ihdr{};
    ihdr.width = uint32_t(rows->w);
    ihdr.height = uint32_t(rows->h);
    ihdr.bit_depth = 8;
    ihdr.color_type = alpha ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    // The first step to fail leaves its code in rc and the later ones are skipped, so the message
    // below names the real cause.
    int rc = spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    if (rc == 0) rc = spng_set_ihdr(ctx.get(), &ihdr);
    if (rc == 0)
        rc = spng_encode_image(ctx.get(), packed.data(), packed.size(), SPNG_FMT_PNG,
                               SPNG_ENCODE_FINALIZE);
    size_t length = 0;
    void* png = rc == 0 ? spng_get_png_buffer(ctx.get(), &length, &rc) : nullptr;
    if (!png) {
        error = std::string("the encoder failed: ") + spng_strerror(rc);
        return false;
    }
    // The buffer now belongs to us, not to the context, so it is copied and then freed by hand.
    out.assign(static_cast<const char*>(png), length);
    std::free(png);
    if (out.empty()) {
        error = "the encoder wrote nothing";
        return false;
    }
    return true;
}

#else

namespace {

// An SDL stream that appends whatever is written to a string and can seek within it.
struct StringSink {
    std::string* out;
    // The next write goes here; a seek may leave it past the string's end.
    size_t at = 0;
};

Sint64 SinkSize(SDL_RWops* rw) {
    return Sint64(static_cast<StringSink*>(rw->hidden.unknown.data1)->out->size());
}

Sint64 SinkSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto* s = static_cast<StringSink*>(rw->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? Sint64(s->at)
                                          : Sint64(s->out->size());
    const Sint64 to = base + offset;
    if (to < 0) return SDL_SetError("seek before the start of the PNG");
    s->at = size_t(to);
    return to;
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) {
    SDL_SetError("the PNG being written cannot be read");
    return 0;
}

// Overwrites what lies at the position and grows the string only for the part beyond its end: with
// 10 bytes held and the position at 8, writing 4 makes it 12 long. A gap left by a seek past the
// end is filled with zeros.
size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<StringSink*>(rw->hidden.unknown.data1);
    const size_t bytes = size * count;
    if (s->at + bytes > s->out->size()) s->out->resize(s->at + bytes);
    s->out->replace(s->at, bytes, static_cast<const char*>(data), bytes);
    s->at += bytes;
    return count;
}

// Frees only the stream: the sink is a local of EncodePng and the string is the caller's.
int SinkClose(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
}

}  // namespace

bool EncodePng(SDL_Surface* surface, std::string& out, std::string& error) {
    out.clear();
    error.clear();
    if (!surface) {
        error = "no picture to encode";
        return false;
    }
    StringSink sink{&out};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = SinkSize;
    rw->seek = SinkSeek;
    rw->read = SinkRead;
    rw->write = SinkWrite;
    rw->close = SinkClose;
    // freedst = 1: the stream is closed (and freed) whatever the outcome.
    if (IMG_SavePNG_RW(surface, rw, 1) != 0) {
        error = IMG_GetError();
        out.clear();
        return false;
    }
    if (out.empty()) {
        error = "the encoder wrote nothing";
        return false;
    }
    return true;
}

#endif

}  // namespace engine
