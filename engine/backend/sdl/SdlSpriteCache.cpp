/*
 * Turns picture names into SDL textures and keeps them in least-recently-used caches: one for
 * pictures at their own size, one for copies at settled sizes and one for copies at sizes still
 * changing. A request for a copy goes through Entry, which looks in both copy caches, then tries a
 * shipped copy, then scales the picture Load gives it. Load, a finished prefetch of a picture and
 * a batch decode end in Finish, which stores the picture with its cost. path_ and decodeError_ are
 * shared scratch: a path is set before its decode, and the warnings quote both.
 */
#include "engine/backend/sdl/SdlSpriteCache.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <system_error>
#include <tuple>

#include "engine/backend/sdl/DecodeBatch.h"
#include "engine/backend/sdl/DecodePool.h"
#include "engine/backend/sdl/PngDecode.h"
#include "engine/backend/sdl/SdlBlend.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Takes ownership of the surface: one already in ARGB8888 is handed back as it is, another is
// freed once its converted copy is made. Null comes back for null, and when the conversion fails.
SurfacePtr ToArgb(SDL_Surface* s) {
    if (!s) return nullptr;
    SurfacePtr owned(s);
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
}

// Pixels that SDL_ConvertPixels turns into ARGB8888 as SDL_ConvertSurfaceFormat does: no
// palette and no colour key.
bool PlainPixels(const SDL_Surface* s) {
    return !SDL_ISPIXELFORMAT_INDEXED(s->format->format) &&
           !SDL_HasColorKey(const_cast<SDL_Surface*>(s));
}

// Whether every pixel is opaque, and the box of those that are not fully transparent.
SdlSpriteCache::Facts FactsOf(const SDL_Surface* s) {
    SdlSpriteCache::Facts f;
    f.opaque = true;
    // The box starts inside out, left at the width and right at 0, so the first visible pixel sets
    // both sides, and a fully transparent picture fails the test at the end and keeps the empty
    // box. x1 and y1 are one past the last visible pixel: columns 3 to 7 give x 3 and width 5.
    int x0 = s->w, y0 = s->h, x1 = 0, y1 = 0;
    for (int y = 0; y < s->h; ++y) {
        // Rows are stepped by the pitch in bytes, as a row may be padded past its width. Reading
        // 32-bit pixels with alpha in the top byte holds for ARGB8888, so callers convert first.
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x) {
            Uint32 a = row[x] >> 24;
            if (a != 255) f.opaque = false;
            if (a == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last + 1);
        y0 = std::min(y0, y);
        y1 = y + 1;
    }
    if (x1 > x0 && y1 > y0) f.visible = {x0, y0, x1 - x0, y1 - y0};
    return f;
}

}  // namespace

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path artDir, Log& log,
                               size_t maxScaledBytes, size_t maxSourceBytes)
    : renderer_(renderer),
      log_(log),
      path_(artDir.string()),
      sources_(maxSourceBytes, CacheBudgets::kSourceEntries),
      scaled_(maxScaledBytes, CacheBudgets::kScaledEntries),
      passing_(CacheBudgets::kPassingPictures, CacheBudgets::kPassingEntries),
      seen_(CacheBudgets::kSeenSizes, CacheBudgets::kSeenEntries) {
    // An empty folder stays empty, so names resolve against the working directory; a slash added
    // there would point them at the root.
    if (!path_.empty() && path_.back() != '/') path_.push_back('/');
    // Marks the end of the folder part, slash included. PicturePath and ShippedPath cut path_ back
    // to this length before they append, so it must not change afterwards.
    dirLength_ = path_.size();
    // Room for "drawn/<w>x<h>/" too.
    path_.reserve(dirLength_ + LruCache<std::string, Source_>::kKeyChars + 40);
    // Needs path_ and dirLength_ set, as it looks for the drawn folder under them.
    ListShipped();
#if !defined(__EMSCRIPTEN__)  // WebGL takes the pictures as they are decoded
    if (SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr)
        if (Uint32 f = SDL_GetWindowPixelFormat(window); f != SDL_PIXELFORMAT_UNKNOWN) output_ = f;
#endif
    readable_ = SdlBlend::ReadsInPlace(renderer);
}

// Accepts a format that keeps red, green and blue in the same bits as ARGB8888 and has no alpha
// mask, such as 32-bit XRGB. A swapped colour order, a 16-bit or a 24-bit format gives 0, and so
// does a format SDL cannot describe.
Uint32 SdlSpriteCache::NativeOpaqueFormat() const {
    if (output_ == SDL_PIXELFORMAT_ARGB8888) return 0;  // the ARGB8888 texture is native already
    SDL_PixelFormat* f = SDL_AllocFormat(output_);
    if (!f) return 0;
    bool same = f->BytesPerPixel == 4 && f->Amask == 0 && f->Rmask == 0x00FF0000u &&
                f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
    SDL_FreeFormat(f);
    return same ? output_ : 0;
}

SurfacePtr SdlSpriteCache::MakePlaceholder() const {
    // Magenta and black squares: impossible to mistake for art.
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    // Squares of 4 pixels: at x 5, y 0 the sum is 1 + 0, odd, so black; at x 5, y 5 it is 1 + 1,
    // even, so magenta.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            px[y * (s->pitch / 4) + x] = ((x / 4 + y / 4) % 2) ? 0xFF000000u : 0xFFFF00FFu;
    return s;
}

SdlSpriteCache::Source_& SdlSpriteCache::Load(std::string_view name) {
    // A missing picture is kept as well, with a null surface, so asking for it again is a hit here
    // and does not go back to the disk while the entry lasts.
    if (Source_* hit = sources_.Find(name)) return *hit;
    Source_ src;
    // Set ahead of both branches, because the decoders read path_ and Finish quotes it in its
    // warning.
    PicturePath(name);
    if (name.empty()) {
        // No sprite: the image is its colour alone.
        src.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        if (src.surface) SDL_FillRect(src.surface.get(), nullptr, 0xFFFFFFFFu);
    } else {
        // Decoded straight into its streaming texture where it can be: held once, even while
        // it loads.
        if (!readable_ || !DecodeIntoTexture(src))
            TakeDecoded(DecodePng(path_.c_str(), decodeError_), src);
    }
    return Finish(name, std::move(src));
}

void SdlSpriteCache::ListShipped() {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path drawn = fs::path(path_.substr(0, dirLength_)) / "drawn";
    if (path_.empty() || !fs::is_directory(drawn, ec)) return;
    for (const fs::directory_entry& size : fs::directory_iterator(drawn, ec)) {
        // A folder named for its size, "<w>x<h>".
        const std::string folder = size.path().filename().string();
        int w = 0, h = 0;
        const char* end = folder.data() + folder.size();
        // The whole folder name has to parse: "300x200" gives w 300 and h 200, while "300",
        // "300x200b" and "0x200" are passed over. from_chars stops at the first character that is
        // not part of the number, which is where the x must stand.
        auto [x, e1] = std::from_chars(folder.data(), end, w);
        if (e1 != std::errc() || x == end || *x != 'x') continue;
        auto [rest, e2] = std::from_chars(x + 1, end, h);
        if (e2 != std::errc() || rest != end || w <= 0 || h <= 0 || !size.is_directory(ec))
            continue;
        for (const fs::directory_entry& file : fs::directory_iterator(size.path(), ec))
            if (file.path().extension() == ".png" && file.is_regular_file(ec))
                shipped_.push_back({file.path().stem().string(), w, h});
    }
    // FindShipped searches by halves on the name, so copies of one name have to stand together in
    // order. Erasing a bad copy later keeps that order.
    std::sort(shipped_.begin(), shipped_.end(), [](const ShippedCopy& a, const ShippedCopy& b) {
        return std::tie(a.name, a.w, a.h) < std::tie(b.name, b.w, b.h);
    });
}

std::vector<SdlSpriteCache::ShippedCopy>::const_iterator SdlSpriteCache::FindShipped(
    std::string_view name, int w, int h) const {
    // Lands on the first copy of the name and walks its sizes from there. An unknown name lands on
    // the next greater one or on the end, and the loop does not run.
    auto it = std::lower_bound(shipped_.begin(), shipped_.end(), name,
                               [](const ShippedCopy& c, std::string_view n) { return c.name < n; });
    for (; it != shipped_.end() && it->name == name; ++it)
        if (it->w == w && it->h == h) return it;
    return shipped_.end();
}

bool SdlSpriteCache::Ships(std::string_view name, int w, int h) const {
    return FindShipped(name, w, h) != shipped_.end();
}

void SdlSpriteCache::PicturePath(std::string_view name) {
    path_.resize(dirLength_);
    path_.append(name).append(".png");
}

void SdlSpriteCache::ShippedPath(std::string_view name, int w, int h) {
    // For "tree" at 300 by 200 the path ends in drawn/300x200/tree.png. Both numbers are written
    // into the same buffer, so the width is appended before the height overwrites it.
    char digits[32];
    path_.resize(dirLength_);
    path_.append("drawn/");
    auto [wEnd, e1] = std::to_chars(digits, digits + sizeof digits, w);
    path_.append(digits, wEnd).push_back('x');
    auto [hEnd, e2] = std::to_chars(digits, digits + sizeof digits, h);
    path_.append(digits, hEnd).push_back('/');
    path_.append(name).append(".png");
}

SurfacePtr SdlSpriteCache::DecodeShipped(std::string_view name, int w, int h) {
    ShippedPath(name, w, h);
    SurfacePtr decoded = ToArgb(DecodePng(path_.c_str(), decodeError_).release());
    if (decoded && decoded->w == w && decoded->h == h) {
        ++shippedDecodes_;
        return decoded;
    }
    log_.Warning("The copy of \"" + std::string(name) + "\" shipped at " + std::to_string(w) + "x" +
                 std::to_string(h) + " (" + path_ + ") " +
                 (decoded ? "has another size" : "cannot be decoded: " + decodeError_) +
                 "; making it from the picture");
    // Not tried again: copies at this size come from the picture from now on.
    if (auto it = FindShipped(name, w, h); it != shipped_.end()) shipped_.erase(it);
    return nullptr;
}

void SdlSpriteCache::TakeDecoded(SurfacePtr decoded, Source_& src) {
    // A palette or a colour key is left to SDL_ConvertSurfaceFormat, which knows them.
    if (decoded && readable_ && !PlainPixels(decoded.get())) decoded = ToArgb(decoded.release());
    // ShareWithTexture reads the surface without taking it, so when it declines, the same pixels
    // can still be converted here and Finish makes the texture from them. Without a decode
    // src.surface ends up null, which Finish takes as a missing picture.
    if (!decoded || !readable_ || !ShareWithTexture(decoded.get(), src))
        src.surface = ToArgb(decoded.release());
}

SdlSpriteCache::Source_& SdlSpriteCache::Finish(std::string_view name, Source_ src) {
    // The surface alone tells found from missing, so a loader that fails must leave it null. It is
    // read before the placeholder is put in its place.
    bool found = src.surface != nullptr;
    if (!found) {
        if (missing_.insert(std::string(name)).second)
            log_.Warning("No picture for sprite \"" + std::string(name) + "\" (" + path_ +
                         "); drawing a placeholder");
        src.surface = MakePlaceholder();
    }
    const size_t pixels = src.surface ? size_t(src.surface->w) * size_t(src.surface->h) : 0;
    if (found && !name.empty()) {
        ++sourceDecodes_;
        if (pixels * 4 >= CacheBudgets::kLargeSource) ++largeDecodes_;
    }
    // 8 bytes a pixel when surface and texture each hold the pixels, 4 when the surface is a view
    // of the texture: 1000 by 500 counts as 4,000,000 or 2,000,000. This is worked out before a
    // texture is made below, so a texture present here means the shared kind. Without any surface
    // the entry still weighs 1.
    size_t cost = src.surface ? pixels * (src.texture ? 4 : 8) : 1;
    if (src.surface && !src.texture) {
        SDL_SetSurfaceBlendMode(src.surface.get(), SDL_BLENDMODE_BLEND);
        src.texture.reset(SDL_CreateTextureFromSurface(renderer_, src.surface.get()));
        if (src.texture) {
            SDL_SetTextureBlendMode(src.texture.get(), SDL_BLENDMODE_BLEND);
            // The placeholder is enlarged without smoothing, so its squares keep hard edges.
            SDL_SetTextureScaleMode(src.texture.get(),
                                    found ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        }
    }
    if (!found) src.surface.reset();  // marks it missing; the texture stays for drawing
    return sources_.Insert(name, std::move(src), cost);
}

bool SdlSpriteCache::DecodeIntoTexture(Source_& src) {
    struct Into {
        SDL_Renderer* renderer = nullptr;
        TexturePtr texture;
        bool locked = false;
        void* pixels = nullptr;
        int pitch = 0, w = 0, h = 0;
    } into;
    // The callback captures nothing and gets all it needs through this struct: it makes and locks
    // a texture of the size the decoder reports and returns its pixels, or null when it cannot.
    into.renderer = renderer_;
    const bool decoded = DecodePngArgb(
        path_.c_str(),
        [](void* context, int width, int height, int& rowBytes) -> void* {
            auto& to = *static_cast<Into*>(context);
            to.texture.reset(SDL_CreateTexture(to.renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STREAMING, width, height));
            if (!to.texture || SDL_LockTexture(to.texture.get(), nullptr, &to.pixels, &to.pitch))
                return nullptr;
            to.locked = true;
            to.w = width;
            to.h = height;
            rowBytes = to.pitch;
            return to.pixels;
        },
        &into, decodeError_);
    TexturePtr& texture = into.texture;
    void* pixels = into.pixels;
    const int pitch = into.pitch, w = into.w, h = into.h;
    const bool locked = into.locked;
    // Unlocked whether or not the decode worked. The pixel address is still used afterwards: this
    // path runs with readable_ set, where a streaming texture keeps its pixels in one place
    // between locks.
    if (locked) SDL_UnlockTexture(texture.get());
    // src has not been touched yet, so Load can fall back to a plain decode; the unused texture is
    // freed with the struct.
    if (!decoded) return false;
    return KeepTexture(std::move(texture), pixels, w, h, pitch, src);
}

bool SdlSpriteCache::ShareWithTexture(const SDL_Surface* decoded, Source_& src) {
    // The software renderer's streaming texture keeps its pixels where a lock finds them, so
    // the picture is converted straight into it and kept there alone: the surface that scaled
    // copies are made from is a view of the texture's pixels, not a second full-size copy.
    if (!PlainPixels(decoded)) return false;
    TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, decoded->w, decoded->h));
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) != 0) return false;
    int converted =
        SDL_ConvertPixels(decoded->w, decoded->h, decoded->format->format, decoded->pixels,
                          decoded->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    // Unlocked before the result is looked at, so a failed conversion leaves by the same way as a
    // good one.
    SDL_UnlockTexture(texture.get());
    if (converted != 0) return false;
    return KeepTexture(std::move(texture), pixels, decoded->w, decoded->h, pitch, src);
}

bool SdlSpriteCache::KeepTexture(TexturePtr texture, void* pixels, int w, int h, int pitch,
                                 Source_& src) {
    // The view borrows the texture's memory, so src must hold the two together and the view is of
    // use only while the texture lives. If it cannot be made, src stays as it was, but the
    // texture, taken by value, is gone for the caller.
    SurfacePtr view(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888));
    if (!view) return false;
    SDL_SetSurfaceBlendMode(view.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    src.surface = std::move(view);
    src.texture = std::move(texture);
    return true;
}

bool SdlSpriteCache::Prefetch(std::string_view name, int w, int h) {
#if defined(__EMSCRIPTEN__)
    // The browser build has no threads: its pictures decode on the frame that draws them.
    (void)name;
    (void)w;
    (void)h;
    return false;
#else
    // The future stays valid until Advance takes its result, so a decode that is finished but not
    // yet taken in also holds back the next one. A name already found missing is not tried again.
    if (name.empty() || prefetch_.valid() || sources_.Peek(name) ||
        missing_.count(std::string(name)))
        return false;
    // The copy the first frame draws, when the art ships it: a fraction of the picture.
    const bool copy = w > 0 && h > 0 && Ships(name, w, h);
    if (copy) {
        // Counted at 4 bytes a pixel, as Advance stores the pixels without a texture: 200 by 100
        // needs 80,000 bytes free. Without that room the prefetch is refused rather than pushing
        // other copies out.
        if (HasKeptCopy(name, w, h) ||
            scaled_.cost() + size_t(w) * size_t(h) * 4 > scaled_.maxCost())
            return false;
        ShippedPath(name, w, h);
    } else {
        // Room for a full-screen picture beside what is kept: a prefetch never pushes out a
        // picture the frame draws.
        if (sources_.cost() + CacheBudgets::kLargeSource > sources_.maxCost()) return false;
        PicturePath(name);
    }
    // Kept for Advance: a width above 0 tells it that a shipped copy was decoded, and 0 that it
    // was the picture itself.
    prefetchName_.assign(name);
    prefetchW_ = copy ? w : 0;
    prefetchH_ = copy ? h : 0;
    // The path is captured by value, since the next load rewrites path_ while the worker runs. The
    // worker touches no member and no renderer; textures are made later on the calling thread.
    // Destroying a future from std::async waits for its task, so the cache cannot go away before
    // the decode ends.
    prefetch_ = std::async(std::launch::async, [path = path_, copy] {
        Decoded d;
        d.surface = DecodePng(path.c_str(), d.error);
        if (copy) d.surface = ToArgb(d.surface.release());
        return d;
    });
    return true;
#endif
}

bool SdlSpriteCache::Advance() {
    if (!prefetch_.valid() ||
        prefetch_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    // Taking the result empties the future, so a new Prefetch may start whatever becomes of this
    // one.
    Decoded d = prefetch_.get();
    if (prefetchW_ > 0) {
        // Made meanwhile by a draw, or not the copy it should be (a draw makes it then).
        const int w = prefetchW_, h = prefetchH_;
        const KeyView key{prefetchName_, w, h};
        if (HasKeptCopy(prefetchName_, w, h) || !d.surface || d.surface->w != w ||
            d.surface->h != h)
            return false;
        // No texture is made here, because the use that asks first decides its format and whether
        // the pixels stay. The facts are read now, while the pixels are sure to be there.
        Scaled_ entry;
        entry.surface = std::move(d.surface);
        entry.facts = FactsOf(entry.surface.get());
        entry.ahead = true;
        ++shippedDecodes_;
        scaled_.Insert(key, std::move(entry), size_t(w) * size_t(h) * 4);
        return true;
    }
    // Loaded meanwhile by a draw, or undecodable (a draw will warn about it): nothing to add.
    if (sources_.Peek(prefetchName_) || !d.surface) return false;
    Source_ src;
    TakeDecoded(std::move(d.surface), src);
    if (!src.surface) return false;
    // path_ may point at another picture by now, which does no harm: Finish quotes it for a
    // missing picture, and this one has its surface.
    Finish(prefetchName_, std::move(src));
    return true;
}

bool SdlSpriteCache::Has(std::string_view name) {
    // The empty name counts as having a picture, its white square. For a missing one Finish has
    // cleared the surface, though the placeholder texture remains.
    return Load(name).surface != nullptr;
}

bool SdlSpriteCache::Repeated(std::string_view name, int w, int h) {
    // Clamped as Entry clamps, so a size of 0 and a size of 1 share one key in these caches.
    const KeyView key{name, std::max(w, 1), std::max(h, 1)};
    if (seen_.Find(key)) return true;
    // Each size weighs 1, so the cost limit of seen_ is a count of sizes. One that has been pushed
    // out counts as new again.
    seen_.Insert(key, 1, 1);
    return false;
}

bool SdlSpriteCache::HasKeptCopy(std::string_view name, int w, int h) const {
    const KeyView key{name, std::max(w, 1), std::max(h, 1)};
    return scaled_.Peek(key) != nullptr || passing_.Peek(key) != nullptr;
}

SDL_Texture* SdlSpriteCache::Source(std::string_view name) {
    Source_& src = Load(name);
    // Stops Entry from dropping a large picture once it has made a copy from it. The mark lasts as
    // long as the entry, and a picture loaded again starts without it.
    src.drawnScaling = true;
    return src.texture.get();
}

void SdlSpriteCache::SetNow(uint64_t now) {
    // seen_ gets no clock, as DropUnused does not age it; its limits alone bound it.
    sources_.SetNow(now);
    scaled_.SetNow(now);
    passing_.SetNow(now);
}

void SdlSpriteCache::Touch(std::string_view name, int w, int h, bool fromSource) {
    if (w > 0 && h > 0) {
        const KeyView key{name, w, h};
        // Find is called for its side effect of marking the entry used. A copy sits in one of the
        // two caches, so the passing one is asked after a miss in the settled one.
        if (!scaled_.Find(key)) passing_.Find(key);
    }
    if (fromSource) sources_.Find(name);
}

void SdlSpriteCache::DropUnused() {
    // The clock is unsigned, so it is compared with the age before the age is taken off: at frame
    // 3 with an age of 10 the difference would wrap to a huge number and make every entry look
    // unused.
    const uint64_t now = scaled_.now();
    if (now > CacheBudgets::kPassingFrames)
        passing_.DropUnusedBefore(now - CacheBudgets::kPassingFrames);
    if (now > CacheBudgets::kUnusedFrames) {
        scaled_.DropUnusedBefore(now - CacheBudgets::kUnusedFrames, CacheBudgets::kKeptScaled);
        sources_.DropUnusedBefore(now - CacheBudgets::kUnusedFrames, CacheBudgets::kKeptSources);
    }
}

// Tries in turn a kept entry, the shipped copy, a rescale of the picture, and checks for a missing
// one. The returned reference points into a cache, so it holds no longer than the entry; Scaled
// and ScaledSurface take their pointer out of it at once.
SdlSpriteCache::Scaled_& SdlSpriteCache::Entry(std::string_view name, int w, int h,
                                               bool keepSurface, bool native, bool atRest) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    const KeyView key{name, w, h};
    bool passing = false;
    Scaled_* hit = scaled_.Find(key);
    if (!hit && (hit = passing_.Find(key))) passing = true;
    if (hit && hit->ahead) {
        // Decoded ahead: its texture is made now, for the use that asks first.
        Scaled_ ready;
        (passing ? passing_ : scaled_).Take(key, ready);
        // The entry was taken out and is stored anew because its cost may change and it may belong
        // in the other cache. At 200 by 100 it came in at 80,000 bytes and goes back at 160,000 if
        // the pixels stay beside the texture.
        ready.ahead = false;
        MakeTexture(ready, keepSurface, native);
        const size_t cost = size_t(w) * size_t(h) * (ready.surface ? 8 : 4);
        return (atRest ? scaled_ : passing_).Insert(key, std::move(ready), cost);
    }
    if (hit) {
        // Made without its pixels, or in the output's format for a use that needs ARGB8888:
        // make it again.
        if ((!keepSurface || hit->surface) && (native || !hit->native)) {
            // A settled copy stays settled even when this use is not at rest; the move goes one
            // way, from passing to settled.
            if (!passing || !atRest) return *hit;
            // A passing size came to rest: the copy joins the settled ones.
            const size_t cost = size_t(w) * size_t(h) * (hit->surface ? 8 : 4);
            Scaled_ moved;
            // Take empties the entry that hit points to, which is why the cost was read from it
            // first.
            passing_.Take(key, moved);
            return scaled_.Insert(key, std::move(moved), cost);
        }
        (passing ? passing_ : scaled_).Erase(key);
    }

    Scaled_ entry;
    bool dropSource = false;
    // The art's own copy at this size, when the picture is not held to make it from.
    if (!sources_.Peek(name) && Ships(name, w, h)) entry.surface = DecodeShipped(name, w, h);
    if (entry.surface) {
        // Taken as made.
    } else if (Source_& src = Load(name); src.surface) {
        SDL_Surface* from = src.surface.get();
        // A large picture loaded just to make a copy is let go afterwards, unless Source has
        // handed it out or the copy has its own size. It is measured at 4 bytes a pixel however it
        // is held, as for largeDecodes_: 2000 by 1000 is 8,000,000 bytes.
        dropSource = !src.drawnScaling && (from->w != w || from->h != h) &&
                     size_t(from->w) * size_t(from->h) * 4 >= CacheBudgets::kLargeSource;
        entry.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (entry.surface) {
            if (from->w == w && from->h == h)
                SDL_BlitSurface(from, nullptr, entry.surface.get(), nullptr);
            else if (SDL_SoftStretchLinear(from, nullptr, entry.surface.get(), nullptr) != 0)
                SDL_SoftStretch(from, nullptr, entry.surface.get(), nullptr);
        }
        ++scaleCount_;
    } else {
        // A missing picture: the checks stay 16 px at any size.
        entry.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (entry.surface) {
            auto* px = static_cast<Uint32*>(entry.surface->pixels);
            // Drawn at the final size rather than stretched from the small placeholder. At x 20, y
            // 5 the sum is 1 + 0, odd, so black.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    px[y * (entry.surface->pitch / 4) + x] =
                        ((x / 16 + y / 16) % 2) ? 0xFF000000u : 0xFFFF00FFu;
        }
    }
    // The facts come first, as MakeTexture reads the opaque flag and may let the pixels go.
    if (entry.surface) {
        entry.facts = FactsOf(entry.surface.get());
        MakeTexture(entry, keepSurface, native);
    }
    size_t cost = size_t(w) * size_t(h) * (entry.surface ? 8 : 4);
    // Done after the last use of src, which refers into sources_; the copy holds its own pixels by
    // now.
    if (dropSource) sources_.Erase(name);
    return (atRest ? scaled_ : passing_).Insert(key, std::move(entry), cost);
}

void SdlSpriteCache::MakeTexture(Scaled_& entry, bool keepSurface, bool native) {
    // The output's format is tried first, then a texture readable in place, then a plain one, each
    // when those before it gave none. Pixels that must stay rule out the first, so a native entry
    // has no surface. If no texture can be made at all, the pixels stay even without keepSurface.
    Uint32 to = native && entry.facts.opaque && !keepSurface ? NativeOpaqueFormat() : 0;
    if (to) {
        // Every alpha is 255: dropping it changes none of the colours a copy lays down.
        SurfacePtr converted(SDL_ConvertSurfaceFormat(entry.surface.get(), to, 0));
        if (converted) {
            entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, converted.get()));
            Uint32 made = 0;
            if (entry.texture)
                SDL_QueryTexture(entry.texture.get(), &made, nullptr, nullptr, nullptr);
            // SDL may make the texture in another format when the renderer does not offer the one
            // asked for, so the texture is asked what it became. On a mismatch it is dropped and
            // the ways below start from the ARGB8888 pixels.
            entry.native = entry.texture && made == to;
            if (!entry.native) entry.texture.reset();
        }
    }
    if (!entry.texture && readable_) {
        // The software renderer's own pixels, readable in place: its modulated 1:1
        // copies are blended by SdlBlend straight from them.
        entry.texture.reset(SdlBlend::ReadableTexture(renderer_, entry.surface.get()));
    }
    if (!entry.texture)
        entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, entry.surface.get()));
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    // The texture holds its own copy; the pixels stay only for effects.
    if (!keepSurface && entry.texture) entry.surface.reset();
}

SDL_Texture* SdlSpriteCache::Scaled(std::string_view name, int w, int h, Facts* facts, bool native,
                                    bool atRest) {
    // The facts are copied out, so the caller may keep them after the entry has gone.
    Scaled_& e = Entry(name, w, h, false, native, atRest);
    if (facts) *facts = e.facts;
    return e.texture.get();
}

SDL_Surface* SdlSpriteCache::ScaledSurface(std::string_view name, int w, int h, bool atRest) {
    // Asks for ARGB8888 with the pixels kept. A copy held without its pixels is therefore erased
    // and made again, this time with both.
    return Entry(name, w, h, true, false, atRest).surface.get();
}

size_t SdlSpriteCache::DecodeTogether(const std::vector<std::string_view>& names,
                                      DecodePool& pool) {
    together_.clear();
    togetherBytes_.clear();
    for (std::string_view name : names) {
        if (name.empty() || sources_.Peek(name) || missing_.count(std::string(name))) continue;
        // A picture drawn twice in a frame is named twice; one decode serves both.
        if (std::any_of(together_.begin(), together_.end(),
                        [&](const Together& t) { return t.name == name; }))
            continue;
        Together& t = together_.emplace_back();
        t.name.assign(name);
        t.path.assign(path_, 0, dirLength_).append(name).append(".png");
        // What it costs once kept; a file without a readable header decodes to nothing.
        if (PngSize(t.path.c_str(), t.w, t.h))
            t.bytes = size_t(t.w) * size_t(t.h) * (readable_ ? 4 : 8);
        // Runs in step with together_, so an index picked by PlanDecodeBatch fits both. An
        // unreadable header leaves its bytes at 0.
        togetherBytes_.push_back(t.bytes);
    }
    if (together_.size() < 2) return 0;
    // The room is the budget less what this frame has already used, so older pictures may make way
    // but not those in use. With 100 MB allowed and 30 MB used, 70 MB is left; use beyond the
    // budget gives 0 instead of wrapping.
    const size_t used = sources_.CostUsedSince(sources_.now());
    const size_t room = sources_.maxCost() > used ? sources_.maxCost() - used : 0;
    const std::vector<size_t> batch = PlanDecodeBatch(togetherBytes_, room);
    if (batch.size() < 2) return 0;

    // On the software renderer each picture is decoded straight into the streaming texture
    // that keeps it, as Load does, so it is never held twice; the textures are made here.
    if (readable_) {
        // Renderer calls stay on this thread, so the textures are made and locked before the pool
        // starts and stay locked until the loop after it.
        for (size_t index : batch) {
            Together& t = together_[index];
            if (t.w <= 0 || t.h <= 0) continue;
            t.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STREAMING, t.w, t.h));
            // Null pixels are the sign for the task below to use the plain decode, so a failed
            // lock has to clear them along with the texture.
            if (t.texture && SDL_LockTexture(t.texture.get(), nullptr, &t.pixels, &t.pitch) != 0) {
                t.texture.reset();
                t.pixels = nullptr;
            }
        }
    }
    // Each task writes to its own element of together_ and to nothing else of the cache. Run must
    // not return before all tasks are done, since the loop below unlocks the textures and moves
    // the results out.
    pool.Run(batch.size(), [&](size_t i) {
        Together& t = together_[batch[i]];
        Decoded& d = t.decoded;
        if (t.pixels) {
            t.intoTexture = DecodePngArgb(
                t.path.c_str(),
                [](void* context, int width, int height, int& rowBytes) -> void* {
                    auto& to = *static_cast<Together*>(context);
                    // The texture has room for the size PngSize read earlier; a picture that now
                    // reports another size is refused, as its rows would not fit.
                    if (width != to.w || height != to.h) return nullptr;
                    rowBytes = to.pitch;
                    return to.pixels;
                },
                &t, d.error);
        }
        // Elsewhere, or when that cannot be done, as the decoder gives it (as Load falls back).
        if (!t.intoTexture) d.surface = DecodePng(t.path.c_str(), d.error);
    });

    for (size_t index : batch) {
        Together& t = together_[index];
        Source_ src;
        // Unlocked before anything else is done with it, including a texture whose decode failed.
        if (t.texture) SDL_UnlockTexture(t.texture.get());
        if (!t.intoTexture ||
            !KeepTexture(std::move(t.texture), t.pixels, t.w, t.h, t.pitch, src)) {
            // The view could not be made and the texture with the pixels went with that call, so
            // the picture is decoded once more, on this thread.
            if (t.intoTexture) t.decoded.surface = DecodePng(t.path.c_str(), t.decoded.error);
            TakeDecoded(std::move(t.decoded.surface), src);
        }
        // together_ outlives this call, so a texture left over from a failed decode would be held
        // until a later batch.
        t.texture.reset();
        t.pixels = nullptr;
        t.intoTexture = false;
        decodeError_ = std::move(t.decoded.error);
        // Finish names path_ in its warning, and the tasks used paths of their own, so path_ is
        // pointed at this picture first.
        PicturePath(t.name);
        Finish(t.name, std::move(src));
    }
    // Counts undecodable pictures too: Finish has stored them as missing, so they are settled like
    // the rest.
    decodedTogether_ += batch.size();
    return batch.size();
}

}  // namespace engine
