/*
 * Turns label requests into white textures and caches the results. Get settles the font size,
 * through FitSize when the style sizes itself, and looks the label up by its pixel-based key; on a
 * miss Render lays the text out, draws the lines and composes them into one image. FitSize and
 * Render share Layout and Font, so a size is judged by the same line breaking that is drawn.
 * Faces, fitted sizes and finished labels live in separate caches that own their entries, so a
 * pointer from Get or Font should not be held past later calls that may evict it.
 */
#include "engine/backend/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlBlend.h"
#include "engine/core/BoundedFile.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Fonts are checked like every other file (a regular file, within the asset limit), then read
// by the text renderer as it needs them rather than kept whole in memory.
std::filesystem::path Checked(const std::filesystem::path& path, Log& log) {
    std::string none, error;
    uint64_t size = 0;
    if (BoundedFile::ReadStart(path, BoundedFile::kAssetLimit, 0, none, size, error) !=
        BoundedFile::Result::Ok) {
        log.Warning("Font " + path.string() + " " + error);
        return {};
    }
    if (size == 0) {
        log.Warning("Font " + path.string() + " is empty");
        return {};
    }
    return path;
}

// 0 left, 1 centre, 2 right.
int HorizontalOf(TextStyle::Alignment a) {
    // Relies on the alignments being numbered in rows of three, each row running left, centre,
    // right: 5 gives 2, right.
    return int(a) % 3;
}

constexpr int kMaxPixelSize = 512;

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer, const std::filesystem::path& font,
                           const std::filesystem::path& boldFont, Log& log, size_t maxBytes)
    : renderer_(renderer),
      log_(log),
      fonts_(CacheBudgets::kFonts, CacheBudgets::kFontEntries),
      cache_(maxBytes, CacheBudgets::kTextEntries),
      fitted_(CacheBudgets::kFittedSizes, CacheBudgets::kFittedEntries),
      readable_(SdlBlend::ReadsInPlace(renderer)) {
    // A failed check leaves an empty path instead of throwing. ok() needs both paths, so one
    // missing face makes Get return nullptr for regular and bold text alike.
    regular_ = Checked(font, log_);
    bold_ = Checked(boldFont, log_);
    if (regular_.empty())
        log_.Error("Cannot read the text font " + font.string() + "; texts are not drawn");
    if (bold_.empty())
        log_.Error("Cannot read the bold text font " + boldFont.string() + "; texts are not drawn");
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    // The lowest bit holds the weight: 24 pixels is 48 regular and 49 bold. Clamping comes first,
    // so oversized requests share one face.
    long key = pixelSize * 2 + (bold ? 1 : 0);
    if (FontPtr* hit = fonts_.Find(key)) return hit->get();
    const std::filesystem::path& file = bold ? bold_ : regular_;
    if (file.empty()) return nullptr;
    // Each face reads its own stream: the file stays open while the face is cached.
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    // The 1 hands the stream to SDL_ttf, which closes it with the font, or at once if opening
    // fails.
    FontPtr font(rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr);
    if (!font) {
        // Logged once per cache; the failure itself is not remembered, so later calls try to open
        // the face again.
        if (!warned_) log_.Error(std::string("Cannot open the text font: ") + TTF_GetError());
        warned_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return fonts_.Insert(key, std::move(font), 1).get();
}

int SdlTextCache::TextWidth(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

std::vector<std::string> SdlTextCache::Layout(std::string_view text, int pixelSize, bool bold,
                                              int maxWidth) {
    std::vector<std::string> lines;
    TTF_Font* font = Font(pixelSize, bold);
    size_t start = 0;
    // The <= lets a trailing newline produce a last empty line: "a\n" gives "a" and "". An empty
    // text gives one empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (!font || maxWidth <= 0) {
            lines.emplace_back(para);
        } else {
            std::string line;
            size_t i = 0;
            bool any = false;
            while (i < para.size()) {
                size_t sp = para.find(' ', i);
                std::string_view word =
                    para.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp - i);
                i = sp == std::string_view::npos ? para.size() : sp + 1;
                // Testing any as well as the empty line keeps leading spaces: " a" splits into ""
                // and "a", which join back to " a".
                std::string candidate =
                    line.empty() && !any ? std::string(word) : line + " " + std::string(word);
                // The first word is accepted whatever its width, so an overlong word never leaves
                // an empty line before it.
                if (any && TextWidth(font, candidate) > maxWidth) {
                    lines.push_back(line);
                    line = std::string(word);
                } else {
                    line = std::move(candidate);
                }
                any = true;
            }
            lines.push_back(line);
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

float SdlTextCache::FitSize(const Request& r) {
    const TextStyle& st = r.style;
    auto fits = [&](int size) {
        int px = std::max(1, int(std::lround(size * r.pixelScale)));
        // Rounded as Get rounds the wrap width, so the breaks measured here match those Render
        // makes.
        int boxW = int(std::floor(r.boxWidth * r.pixelScale + 0.5f));
        int boxH = int(std::floor(r.boxHeight * r.pixelScale + 0.5f));
        TTF_Font* font = Font(px, st.bold);
        // Without a face nothing can be measured; answering true ends the search at the maximum
        // size.
        if (!font) return true;
        auto lines = Layout(r.text, px, st.bold, st.wrap ? boxW : 0);
        int widest = 0;
        for (const auto& l : lines) widest = std::max(widest, TextWidth(font, l));
        // Width is checked even for wrapped text, since a single word can still be wider than the
        // box.
        return widest <= boxW && int(lines.size()) * TTF_FontLineSkip(font) <= boxH;
    };
    int lo = int(std::ceil(st.fontSizeMin)), hi = int(std::floor(st.fontSizeMax));
    // No whole size lies in the range, as with 10.5 to 10.9, where lo is 11 and hi is 10.
    if (hi < lo) return st.fontSizeMin;
    if (fits(hi)) return float(hi);
    // fits(lo - 1) stands for "the smallest"; search the last size that fits.
    int best = lo;
    // Assumes that sizes below a fitting one fit too. For 10 to 20 with 14 the largest fit, it
    // tries 15, 12, 13 and 14, then returns 14.
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return float(best);
}

SdlTextCache::Rendered SdlTextCache::Render(const Key& key) {
    Rendered out;
    out.pixelSize = key.pixelSize;
    TTF_Font* font = Font(key.pixelSize, key.bold);
    if (!font) return out;
    auto lines = Layout(key.text, key.pixelSize, key.bold, key.wrap ? key.boxWidth : 0);
    std::vector<SurfacePtr> rendered;
    // Starts at 1 so that a text of blank lines still gets a texture of valid size.
    int width = 1;
    for (const auto& l : lines) {
        // Blank lines keep a null entry, so the index below still gives each line its row.
        SDL_Surface* s =
            l.empty() ? nullptr
                      : TTF_RenderUTF8_Blended(font, l.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) width = std::max(width, s->w);
        rendered.emplace_back(s);
    }
    int skip = TTF_FontLineSkip(font);
    // The last line needs its full height, not the line skip: three lines with skip 20 and height
    // 18 take 58 pixels.
    int height = std::max(1, int(lines.size() - 1) * skip + TTF_FontHeight(font));
    // Tinted labels are blended by SdlBlend straight from a software renderer's pixels. Its
    // streaming texture keeps them where a lock finds them: the label is drawn straight into
    // it, and the surface kept for effects is a view of those pixels, not a second copy.
    if (readable_) {
        TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height));
        void* pixels = nullptr;
        int pitch = 0;
        if (texture && SDL_LockTexture(texture.get(), nullptr, &pixels, &pitch) == 0) {
            SDL_UnlockTexture(texture.get());
            out.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch,
                                                                 SDL_PIXELFORMAT_ARGB8888));
            // The view does not own its pixels, so the texture must outlive it; Rendered declares
            // the surface after the texture, so it is destroyed first.
            if (out.surface) out.texture = std::move(texture);
        }
    }
    if (!out.surface)
        out.surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out.surface) return out;
    // Transparent but white, so filtering at glyph edges does not mix in a dark colour.
    SDL_FillRect(out.surface.get(), nullptr, 0x00FFFFFFu);
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i].get();
        if (!s) continue;
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        // Lines align within the widest line, not the box: a 40-pixel line in a width of 100
        // starts at 0, 30 or 60.
        int x = key.halign == 0 ? 0 : key.halign == 1 ? (width - s->w) / 2 : width - s->w;
        SDL_Rect dst{x, int(i) * skip, s->w, s->h};
        SDL_BlitSurface(s, nullptr, out.surface.get(), &dst);
    }
    out.width = width;
    out.height = height;
    // Must be set before the fallbacks below, which create a texture holding its own copy of the
    // pixels.
    out.shared = out.texture != nullptr;
    if (!out.texture && readable_)
        out.texture.reset(SdlBlend::ReadableTexture(renderer_, out.surface.get()));
    if (!out.texture) out.texture.reset(SDL_CreateTextureFromSurface(renderer_, out.surface.get()));
    if (out.texture) SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    ++renderCount_;
    return out;
}

const SdlTextCache::Rendered* SdlTextCache::Get(const Request& r) {
    if (r.text.empty() || !ok() || r.pixelScale <= 0) return nullptr;
    const TextStyle& st = r.style;
    float size = st.fontSize;
    if (st.autoSize) {
        // The reused key takes other meanings here: pixelSize packs both size limits in sixteenths
        // (10 and 20 give 160 * 65536 + 320) and halign holds the scale. Each field is set, or
        // values from the previous lookup would remain.
        lookup_.text.assign(r.text);
        lookup_.pixelSize =
            int(std::lround(st.fontSizeMin * 16)) * 65536 + int(std::lround(st.fontSizeMax * 16));
        lookup_.boxWidth = int(std::lround(r.boxWidth * r.pixelScale));
        lookup_.boxHeight = int(std::lround(r.boxHeight * r.pixelScale));
        lookup_.bold = st.bold;
        lookup_.wrap = st.wrap;
        lookup_.halign = int(std::lround(r.pixelScale * 4096));
        // FitSize must leave lookup_ alone, because its result is stored under that key.
        if (float* hit = fitted_.Find(lookup_))
            size = *hit;
        else
            size = fitted_.Insert(lookup_, FitSize(r), 1);
    }
    int px = std::clamp(int(std::lround(size * r.pixelScale)), 1, kMaxPixelSize);
    lookup_.text.assign(r.text);
    lookup_.pixelSize = px;
    // Zero without wrapping, so box width changes reuse the label; at least 1 with it, since
    // Layout takes 0 as no wrapping.
    lookup_.boxWidth = st.wrap ? std::max(1, int(std::floor(r.boxWidth * r.pixelScale + 0.5f))) : 0;
    // Box height affects only the fitted size, not the drawn pixels, so it must not split the
    // cache.
    lookup_.boxHeight = 0;
    lookup_.bold = st.bold;
    lookup_.wrap = st.wrap;
    lookup_.halign = HorizontalOf(st.alignment);
    if (Rendered* hit = cache_.Find(lookup_)) return hit;
    Key key = lookup_;
    Rendered made = Render(key);
    // Failures are not cached, so the next request renders again.
    if (!made.texture) return nullptr;
    // The texture and the surface kept for effects, one set of pixels when the surface is a
    // view of the texture's.
    size_t cost = size_t(made.width) * size_t(made.height) * (made.shared ? 4 : 8);
    return &cache_.Insert(key, std::move(made), cost);
}

}  // namespace engine
