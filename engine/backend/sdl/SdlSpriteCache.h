#pragma once
#include <SDL.h>

#include <filesystem>
#include <future>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/LruCache.h"
#include "engine/backend/sdl/SdlHandles.h"

namespace engine {

class DecodePool;
class Log;

// Sprite pictures for one renderer, loaded by name from <artDir>/<name>.png on first use. The
// software renderer only blits fast at 1:1, so pictures are kept scaled to each size they are
// drawn at (LRU-bounded); a frame then never rescales. A name with no picture gets a visible
// placeholder and one warning; the empty name is plain white.
// The build ships some large pictures ready-made at the size the default window draws them
// (<artDir>/drawn/<w>x<h>/<name>.png, made as this cache makes its copies): a copy at such a
// size is decoded from there when its picture is not held, never from the picture itself.
class SdlSpriteCache {
public:
    SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path artDir, Log& log,
                   size_t maxScaledBytes = CacheBudgets::kScaledPictures,
                   size_t maxSourceBytes = CacheBudgets::kSourcePictures);

    // What a scaled picture holds beside its texture.
    struct Facts {
        bool opaque = false;  // every pixel opaque (such pictures are copied rather than blended)
        // The smallest rectangle of its pixels holding every one that is not fully transparent
        // (empty for a picture that is transparent all over): a 1:1 copy need not touch the rest.
        SDL_Rect visible{0, 0, 0, 0};
    };
    // The picture at w x h pixels (1 x 1 at least); never null. `facts`, when given, tells
    // what its pixels hold. `native`: an opaque picture may be kept in the output's own pixel
    // format (see SetOutputFormat), so that copying it is a copy of memory rather than a
    // conversion of every pixel. Only a copy (no blending, no alpha) lays down the same colours
    // from it: leave it off for anything else (fading, triangles, effects).
    // `atRest`: the picture was drawn at this size on the frame before too; a copy for a size
    // still changing is kept apart (CacheBudgets::kPassingPictures) and goes sooner.
    SDL_Texture* Scaled(std::string_view name, int w, int h, Facts* facts = nullptr,
                        bool native = false, bool atRest = true);
    // The same as a surface (ARGB8888), for effects computed on the pixels; never null.
    SDL_Surface* ScaledSurface(std::string_view name, int w, int h, bool atRest = true);
    // Marks what a frame's draw list uses as used now, whether or not the frame redraws it:
    // the copy at w x h (none for a size of 0), and the picture at its own size when it is
    // drawn from that.
    void Touch(std::string_view name, int w, int h, bool fromSource);
    // The clock entries are marked with (the renderer's frame); it only goes forward.
    void SetNow(uint64_t now);
    // Lets go of what went unused long enough (see CacheBudgets::kUnusedFrames).
    void DropUnused();
    // The picture at its own size, for things drawn at ever-changing sizes (particles).
    SDL_Texture* Source(std::string_view name);
    // Decodes the picture on a worker thread ahead of its first draw (a screen about to open),
    // while the source pictures are well under their budget; one at a time. Call Advance each
    // frame: it takes in a finished decode. False when the picture is kept already or cannot
    // be started now. `w` x `h`, when given, is the size its first frame draws it at: a copy
    // shipped at that size is decoded in its place (and kept as that copy).
    bool Prefetch(std::string_view name, int w = 0, int h = 0);
    // Takes in the decode Prefetch started once it is done (never waiting for it); true when a
    // picture was taken in.
    bool Advance();
    bool prefetching() const { return prefetch_.valid(); }
    // Decodes those of the named pictures (a frame's, in the order it draws them) that are not
    // kept, side by side on `pool`, and keeps them: as many as fit in the source pictures'
    // budget beside those used on this tick of the clock (PlanDecodeBatch). The rest, and a
    // lone one, are decoded when drawn. Only the decoding runs on the pool; textures are made
    // here. Returns how many were taken in.
    size_t DecodeTogether(const std::vector<std::string_view>& names, DecodePool& pool);
    // Pictures DecodeTogether has taken in so far.
    size_t decodedTogether() const { return decodedTogether_; }
    // Whether the picture at its own size is kept (without loading or marking it).
    bool HasSource(std::string_view name) const { return sources_.Peek(name) != nullptr; }
    // The picture at its own size when it is kept (marking it used), without loading it; null
    // for one not kept or missing.
    SDL_Texture* KeptSource(std::string_view name) {
        const Source_* src = sources_.Find(name);
        return src && src->surface ? src->texture.get() : nullptr;
    }
    // Whether the name has a picture (loading it if needed).
    bool Has(std::string_view name);
    // Whether the picture was asked for at this size before (noting it now): a size that comes
    // back, as in a looping pulse, is worth a scaled copy; a size seen once is not.
    bool Repeated(std::string_view name, int w, int h);
    // Whether a copy at this size is kept or shipped (without marking it used): drawing from
    // it costs nothing or a small decode, where drawing from the picture at its own size may
    // mean decoding it again.
    bool HasCopy(std::string_view name, int w, int h) const {
        return HasKeptCopy(name, w, h) || Ships(name, w, h);
    }
    // Whether a copy at this size is kept (decoded ahead included).
    bool HasKeptCopy(std::string_view name, int w, int h) const;
    // Whether the art ships a copy of the picture at exactly w x h.
    bool Ships(std::string_view name, int w, int h) const;

    // Every scaled copy, at rest or passing.
    size_t scaledCount() const { return scaled_.size() + passing_.size(); }
    size_t scaledBytes() const { return scaled_.cost() + passing_.cost(); }
    size_t passingCount() const { return passing_.size(); }
    size_t scaledBudget() const { return scaled_.maxCost(); }
    // A new budget for the scaled copies; those past it go at once.
    void SetScaledBudget(size_t bytes) { scaled_.SetMaxCost(bytes); }
    size_t sourceCount() const { return sources_.size(); }
    size_t sourceBytes() const { return sources_.cost(); }
    // Scaled textures made so far (each one a rescale).
    int scaleCount() const { return scaleCount_; }
    // Pictures decoded at their own size so far (ahead of their draw included), and those of
    // them of CacheBudgets::kLargeSource or more.
    int sourceDecodes() const { return sourceDecodes_; }
    int largeDecodes() const { return largeDecodes_; }
    // Copies decoded from the shipped ones so far (ahead of their draw included).
    int shippedDecodes() const { return shippedDecodes_; }

    // The pixel format of what the renderer draws into. Taken from the renderer's window when
    // it has one; a renderer on a surface of another format than ARGB8888 is told here.
    void SetOutputFormat(Uint32 format) { output_ = format; }
    Uint32 outputFormat() const { return output_; }

private:
    struct Source_ {
        // Null for a missing picture. On the software renderer, a view of the texture's pixels
        // (see ShareWithTexture); freeing a view leaves the pixels alone.
        SurfacePtr surface;
        TexturePtr texture;
        // Drawn straight from here, at sizes that change (a pop-in): kept, however large.
        bool drawnScaling = false;
    };
    // A name at a size; looked up by a KeyView, so a frame builds no string.
    struct KeyView {
        std::string_view name;
        int w, h;
    };
    struct Key {
        std::string name;
        int w = 0, h = 0;
        Key& operator=(const KeyView& v) {
            name.assign(v.name);
            w = v.w;
            h = v.h;
            return *this;
        }
        void reserve(size_t chars) { name.reserve(chars); }
        bool operator==(const KeyView& v) const { return w == v.w && h == v.h && name == v.name; }
    };
    struct KeyHash {
        size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>()(k.name) ^ (size_t(k.w) * 73856093u) ^
                   (size_t(k.h) * 19349663u);
        }
        size_t operator()(const Key& k) const { return (*this)(KeyView{k.name, k.w, k.h}); }
    };
    struct Scaled_ {
        TexturePtr texture;
        SurfacePtr surface;  // kept only once effects asked for the pixels
        Facts facts;
        bool native = false;  // the texture is in the output's format, not ARGB8888
        // Decoded ahead of its first draw: the pixels alone, its texture made once it is asked
        // for (in the format that use takes).
        bool ahead = false;
    };
    // A copy the art ships, as its file names it.
    struct ShippedCopy {
        std::string name;
        int w = 0, h = 0;
    };
    // The shipped copy of the name at w x h, or shipped_.end().
    std::vector<ShippedCopy>::const_iterator FindShipped(std::string_view name, int w, int h) const;

    Source_& Load(std::string_view name);
    // Makes `src` from a decoded picture (null: none), as Load keeps it.
    void TakeDecoded(SurfacePtr decoded, Source_& src);
    // Adds a loaded (or missing: no surface) picture under its name.
    Source_& Finish(std::string_view name, Source_ src);
    // Converts a decoded picture into a streaming texture and makes `src` that texture and a
    // view of its pixels; false (changing nothing) when it cannot.
    bool ShareWithTexture(const SDL_Surface* decoded, Source_& src);
    // Decodes the picture at path_ straight into a streaming texture and makes `src` that
    // texture and a view of its pixels; false (changing nothing) when it cannot.
    bool DecodeIntoTexture(Source_& src);
    // Makes `src` the streaming texture holding the picture's pixels (unlocked) and a view of
    // them; false when the view cannot be made.
    bool KeepTexture(TexturePtr texture, void* pixels, int w, int h, int pitch, Source_& src);
    Scaled_& Entry(std::string_view name, int w, int h, bool keepSurface, bool native, bool atRest);
    // Makes the entry's texture from its pixels (ARGB8888 at w x h), in the output's format
    // when `native` allows and the pixels are opaque; lets the pixels go unless `keepSurface`.
    void MakeTexture(Scaled_& entry, bool keepSurface, bool native);
    // Lists <artDir>/drawn/<w>x<h>/*.png.
    void ListShipped();
    // Points path_ at the shipped copy of the picture at w x h.
    void ShippedPath(std::string_view name, int w, int h);
    // Sets path_ to the picture's own file, "<artDir>/<name>.png".
    void PicturePath(std::string_view name);
    // Decodes the shipped copy at path_ into ARGB8888 pixels; null (with a warning) unless it
    // decodes at exactly w x h.
    SurfacePtr DecodeShipped(std::string_view name, int w, int h);
    // The output's format when opaque ARGB8888 pixels can be kept in it as they are (32 bits,
    // the same colour masks, no alpha); 0 when they cannot or need not.
    Uint32 NativeOpaqueFormat() const;
    SurfacePtr MakePlaceholder() const;

    SDL_Renderer* renderer_;
    Log& log_;
    // "<artDir>/" with room for a name after it: a load appends "<name>.png" in place.
    std::string path_;
    size_t dirLength_ = 0;
    LruCache<std::string, Source_> sources_;
    LruCache<Key, Scaled_, KeyHash> scaled_;
    LruCache<Key, Scaled_, KeyHash> passing_;  // copies for sizes still changing
    LruCache<Key, char, KeyHash> seen_;
    // Names already warned about, so an evicted missing picture does not warn again.
    std::unordered_set<std::string> missing_;
    std::string decodeError_;  // why the last picture could not be decoded
    struct Decoded {
        SurfacePtr surface;
        std::string error;
    };
    std::string prefetchName_;
    int prefetchW_ = 0, prefetchH_ = 0;  // the size of the shipped copy decoding; 0: the picture
    std::future<Decoded> prefetch_;
    std::vector<ShippedCopy> shipped_;  // sorted by name, width, height
    // DecodeTogether's pictures, reused from frame to frame.
    struct Together {
        std::string name, path;
        size_t bytes = 0;
        int w = 0, h = 0;  // as the header says
        // On the software renderer, the streaming texture it is decoded into, locked meanwhile.
        TexturePtr texture;
        void* pixels = nullptr;
        int pitch = 0;
        bool intoTexture = false;  // decoded there
        Decoded decoded;           // otherwise, as the decoder gives it
    };
    std::vector<Together> together_;
    std::vector<size_t> togetherBytes_;
    size_t decodedTogether_ = 0;
    int scaleCount_ = 0;
    int sourceDecodes_ = 0;
    int largeDecodes_ = 0;
    int shippedDecodes_ = 0;
    Uint32 output_ = SDL_PIXELFORMAT_ARGB8888;
    // A software renderer: the pictures that keep their alpha are streaming textures, whose
    // pixels a lock reads in place (for SdlBlend); elsewhere a lock would copy them.
    bool readable_ = false;
};

}  // namespace engine
