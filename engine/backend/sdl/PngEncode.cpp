#include "engine/backend/sdl/PngEncode.h"

#include <SDL_image.h>

namespace engine {

namespace {

size_t AppendToString(SDL_RWops* rw, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    out->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 NoSeek(SDL_RWops* rw, Sint64 offset, int whence) {
    // The encoder only asks where it is.
    auto* out = static_cast<std::string*>(rw->hidden.unknown.data1);
    if (offset == 0 && whence == RW_SEEK_CUR) return Sint64(out->size());
    return SDL_SetError("seeking is not supported");
}

Sint64 StringSize(SDL_RWops* rw) {
    return Sint64(static_cast<std::string*>(rw->hidden.unknown.data1)->size());
}

int CloseNothing(SDL_RWops*) {
    return 0;
}

}  // namespace

bool EncodePng(SDL_Surface* surface, std::string& out, std::string& error) {
    out.clear();
    if (!surface) {
        error = "no picture to encode";
        return false;
    }
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->write = AppendToString;
    rw->seek = NoSeek;
    rw->size = StringSize;
    rw->read = nullptr;
    rw->close = CloseNothing;
    const int result = IMG_SavePNG_RW(surface, rw, 0);
    SDL_FreeRW(rw);
    if (result != 0) {
        out.clear();
        error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
