#include "engine/backend/sdl/PngEncode.h"

#include <SDL_image.h>

namespace engine {

namespace {

// An SDL stream that appends whatever is written to a string and can seek within it.
struct StringSink {
    std::string* out;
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

size_t SinkWrite(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* s = static_cast<StringSink*>(rw->hidden.unknown.data1);
    const size_t bytes = size * count;
    if (s->at + bytes > s->out->size()) s->out->resize(s->at + bytes);
    s->out->replace(s->at, bytes, static_cast<const char*>(data), bytes);
    s->at += bytes;
    return count;
}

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

}  // namespace engine
