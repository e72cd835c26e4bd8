#include "engine/backend/sdl/SdlCanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/backend/sdl/SdlBlend.h"
#include "engine/core/Log.h"
#include "engine/ui/UIDissolve.h"
#include "engine/ui/UIShiny.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

Uint8 Byte(float v) {
    return Uint8(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

SDL_Color ToSdl(Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

float Length(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// SDL keeps these settings on the texture until they are set again, and cached textures are shared
// between commands, so all three are written for every use.
void SetMods(SDL_Texture* t, Color c, SDL_BlendMode blend) {
    SDL_Color s = ToSdl(c);
    SDL_SetTextureColorMod(t, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(t, s.a);
    SDL_SetTextureBlendMode(t, blend);
}

// Three figures are enough to tell effect frames apart.
int Quantize(float v, int steps) {
    // Values outside 0 to 1 fall on the end steps. With 255 steps, 0.5 gives 127.5, which lround
    // takes to 128.
    return int(std::lround(Clamp01(v) * float(steps)));
}

}  // namespace

SdlCanvasRenderer::SdlCanvasRenderer(SDL_Renderer* renderer, const SdlOptions& options, Log& log)
    : renderer_(renderer),
      log_(log),
      sprites_(renderer, options.artDir, log),
      texts_(renderer, options.fontPath, options.boldFontPath, log),
      effects_(CacheBudgets::kEffects, CacheBudgets::kEffectEntries),
      noise_(CacheBudgets::kNoise, CacheBudgets::kNoiseEntries),
      blits_(renderer, options.sdlBlits, log) {
    decodeWorkers_ =
        options.decodeWorkers < 0 ? DecodePool::DefaultWorkers() : options.decodeWorkers;
}

// The clip is remembered as well as given to SDL, because blends done here write straight to the
// surface, where SDL's clip has no effect. Clip changes must therefore go through this method.
void SdlCanvasRenderer::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

bool SdlCanvasRenderer::BlendHere(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& dst,
                                  Color color) {
    return blits_.Blit(texture, src, dst, ToSdl(color), clipped_ ? &clip_ : nullptr);
}

void SdlCanvasRenderer::Draw(const std::vector<DrawCommand>& commands, const Letterbox& box) {
    Prepare(commands, box);
    DrawPrepared(commands);
}

// Draws the whole frame from what Prepare last stored. The clear takes in the bars around the
// canvas, while the commands are clipped to the canvas.
void SdlCanvasRenderer::DrawPrepared(const std::vector<DrawCommand>& commands) {
    SetClip(nullptr);
    SDL_SetRenderDrawColor(renderer_, kClearColor.r, kClearColor.g, kClearColor.b, kClearColor.a);
    SDL_RenderClear(renderer_);
    DrawCommands(commands, nullptr);
}

void SdlCanvasRenderer::DrawOne(const DrawCommand& c, size_t i) {
    switch (c.kind) {
        case DrawCommand::Kind::Image:
            DrawImage(c, steady_[i] != 0, steady_[i] == kAtRest);
            break;
        case DrawCommand::Kind::Text:
            DrawText(c);
            break;
        case DrawCommand::Kind::Particle:
            DrawParticle(c);
            break;
    }
}

// The offset and the size are rounded separately: an offset of 10.4 and a width of 100.4 give the
// edges 10 and 110. Full and partial drawing both clip to this box.
FrameDiff::Box SdlCanvasRenderer::CanvasBox() const {
    int x = int(std::lround(box_.offsetX)), y = int(std::lround(box_.offsetY));
    return {x, y, x + int(std::lround(box_.width)), y + int(std::lround(box_.height))};
}

// Without `only` the clip is set to the canvas here and lifted afterwards. With it the caller's
// clip stays in force, and commands whose bounds miss the box are skipped.
void SdlCanvasRenderer::DrawCommands(const std::vector<DrawCommand>& commands,
                                     const FrameDiff::Box* only) {
    if (!only) {
        FrameDiff::Box canvas = CanvasBox();
        SDL_Rect clip{canvas.x0, canvas.y0, canvas.x1 - canvas.x0, canvas.y1 - canvas.y0};
        SetClip(&clip);
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (only && FrameDiff::Intersect(drawn_[i].bounds, *only).empty()) continue;
        DrawOne(c, i);
    }
    if (!only) SetClip(nullptr);
}

// Tells whether the object's picture has the pixel size it had in the last frame. The size is
// recorded before any early return, so the next frame has something to compare with even after the
// first one.
bool SdlCanvasRenderer::SteadySize(const GameObject* object, int w, int h) {
    sizes_.push_back({object, w, h});
    // The first frame has no sizes to compare with: its pictures are drawn from copies at
    // their sizes, so the full-size pictures it loads need not stay (a screen's background).
    if (cacheEverySize_ || firstFrame_) return true;
    // The binary search relies on Prepare having sorted this list by object at the end of the last
    // frame.
    auto it = std::lower_bound(lastSizes_.begin(), lastSizes_.end(), object,
                               [](const Size& s, const GameObject* o) { return s.object < o; });
    return it != lastSizes_.end() && it->object == object && it->w == w && it->h == h;
}

FrameDiff::Box SdlCanvasRenderer::PixelBounds(const Affine& m, const Rect& r) const {
    const auto [x0, y0, x1, y1] =
        MappedBounds(r, [&](Vec2 p) { return box_.ToPixels(m.Apply(p)); });
    if (!(x1 - x0 < 1e6f) || !(y1 - y0 < 1e6f)) return {-1000000, -1000000, 1000000, 1000000};
    // Two pixels of margin for rounding and smoothed edges.
    return {int(std::floor(x0)) - 2, int(std::floor(y0)) - 2, int(std::ceil(x1)) + 2,
            int(std::ceil(y1)) + 2};
}

namespace {

// A running hash over bytes. Add takes the value as it lies in memory, so it suits plain types
// without padding; stray padding bytes would make equal values hash differently and cause needless
// redraws.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        Bytes(&v, sizeof v);
    }
    // The length goes in first to keep neighbouring strings apart: "ab" then "c" must not hash
    // like "a" then "bc".
    void Text(std::string_view s) {
        Add(s.size());
        Bytes(s.data(), s.size());
    }
};

// Where an upright quad with pixel corners c0 (first), c1 (along its width) and c3 (along its
// height) lands in whole pixels, as it is drawn.
SDL_Rect WholePixels(Vec2 c0, Vec2 c1, Vec2 c3, bool& flipH, bool& flipV) {
    // Pixel rows count downwards, so in an upright picture c3 lies above c0 and has the smaller y.
    // The larger y means the picture is upside down.
    flipH = c1.x < c0.x;
    flipV = c3.y > c0.y;
    float x = std::min(c0.x, c1.x), y = std::min(c0.y, c3.y);
    SDL_Rect dst{int(std::lround(x)), int(std::lround(y)), 0, 0};
    // The size is the distance between rounded edges, not a rounded width, so neighbours sharing
    // an edge meet without a gap. A left edge of 10.4 and a width of 20.2 give 10 and 31, hence 21
    // pixels.
    dst.w = int(std::lround(x + std::fabs(c1.x - c0.x))) - dst.x;
    dst.h = int(std::lround(y + std::fabs(c3.y - c0.y))) - dst.y;
    return dst;
}

}  // namespace

// Fills `out` and returns true only for pictures whose pixels follow from whole-pixel values.
// After false `out` is not to be relied on, and the caller uses the exact transform instead.
bool SdlCanvasRenderer::PlaceInWholePixels(const DrawCommand& c, PixelPlace& out) const {
    // A plain picture that stays upright is drawn from whole pixels alone: where it lands, its
    // pixel size, its colour in bytes. A move or a fade too small to change those draws the same
    // pixels, so it is no change (a slowly floating picture redraws once it has moved a pixel).
    if (c.kind != DrawCommand::Kind::Image || c.imageType != Image::Type::Simple || c.dissolve ||
        c.shiny)
        return false;
    const Rect& r = c.rect;
    Vec2 c0 = box_.ToPixels(c.transform.Apply({r.xMin, r.yMin}));
    Vec2 c1 = box_.ToPixels(c.transform.Apply({r.xMax(), r.yMin}));
    Vec2 c3 = box_.ToPixels(c.transform.Apply({r.xMin, r.yMax()}));
    // The same half-pixel limit as DrawQuad's test for upright quads. The two must agree, or a
    // picture hashed by whole pixels could be drawn rotated.
    if (!(std::fabs(c0.y - c1.y) < 0.5f && std::fabs(c0.x - c3.x) < 0.5f)) return false;
    if (!(std::fabs(c1.x - c0.x) < 1e6f) || !(std::fabs(c3.y - c0.y) < 1e6f)) return false;
    // DrawQuad may still change a side by one pixel to match the picture's own size; the margin
    // Prepare adds to the bounds covers that.
    out.dst = WholePixels(c0, c1, c3, out.flipH, out.flipV);
    // The pixel size the picture is scaled to, as PixelSize measures it.
    out.size = {Length({c0.x, c0.y}, {c1.x, c1.y}), Length({c0.x, c0.y}, {c3.x, c3.y})};
    return true;
}

// Gathers what the command's pixels depend on into one number, which frames compare to find
// changes. Any new property that affects drawing must be added here, or a change to it will leave
// old pixels on the screen.
uint64_t SdlCanvasRenderer::LookOf(const DrawCommand& c, bool steady,
                                   const PixelPlace* place) const {
    Hasher h;
    h.Add(int(c.kind));
    if (place) {
        // Everything the picture's pixels follow from, and no more.
        SDL_Color bytes = ToSdl(c.color);
        h.Add(place->dst.x);
        h.Add(place->dst.y);
        h.Add(place->dst.w);
        h.Add(place->dst.h);
        h.Add(place->flipH);
        h.Add(place->flipV);
        // DrawImage leaves out pictures under half a pixel, so crossing that limit has to count as
        // a change.
        h.Add(place->size.x < 0.5f || place->size.y < 0.5f);
        h.Add(int(std::lround(place->size.x)));
        h.Add(int(std::lround(place->size.y)));
        h.Add(int(bytes.r) | int(bytes.g) << 8 | int(bytes.b) << 16 | int(bytes.a) << 24);
        // An alpha of 0.999 rounds to byte 255 like a full one, yet DrawImage uses a straight copy
        // only from 1 upwards, so the bytes alone do not tell the two apart.
        h.Add(c.color.a >= 1.f);
    } else {
        h.Add(c.corners);
        h.Add(c.transform);
        h.Add(c.rect);
        h.Add(c.color);
    }
    h.Text(c.sprite);
    // The flag decides between a copy cached at this size and the source scaled while drawing,
    // whose pixels can differ.
    h.Add(steady);
    if (c.kind == DrawCommand::Kind::Image) {
        h.Add(int(c.imageType));
        h.Add(int(c.fillMethod));
        h.Add(c.fillOrigin);
        h.Add(c.fillClockwise);
        h.Add(c.fillAmount);
    } else if (c.kind == DrawCommand::Kind::Text) {
        h.Text(c.text);
        h.Add(c.textStyle.fontSize);
        h.Add(int(c.textStyle.alignment));
        h.Add(c.textStyle.wrap);
        h.Add(c.textStyle.bold);
        h.Add(c.textStyle.autoSize);
        h.Add(c.textStyle.fontSizeMin);
        h.Add(c.textStyle.fontSizeMax);
    } else {
        h.Add(c.rotation);
    }
    if (c.dissolve) {
        // The effect's values are hashed rather than its address, so a setting changed in place is
        // noticed.
        h.Add(c.dissolveFactor);
        h.Add(c.dissolve->edgeWidth);
        h.Add(c.dissolve->softness);
        h.Add(c.dissolve->edgeColor);
    }
    if (c.shiny) {
        h.Add(c.shinyFactor);
        h.Add(c.shiny->width);
        h.Add(c.shiny->rotation);
        h.Add(c.shiny->softness);
        h.Add(c.shiny->brightness);
        h.Add(c.shiny->gloss);
    }
    return h.h;
}

void SdlCanvasRenderer::Prepare(const std::vector<DrawCommand>& commands, const Letterbox& box) {
    box_ = box;
    // The scaled copies' budget follows the size the canvas is drawn at.
    size_t budget =
        CacheBudgets::ScaledPicturesFor(int(std::lround(box.width)), int(std::lround(box.height)));
    if (budget != sprites_.scaledBudget()) sprites_.SetScaledBudget(budget);
    // One tick of the caches' clock a frame: whatever this draw list uses is marked below,
    // drawn again or not, and what no frame used for a while is let go after it.
    ++frame_;
    sprites_.SetNow(frame_);
    texts_.SetNow(frame_);
    effects_.SetNow(frame_);
    noise_.SetNow(frame_);
    std::swap(drawn_, lastDrawn_);
    std::swap(sizes_, lastSizes_);
    sizes_.clear();
    // Resized rather than assigned: growing keeps doubling, so a longer frame now and then
    // does not allocate each time.
    drawn_.resize(commands.size());
    steady_.resize(commands.size());
    std::fill(steady_.begin(), steady_.end(), 0);
    missing_.clear();
    held_.clear();
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        bool steady = false;
        bool placed = false;
        PixelPlace place;
        FrameDiff::Box bounds;
        if (c.kind == DrawCommand::Kind::Text) {
            const SdlTextCache::Rendered* t = nullptr;
            Rect block;
            float scale = 0;
            if (TextBlock(c, t, block, scale)) bounds = PixelBounds(c.transform, block);
        } else if (PlaceInWholePixels(c, place)) {
            placed = true;
            // Two pixels of margin, as PixelBounds keeps.
            bounds = {place.dst.x - 2, place.dst.y - 2, place.dst.x + place.dst.w + 2,
                      place.dst.y + place.dst.h + 2};
        } else {
            bounds = PixelBounds(c.transform, c.rect);
        }
        if (c.kind == DrawCommand::Kind::Image) {
            SDL_FPoint px = placed ? place.size : PixelSize(c.transform, c.rect);
            bool effects = (c.dissolve && c.dissolveFactor > 0.f) ||
                           (c.shiny && c.shinyFactor > 0.f && c.shinyFactor < 1.f);
            if (px.x >= 0.5f && px.y >= 0.5f && (!c.sprite.empty() || effects)) {
                int w = std::max(1, int(std::lround(px.x))),
                    h = std::max(1, int(std::lround(px.y)));
                const bool atRest = SteadySize(c.object, w, h);
                // A size with a copy kept (a screen shown again) draws from it rather than
                // from its picture, which may have been let go since.
                SDL_FPoint drawn = PixelSize(c.transform, c.rect);
                const int dw = std::max(1, int(std::lround(drawn.x))),
                          dh = std::max(1, int(std::lround(drawn.y)));
                steady = atRest || sprites_.Repeated(c.sprite, w, h) ||
                         (!effects && sprites_.HasCopy(c.sprite, dw, dh));
                steady_[i] = atRest ? kAtRest : steady ? kRepeated : 0;
                // Drawing takes the size without the whole-pixel placement: the same key.
                sprites_.Touch(c.sprite, dw, dh, !steady && !effects);
                NoteMissing(c.sprite, dw, dh, steady || effects);
            }
        } else if (c.kind == DrawCommand::Kind::Particle) {
            sprites_.Touch(c.sprite, 0, 0, true);
            NoteMissing(c.sprite, 0, 0, false);
        }
        drawn_[i] = {LookOf(c, steady, placed ? &place : nullptr), bounds, c.object};
    }
    std::sort(sizes_.begin(), sizes_.end(),
              [](const Size& a, const Size& b) { return a.object < b.object; });
    firstFrame_ = false;
    DropUnused();
    DecodeMissing();
}

void SdlCanvasRenderer::NoteMissing(std::string_view sprite, int w, int h, bool fromCopy) {
    if (sprite.empty() || (fromCopy && sprites_.HasCopy(sprite, w, h))) return;
    (sprites_.HasSource(sprite) ? held_ : missing_).push_back(sprite);
}

void SdlCanvasRenderer::DecodeMissing() {
    // One picture is as quick decoded where it is drawn; a build without threads decodes each
    // there too.
    if (missing_.size() < 2 || decodeWorkers_ <= 0) return;
    if (!pool_) pool_ = std::make_unique<DecodePool>(decodeWorkers_);
    if (pool_->workers() == 0) return;
    // The held pictures the frame makes copies from are marked used, so the pictures decoded
    // beside them neither push them out nor take their room.
    for (std::string_view sprite : held_) sprites_.Touch(sprite, 0, 0, true);
    sprites_.DecodeTogether(missing_, *pool_);
}

// Measures the sides themselves, not the box around them, so a picture of 100 by 50 pixels keeps
// that size at any rotation and can use the same cached copy.
SDL_FPoint SdlCanvasRenderer::PixelSize(const Affine& m, const Rect& r) const {
    Vec2 p0 = box_.ToPixels(m.Apply({r.xMin, r.yMin}));
    Vec2 p1 = box_.ToPixels(m.Apply({r.xMax(), r.yMin}));
    Vec2 p3 = box_.ToPixels(m.Apply({r.xMin, r.yMax()}));
    return {Length({p0.x, p0.y}, {p1.x, p1.y}), Length({p0.x, p0.y}, {p3.x, p3.y})};
}

bool SdlCanvasRenderer::QuadCorners(const Quad& q, const Affine& m, const Rect& r,
                                    Vec2 (&c)[4]) const {
    Rect sub{r.xMin + q.u0 * r.width, r.yMin + q.v0 * r.height, (q.u1 - q.u0) * r.width,
             (q.v1 - q.v0) * r.height};
    if (sub.width <= 0 || sub.height <= 0) return false;
    c[0] = box_.ToPixels(m.Apply({sub.xMin, sub.yMin}));
    c[1] = box_.ToPixels(m.Apply({sub.xMax(), sub.yMin}));
    c[2] = box_.ToPixels(m.Apply({sub.xMax(), sub.yMax()}));
    c[3] = box_.ToPixels(m.Apply({sub.xMin, sub.yMax()}));
    return true;
}

SDL_Rect SdlCanvasRenderer::SourceOf(const Quad& q) {
    SDL_Rect src{int(std::lround(q.u0 * q.texW)), int(std::lround((1 - q.v1) * q.texH)), 0, 0};
    src.w = std::max(1, int(std::lround(q.u1 * q.texW)) - src.x);
    src.h = std::max(1, int(std::lround((1 - q.v0) * q.texH)) - src.y);
    return src;
}

namespace {

bool AxisAligned(const Vec2 (&c)[4]) {
    return std::fabs(c[0].y - c[1].y) < 0.5f && std::fabs(c[0].x - c[3].x) < 0.5f;
}

// A quad that is not upright as SDL's turned copy takes it: the box it fills unturned, the
// angle and the mirror.
struct Turned {
    SDL_FRect dst;
    double angle;
    SDL_RendererFlip flip;
};
Turned TurnedOf(const Vec2 (&c)[4]) {
    const Vec2 c0 = c[0], c1 = c[1], c2 = c[2], c3 = c[3];
    float w = Length({c0.x, c0.y}, {c1.x, c1.y}), h = Length({c0.x, c0.y}, {c3.x, c3.y});
    SDL_FRect dst{(c0.x + c2.x) * 0.5f - w * 0.5f, (c0.y + c2.y) * 0.5f - h * 0.5f, w, h};
    double angle = std::atan2(c1.y - c0.y, c1.x - c0.x) * 180.0 / kPi;
    // Bottom-left to bottom-right then to top-left turns the other way on a mirrored quad.
    float cross = (c1.x - c0.x) * (c3.y - c0.y) - (c1.y - c0.y) * (c3.x - c0.x);
    return {dst, angle, cross > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE};
}

}  // namespace

bool SdlCanvasRenderer::DrawAtSize(const DrawCommand& c, int w, int h) {
    if (!blits_.turnsHere()) return false;
    Quad q;
    q.texW = w;
    q.texH = h;
    Vec2 corners[4];
    // An upright picture, mirrored or not, is drawn from its copies: the copies of a pop-in's
    // passing sizes serve its next pop-in too, when its picture may have gone.
    if (!QuadCorners(q, c.transform, c.rect, corners) || AxisAligned(corners)) return false;
    // Made from the picture itself: one not kept is left to the cache, which loads it.
    SDL_Texture* picture = sprites_.KeptSource(c.sprite);
    if (!picture) return false;
    const Turned t = TurnedOf(corners);
    // As DrawImage draws the copy: blended, unless it is opaque and at full alpha.
    return blits_.BlitRotatedAtSize(picture, w, h, ToSdl(c.color), SDL_BLENDMODE_BLEND,
                                    c.color.a >= 1.f, SourceOf(q), t.dst, t.angle, t.flip,
                                    clipped_ ? &clip_ : nullptr, c.sprite);
}

void SdlCanvasRenderer::DrawQuad(const Quad& q, const Affine& m, const Rect& r, Color color,
                                 SDL_BlendMode blend) {
    Vec2 corners[4];
    if (!QuadCorners(q, m, r, corners)) return;
    const Vec2 c0 = corners[0], c1 = corners[1], c2 = corners[2], c3 = corners[3];
    SDL_Rect src = SourceOf(q);
    bool axisAligned = AxisAligned(corners);
    if (!q.texture) {
        SDL_Color s = ToSdl(color);
        SDL_SetRenderDrawBlendMode(renderer_, blend);
        SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
        if (axisAligned) {
            SDL_FRect f{std::min(c0.x, c1.x), std::min(c0.y, c3.y), std::fabs(c1.x - c0.x),
                        std::fabs(c3.y - c0.y)};
            SDL_RenderFillRectF(renderer_, &f);
        } else {
            SDL_Vertex v[4];
            Vec2 pts[4] = {c0, c1, c2, c3};
            for (int i = 0; i < 4; ++i) v[i] = {{pts[i].x, pts[i].y}, s, {0, 0}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
        }
        return;
    }

    SetMods(q.texture, color, blend);
    if (axisAligned) {
        bool flipH = false, flipV = false;
        SDL_Rect dst = WholePixels(c0, c1, c3, flipH, flipV);
        // A pixel of rounding must not turn a straight copy into a rescale.
        if (std::abs(dst.w - src.w) <= 1) dst.w = src.w;
        if (std::abs(dst.h - src.h) <= 1) dst.h = src.h;
        if (dst.w <= 0 || dst.h <= 0) return;
        if (q.hasVisible && !flipH && !flipV && blend == SDL_BLENDMODE_BLEND && dst.w == src.w &&
            dst.h == src.h) {
            // Blending a fully transparent pixel changes nothing under it, tinted or faded.
            SDL_Rect part;
            if (!SDL_IntersectRect(&src, &q.visible, &part)) return;
            dst = {dst.x + part.x - src.x, dst.y + part.y - src.y, part.w, part.h};
            src = part;
        }
        if (!flipH && !flipV && blend == SDL_BLENDMODE_BLEND && dst.w == src.w && dst.h == src.h &&
            BlendHere(q.texture, src, dst, color))
            return;
        // A scaled copy (a particle drawn from its picture, a size not cached yet).
        if (!flipH && !flipV && blend == SDL_BLENDMODE_BLEND &&
            (dst.w != src.w || dst.h != src.h) && BlendHere(q.texture, src, dst, color))
            return;
        int flip = (flipH ? SDL_FLIP_HORIZONTAL : 0) | (flipV ? SDL_FLIP_VERTICAL : 0);
        // A mirrored copy (a picture turned half round lands here too) is SDL's turned copy.
        const SDL_FRect at{float(dst.x), float(dst.y), float(dst.w), float(dst.h)};
        if (flip && blits_.BlitRotated(q.texture, src, at, 0, SDL_RendererFlip(flip),
                                       clipped_ ? &clip_ : nullptr))
            return;
        if (flip)
            SDL_RenderCopyEx(renderer_, q.texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopy(renderer_, q.texture, &src, &dst);
        return;
    }
    const auto [dst, angle, flip] = TurnedOf(corners);
    // SDL's software turn makes and frees several surfaces per copy; the same turn is made
    // here into kept ones.
    if (blits_.BlitRotated(q.texture, src, dst, angle, flip, clipped_ ? &clip_ : nullptr)) return;
    SDL_RenderCopyExF(renderer_, q.texture, &src, &dst, angle, nullptr, flip);
}

// Draws a partly filled picture as a fan from the rectangle's centre, with the rim following its
// edges. It spans the whole texture and carries the colour in the vertices.
void SdlCanvasRenderer::DrawRadial(SDL_Texture* texture, const DrawCommand& c, Color color) {
    const Rect& r = c.rect;
    float sweep = 360.f * Clamp01(c.fillAmount);
    if (sweep <= 0.f || r.width <= 0 || r.height <= 0) return;
    // Angles are in the rectangle's own space, where y points up: 0 is right and 90 is top.
    // Origins 0 to 3 thus start at the bottom, right, top and left, and a clockwise fill lowers
    // the angle.
    static constexpr float kStart[4] = {-90.f, 0.f, 90.f, 180.f};
    float start = kStart[std::clamp(c.fillOrigin, 0, 3)];
    float dir = c.fillClockwise ? -1.f : 1.f;
    float hw = r.width * 0.5f, hh = r.height * 0.5f;
    Vec2 centre = r.Center();

    // Sweep angles relative to the start: the ends, every 10 degrees, and the corners, so the
    // edge of the fan follows the rectangle exactly.
    std::vector<float>& rel = radialAngles_;
    rel.assign({0.f, sweep});
    for (float a = 10.f; a < sweep; a += 10.f) rel.push_back(a);
    float cornerDeg = std::atan2(hh, hw) * 180.f / kPi;
    for (float ca : {cornerDeg, 180.f - cornerDeg, 180.f + cornerDeg, 360.f - cornerDeg}) {
        // Turns a corner's angle into the distance swept before reaching it. Starting at 90 and
        // going clockwise, the corner at 45 gives (45 - 90) * -1 + 720 = 765, so 45. The 720 keeps
        // the value positive, as fmod keeps the sign.
        float d = std::fmod((ca - start) * dir + 720.f, 360.f);
        if (d < sweep) rel.push_back(d);
    }
    // The corners were added after the regular steps; the fan needs its rim points in sweep order
    // or its triangles would overlap.
    std::sort(rel.begin(), rel.end());

    SDL_Color s = ToSdl(color);
    std::vector<SDL_Vertex>& v = radialVertices_;
    v.clear();
    auto vertex = [&](Vec2 local) {
        Vec2 p = box_.ToPixels(c.transform.Apply(local));
        // The second texture coordinate is turned over because texture rows run downwards.
        float u = (local.x - r.xMin) / r.width, t = 1.f - (local.y - r.yMin) / r.height;
        v.push_back({{p.x, p.y}, s, {u, t}});
    };
    // The centre has to be vertex 0, as each triangle below refers to it.
    vertex(centre);
    for (float a : rel) {
        float rad = (start + dir * a) * kPi / 180.f;
        float cs = std::cos(rad), sn = std::sin(rad);
        // The ray ends at whichever side it meets first. At angle 0 with half sizes 50 and 30, the
        // sides give 50 and 1e9, so it stops at 50; 1e9 stands in where the ray runs parallel to a
        // side and the division would fail.
        float t = std::min(std::fabs(cs) > 1e-6f ? hw / std::fabs(cs) : 1e9f,
                           std::fabs(sn) > 1e-6f ? hh / std::fabs(sn) : 1e9f);
        vertex({centre.x + cs * t, centre.y + sn * t});
    }
    std::vector<int>& idx = radialIndices_;
    idx.clear();
    for (int i = 1; i + 1 < int(v.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    if (texture) {
        // The vertices already hold the colour, so a tint or fade left on the shared texture by an
        // earlier draw is reset.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(renderer_, texture, v.data(), int(v.size()), idx.data(), int(idx.size()));
}

// The noise depends on the size alone, so pictures of equal size share it. The width fills the
// key's upper 32 bits, and the cost is counted as one byte a pixel.
const std::vector<uint8_t>& SdlCanvasRenderer::NoiseFor(int w, int h) {
    long long key = (long long)w << 32 | (long long)h;
    if (auto* hit = noise_.Find(key)) return *hit;
    return noise_.Insert(key, SdlEffects::Noise(w, h), size_t(w) * size_t(h));
}

// Returns the texture to draw in place of `plain`, or null when the picture is fully dissolved and
// nothing should be drawn. The results belong to effects_ and are only borrowed for this command.
// `identity` must tell apart different pictures of one size, since the cache key is built from it.
SDL_Texture* SdlCanvasRenderer::WithEffects(const DrawCommand& c, SDL_Texture* plain,
                                            SDL_Surface* pixels, std::string_view identity,
                                            Overlays& overlays) {
    overlays = {};
    if (!pixels) return plain;
    int w = pixels->w, h = pixels->h;
    size_t bytes = size_t(w) * size_t(h) * 4;
    std::string size = std::to_string(w);
    size.append("x").append(std::to_string(h)).append("|");
    SDL_Texture* result = plain;
    if (c.dissolve && c.dissolveFactor > 0.f) {
        if (c.dissolveFactor >= 1.f) return nullptr;
        const UIDissolve& d = *c.dissolve;
        SDL_Color e = ToSdl(d.edgeColor);
        // A picture "a" of 64 by 32 pixels at a factor of 0.5 starts its key with "D|a64x32|128|".
        // Factors that round to the same step share one cached picture, which spares remaking it
        // for tiny changes.
        key_.assign("D|").append(identity).append(size);
        for (int v : {Quantize(c.dissolveFactor, 255), Quantize(d.edgeWidth, 100),
                      Quantize(d.softness, 100), e.r * 65536 + e.g * 256 + e.b})
            key_.append(std::to_string(v)).push_back('|');
        std::string& edgeKey = edgeKey_;
        edgeKey.assign(key_).append("edge");
        TexturePtr* body = effects_.Find(key_);
        // The body and its edge are cached as separate entries; if either is missing, both are
        // made again.
        TexturePtr* glow = effects_.Find(edgeKey);
        if (body && glow) {
            result = body->get();
            overlays.edge = glow->get();
        } else {
            SdlEffects::DissolveParams p{c.dissolveFactor, d.edgeWidth, d.softness, d.edgeColor};
            SurfacePtr edge;
            SurfacePtr s = SdlEffects::Dissolve(pixels, NoiseFor(w, h), p, &edge);
            TexturePtr t(s ? SDL_CreateTextureFromSurface(renderer_, s.get()) : nullptr);
            TexturePtr g(edge ? SDL_CreateTextureFromSurface(renderer_, edge.get()) : nullptr);
            if (t) result = effects_.Insert(key_, std::move(t), bytes).get();
            if (g) overlays.edge = effects_.Insert(edgeKey, std::move(g), bytes).get();
            // The second insert may have pushed out the first when the cache is tiny.
            if (TexturePtr* again = effects_.Find(key_))
                result = again->get();
            else
                result = plain;
        }
    }
    if (c.shiny && c.shinyFactor > 0.f && c.shinyFactor < 1.f) {
        const UIShiny& sh = *c.shiny;
        // The shine gets its own prefix and is made from the undissolved pixels, so its entry does
        // not depend on the dissolve's state.
        key_.assign("S|").append(identity).append(size);
        for (int v :
             {Quantize(c.shinyFactor, 200), Quantize(sh.width, 100), int(sh.rotation),
              Quantize(sh.softness, 100), int(sh.brightness * 100), Quantize(sh.gloss, 100)})
            key_.append(std::to_string(v)).push_back('|');
        if (TexturePtr* hit = effects_.Find(key_)) {
            overlays.shine = hit->get();
        } else {
            SdlEffects::ShineParams p{c.shinyFactor, sh.width,      sh.rotation,
                                      sh.softness,   sh.brightness, sh.gloss};
            SurfacePtr s = SdlEffects::Shine(pixels, p);
            TexturePtr t(s ? SDL_CreateTextureFromSurface(renderer_, s.get()) : nullptr);
            if (t) overlays.shine = effects_.Insert(key_, std::move(t), bytes).get();
        }
    }
    return result;
}

// Lays the effect textures over the picture using the same cut, so a partial fill also cuts them.
// They keep their own colours and take only the command's alpha; the shine is added to what lies
// below.
void SdlCanvasRenderer::DrawOverlays(const Overlays& o, const Quad& q, const Affine& m,
                                     const Rect& r, float alpha) {
    Quad oq = q;
    oq.hasVisible = false;  // the overlays' pixels are not the picture's
    if (o.edge) {
        oq.texture = o.edge;
        DrawQuad(oq, m, r, {1, 1, 1, alpha});
    }
    if (o.shine) {
        oq.texture = o.shine;
        DrawQuad(oq, m, r, {1, 1, 1, alpha}, SDL_BLENDMODE_ADD);
    }
}

size_t SdlCanvasRenderer::HeldBytes() const {
    return sprites_.scaledBytes() + sprites_.sourceBytes() + texts_.bytes() + effects_.cost() +
           noise_.cost();
}

std::string SdlCanvasRenderer::CacheDetail() const {
    constexpr double kMiB = 1048576.0;
    char buf[320];
    std::snprintf(buf, sizeof buf,
                  "memory caches: sources %zu %.1f MiB, scaled %zu %.1f MiB (passing %zu), "
                  "texts %zu %.1f MiB, fonts %zu, effects %zu %.1f MiB, noise %zu %.1f MiB\n",
                  sprites_.sourceCount(), double(sprites_.sourceBytes()) / kMiB,
                  sprites_.scaledCount(), double(sprites_.scaledBytes()) / kMiB,
                  sprites_.passingCount(), texts_.count(), double(texts_.bytes()) / kMiB,
                  texts_.fontCount(), effects_.size(), double(effects_.cost()) / kMiB,
                  noise_.size(), double(noise_.cost()) / kMiB);
    return buf;
}

void SdlCanvasRenderer::DropUnused() {
    const size_t before = HeldBytes();
    sprites_.DropUnused();
    texts_.DropUnused();
    if (frame_ > CacheBudgets::kUnusedFrames) {
        effects_.DropUnusedBefore(frame_ - CacheBudgets::kUnusedFrames);
        noise_.DropUnusedBefore(frame_ - CacheBudgets::kUnusedFrames);
    }
    const size_t after = HeldBytes();
    if (after < before) letGo_ += before - after;
    // The picture stretched copies are made in is as large as the largest one (a board popping
    // in): let go once no copy was stretched for as long.
    if (long n = blits_.stretchedHere(); n != lastStretched_) {
        lastStretched_ = n;
        stretchedAt_ = frame_;
    } else if (frame_ - stretchedAt_ == CacheBudgets::kUnusedFrames) {
        blits_.ReleaseScratch();
    }
    // The same for the surfaces turned copies are made in (the reveal's swirl).
    if (long n = blits_.rotatedHere(); n != lastRotated_) {
        lastRotated_ = n;
        rotatedAt_ = frame_;
    } else if (frame_ - rotatedAt_ == CacheBudgets::kUnusedFrames) {
        blits_.ReleaseRotationScratch();
    }
}

void SdlCanvasRenderer::DrawImage(const DrawCommand& c, bool steadySize, bool atRest) {
    const Rect& r = c.rect;
    SDL_FPoint px = PixelSize(c.transform, r);
    if (px.x < 0.5f || px.y < 0.5f) return;
    int w = std::max(1, int(std::lround(px.x))), h = std::max(1, int(std::lround(px.y)));

    Quad q;
    Overlays overlays;
    SdlSpriteCache::Facts facts;
    bool effects = (c.dissolve && c.dissolveFactor > 0.f) ||
                   (c.shiny && c.shinyFactor > 0.f && c.shinyFactor < 1.f);
    bool radial = c.imageType == Image::Type::Filled &&
                  c.fillMethod == Image::FillMethod::Radial360 && Clamp01(c.fillAmount) < 1.f;
    // Plain colour without effects is a filled rectangle; otherwise a (white) picture.
    if (!c.sprite.empty() || effects) {
        // A size still changing draws from the source, scaled on the fly.
        if (steadySize || effects) {
            // A turned picture (the reveal's swirl) is drawn from the picture itself as from
            // its copy at this size, so that a size that keeps changing makes no copy of each.
            if (!effects && c.imageType == Image::Type::Simple && DrawAtSize(c, w, h))
                return;
            // The pixels first: asking for them may remake the entry and its texture.
            SDL_Surface* pixels =
                effects ? sprites_.ScaledSurface(c.sprite, w, h, atRest) : nullptr;
            // Only a straight copy (an opaque picture at full alpha) lays down the same colours
            // from the output's format; blending, triangles and effects take ARGB8888.
            bool copyable = c.color.a >= 1.f && !effects && !radial;
            q.texture = sprites_.Scaled(c.sprite, w, h, &facts, copyable, atRest);
            q.texW = w;
            q.texH = h;
            q.hasVisible = !effects;
            q.visible = facts.visible;
            if (effects) {
                q.texture = WithEffects(c, q.texture, pixels, c.sprite, overlays);
                if (!q.texture) return;
            }
        } else {
            q.texture = sprites_.Source(c.sprite);
            if (q.texture) SDL_QueryTexture(q.texture, nullptr, nullptr, &q.texW, &q.texH);
        }
        if (!q.texture) return;
    }

    if (c.imageType == Image::Type::Filled) {
        float f = Clamp01(c.fillAmount);
        if (f <= 0.f) return;
        switch (c.fillMethod) {
            case Image::FillMethod::Horizontal:
                if (c.fillOrigin == Image::Right)
                    q.u0 = 1.f - f;
                else
                    q.u1 = f;
                break;
            case Image::FillMethod::Vertical:
                if (c.fillOrigin == Image::Top)
                    q.v0 = 1.f - f;
                else
                    q.v1 = f;
                break;
            case Image::FillMethod::Radial360:
                if (f < 1.f) {
                    DrawRadial(q.texture, c, c.color);
                    return;
                }
                break;
        }
    }
    // An opaque picture at full alpha needs no blending: a straight copy is much cheaper.
    bool copy = facts.opaque && c.color.a >= 1.f && !(c.dissolve && c.dissolveFactor > 0.f);
    DrawQuad(q, c.transform, r, c.color, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    DrawOverlays(overlays, q, c.transform, r, c.color.a);
}

// Lays out the text and finds where its block sits in the command's rectangle. Prepare and
// DrawText both use it, so the bounds and the drawing agree. On false there is nothing to draw and
// `block` is not set.
bool SdlCanvasRenderer::TextBlock(const DrawCommand& c, const SdlTextCache::Rendered*& t,
                                  Rect& block, float& pixelScale) {
    const Rect& r = c.rect;
    float objScale = std::hypot(c.transform.a, c.transform.c);
    pixelScale = box_.scale * objScale;
    if (pixelScale <= 0.f || c.text.empty()) return false;
    SdlTextCache::Request req;
    req.text = c.text;
    req.style = c.textStyle;
    req.pixelScale = pixelScale;
    req.boxWidth = r.width;
    req.boxHeight = r.height;
    t = texts_.Get(req);
    if (!t) return false;

    // The text is measured in pixels and brought back to the rectangle's units: 200 pixels at a
    // scale of 2 are 100 units.
    float bw = t->width / pixelScale, bh = t->height / pixelScale;
    // The alignment counts row by row from the top left: 5 gives column 2 and row 1, the right end
    // of the middle row.
    int col = int(c.textStyle.alignment) % 3, row = int(c.textStyle.alignment) / 3;
    float x0 = col == 0 ? r.xMin : col == 1 ? r.xMin + (r.width - bw) * 0.5f : r.xMax() - bw;
    // y points up here, so the top row starts at yMax. In the middle, a block of 20 in a height of
    // 100 has its top at 60 and its bottom at 40.
    float yTop = row == 0 ? r.yMax() : row == 1 ? r.yMin + (r.height + bh) * 0.5f : r.yMin + bh;
    block = {x0, yTop - bh, bw, bh};
    return true;
}

void SdlCanvasRenderer::DrawText(const DrawCommand& c) {
    const SdlTextCache::Rendered* t = nullptr;
    Rect block;
    float pixelScale = 0;
    if (!TextBlock(c, t, block, pixelScale)) return;

    Quad q;
    q.texture = t->texture.get();
    q.texW = t->width;
    q.texH = t->height;
    Overlays overlays;
    if ((c.dissolve && c.dissolveFactor > 0.f) || (c.shiny && c.shinyFactor > 0.f)) {
        // WithEffects adds the size and the effect's values itself. The command's colour is left
        // out, as DrawQuad applies it when drawing.
        identity_.assign("T|").append(c.text).append("|");
        identity_.append(std::to_string(t->pixelSize)).append(c.textStyle.bold ? "b" : "r");
        q.texture = WithEffects(c, q.texture, t->surface.get(), identity_, overlays);
        if (!q.texture) return;
    }
    DrawQuad(q, c.transform, block, c.color);
    DrawOverlays(overlays, q, c.transform, block, c.color.a);
}

// Particles use the source picture directly, so their changing sizes do not fill the cache of
// scaled copies. Without a sprite the quad is plain colour; a sprite that gives no texture draws
// nothing.
void SdlCanvasRenderer::DrawParticle(const DrawCommand& c) {
    Quad q;
    if (!c.sprite.empty()) {
        q.texture = sprites_.Source(c.sprite);
        if (!q.texture) return;
        SDL_QueryTexture(q.texture, nullptr, nullptr, &q.texW, &q.texH);
    }
    DrawQuad(q, c.transform, c.rect, c.color);
}

}  // namespace engine
