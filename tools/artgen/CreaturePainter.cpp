/*
 * Turns the manifest's animals into tinted glyph surfaces once, then composes square pictures from
 * them. Prepare has to run first, since Paint and Clone read the map it fills. Paint looks a job's
 * animals up in that map, lays down a disc coloured from their averages, has Figure build the
 * animals on a separate transparent layer, and puts shadow, outline and figure on the disc. Figure
 * picks a split or a big-body layout and adds stickers, steered by two bits of the name's hash.
 */
#include "CreaturePainter.h"

#include <algorithm>
#include <cmath>

#include "DrawnGlyphs.h"

namespace artgen {

namespace {

// FNV-1a over the bytes, with unsigned wraparound as part of the algorithm. The same name gives
// the same value on every run, so a picture keeps its layout when it is painted again; changing
// this function reshuffles the layouts.
uint32_t Hash(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Recolours a glyph towards `tint`, keeping its shading.
Surface Tinted(cairo_surface_t* src, const Color& tint, double amount) {
    const int w = cairo_image_surface_get_width(src);
    const int h = cairo_image_surface_get_height(src);
    Surface out = paint::NewSurface(w, h);
    // Cairo wants a flush before its pixels are touched directly and a mark_dirty after they are
    // written.
    cairo_surface_flush(src);
    cairo_surface_flush(out.get());
    const uint8_t* s = cairo_image_surface_get_data(src);
    uint8_t* d = cairo_image_surface_get_data(out.get());
    const int ss = cairo_image_surface_get_stride(src);
    const int ds = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and may exceed w * 4, so rows are found by byte offset before
        // the cast to pixels.
        const auto* sr = reinterpret_cast<const uint32_t*>(s + y * ss);
        auto* dr = reinterpret_cast<uint32_t*>(d + y * ds);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = sr[x];
            const double a = (p >> 24) / 255.0;
            // Leaves fully transparent pixels empty and keeps the divisions by alpha below from
            // dividing by zero.
            if (a <= 0) {
                dr[x] = 0;
                continue;
            }
            // Undoes the premultiplication: a stored red of 64 under alpha 128 is really 0.5.
            // Without this, soft edges would count as dark.
            const double r = ((p >> 16) & 0xff) / 255.0 / a;
            const double g = ((p >> 8) & 0xff) / 255.0 / a;
            const double b = (p & 0xff) / 255.0 / a;
            const double lum = 0.299 * r + 0.587 * g + 0.114 * b;
            // Black maps to 0.35 of the tint and white to 1.30, so dark features stay visible and
            // highlights can clamp at full. The tint comes through unchanged at a luminance of
            // about 0.68.
            const double shade = 0.35 + 0.95 * lum;
            // Blends from the original towards the shaded tint by `amount`, then multiplies by
            // alpha again, because the surface stores premultiplied colour.
            auto channel = [&](double orig, double t) {
                const double v = std::clamp(t * shade, 0.0, 1.0);
                return static_cast<uint32_t>(std::lround((orig + (v - orig) * amount) * a * 255));
            };
            dr[x] = (static_cast<uint32_t>(a * 255 + 0.5) << 24) | (channel(r, tint.r) << 16) |
                    (channel(g, tint.g) << 8) | channel(b, tint.b);
        }
    }
    cairo_surface_mark_dirty(out.get());
    return out;
}

// Mean straight colour of the mostly opaque pixels, with alpha 1. Prepare stores it for each
// animal; Paint and Figure use it for the backdrop and for tinting the big body.
Color Average(cairo_surface_t* src) {
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src);
    const int h = cairo_image_surface_get_height(src);
    const int stride = cairo_image_surface_get_stride(src);
    const uint8_t* data = cairo_image_surface_get_data(src);
    double r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t a = row[x] >> 24;
            // Pixels under half alpha are skipped: they are soft edges, and dividing their small
            // rounded values by alpha would be imprecise.
            if (a < 128) continue;
            r += ((row[x] >> 16) & 0xff) * 255.0 / a;
            g += ((row[x] >> 8) & 0xff) * 255.0 / a;
            b += (row[x] & 0xff) * 255.0 / a;
            n += 1;
        }
    }
    // A glyph without a single pixel of alpha 128 or more yields a neutral grey instead of a
    // division by zero.
    if (n == 0) return Color{0.6, 0.6, 0.6, 1};
    return Color{r / n / 255, g / n / 255, b / n / 255, 1};
}

// Paints `glyph` fitted into a square box of side `box` centred on (cx, cy).
void DrawGlyph(cairo_t* cr, cairo_surface_t* glyph, double cx, double cy, double box) {
    const double gw = cairo_image_surface_get_width(glyph);
    const double gh = cairo_image_surface_get_height(glyph);
    // The longer side fills the box and the other keeps its proportion: a 100x50 glyph in a box of
    // 200 is scaled by 2 to 200x100.
    const double scale = box / std::max(gw, gh);
    cairo_save(cr);
    cairo_translate(cr, cx - gw * scale / 2, cy - gh * scale / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, glyph, 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source surface.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The backdrop keeps the animals' hue but is always bright and clearly coloured.
Color Backdrop(const Color& c) {
    // Converts to hue, saturation and value, replaces the last two and converts back. For {0.8,
    // 0.6, 0.4} chroma is 0.4, hue 0.5 and saturation 0.5; k is 0.48, x is 0.24 and m is 0.48,
    // which gives {0.96, 0.72, 0.48}.
    const double mx = std::max({c.r, c.g, c.b});
    const double mn = std::min({c.r, c.g, c.b});
    const double chroma = mx - mn;
    if (chroma < 0.08) return Color{0.80, 0.84, 0.92, 1};  // grey animals get a cool blue-grey
    double hue = 0;
    if (mx == c.r) {
        // Adding 6 before the modulo keeps reds that lean to blue positive: -0.5 becomes 5.5.
        hue = std::fmod((c.g - c.b) / chroma + 6, 6);
    } else if (mx == c.g) {
        hue = (c.b - c.r) / chroma + 2;
    } else {
        hue = (c.r - c.g) / chroma + 4;
    }
    // The grey test above guarantees that mx is above zero here.
    const double sat = std::clamp(chroma / mx, 0.35, 0.55);
    const double val = 0.96;
    const double x = val * sat * (1 - std::fabs(std::fmod(hue, 2) - 1));
    const double k = val * sat;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue) % 6) {
        case 0:
            r = k;
            g = x;
            break;
        case 1:
            r = x;
            g = k;
            break;
        case 2:
            g = k;
            b = x;
            break;
        case 3:
            g = x;
            b = k;
            break;
        case 4:
            r = x;
            b = k;
            break;
        default:
            r = k;
            b = x;
            break;
    }
    const double m = val - k;
    return Color{r + m, g + m, b + m, 1};
}

}  // namespace

// Keeps only a pointer and a reference, so the font and the manifest must outlive this painter and
// its clones.
CreaturePainter::CreaturePainter(EmojiFont& font, const ArtManifest& manifest)
    : font_(&font), manifest_(manifest) {}

CreaturePainter CreaturePainter::Clone() const {
    // The pixels are copied but the specs still point into the same manifest, and the font pointer
    // is shared too. Paint uses neither font_ nor the other painter's surfaces.
    CreaturePainter copy(*font_, manifest_);
    for (const auto& [name, art] : arts_) {
        Art a;
        a.spec = art.spec;
        a.average = art.average;
        const int w = cairo_image_surface_get_width(art.glyph.get());
        const int h = cairo_image_surface_get_height(art.glyph.get());
        a.glyph = paint::NewSurface(w, h);
        Context c = paint::NewContext(a.glyph);
        cairo_set_source_surface(c.get(), art.glyph.get(), 0, 0);
        // SOURCE replaces the target pixels, alpha included, instead of blending over them.
        cairo_set_operator(c.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(c.get());
        copy.arts_.emplace(name, std::move(a));
    }
    return copy;
}

void CreaturePainter::Prepare(std::vector<std::string>& errors) {
    for (const auto& spec : manifest_.Animals()) {
        Surface drawing;
        if (!spec.drawing.empty()) {
            drawing = drawn::Glyph(spec.drawing);
            if (!drawing) {
                errors.push_back("no drawing '" + spec.drawing + "' for animal " + spec.name);
                // A named drawing that does not exist is not replaced by the codepoint. The animal
                // gets no entry, so Paint leaves it out.
                continue;
            }
        }
        cairo_surface_t* glyph = drawing ? drawing.get() : font_->Glyph(spec.codepoint);
        if (glyph == nullptr) {
            errors.push_back("the emoji font has no glyph for animal " + spec.name);
            continue;
        }
        Art art;
        // Points into the manifest's vector; loading the animals again after this could leave it
        // dangling.
        art.spec = &spec;
        if (spec.tint) {
            art.glyph = Tinted(glyph, *spec.tint, spec.tintAmount);
        } else {
            // Takes a reference of its own, because Surface destroys one on release. The font
            // keeps its cached glyph, and a drawing survives the end of this loop pass.
            art.glyph = Surface(cairo_surface_reference(glyph));
        }
        art.average = Average(art.glyph.get());
        // With a repeated name, emplace keeps the first entry.
        arts_.emplace(spec.name, std::move(art));
    }
}

Surface CreaturePainter::Paint(const PictureJob& job, int size) const {
    std::vector<const Art*> arts;
    for (const auto& name : job.animals) {
        auto it = arts_.find(name);
        // Names without a prepared glyph are dropped here; if none is left, the picture becomes
        // the question mark below.
        if (it != arts_.end()) arts.push_back(&it->second);
    }
    const double s = size;
    Surface out = paint::NewSurface(size, size);
    Context ctx = paint::NewContext(out);
    cairo_t* cr = ctx.get();

    Color base{0.62, 0.64, 0.70, 1};
    if (!arts.empty()) {
        base = Color{0, 0, 0, 1};
        for (const Art* a : arts) {
            // Dividing each share by the count makes the sum a plain mean that stays within 0..1.
            base.r += a->average.r / arts.size();
            base.g += a->average.g / arts.size();
            base.b += a->average.b / arts.size();
        }
    }
    const Color back = Backdrop(base);

    // Backdrop: a soft disc with a light centre and a thin bright rim.
    const double radius = s * 0.46;
    paint::SoftShadow(
        cr, size, size,
        [&](cairo_t* c) {
            cairo_arc(c, s / 2, s / 2 + s * 0.015, radius, 0, 2 * M_PI);
            cairo_fill(c);
        },
        s * 0.03, 0, 0, Color{0, 0, 0, 0.30});
    cairo_pattern_t* disc =
        cairo_pattern_create_radial(s * 0.45, s * 0.38, s * 0.05, s / 2, s / 2, radius);
    const Color inner = back.Lighter(0.55);
    const Color outer = back.Darker(0.1);
    cairo_pattern_add_color_stop_rgba(disc, 0, inner.r, inner.g, inner.b, 1);
    cairo_pattern_add_color_stop_rgba(disc, 1, outer.r, outer.g, outer.b, 1);
    cairo_arc(cr, s / 2, s / 2, radius, 0, 2 * M_PI);
    cairo_set_source(cr, disc);
    // Preserves the circle so that the rim stroke below can reuse it. The context holds its own
    // reference to the gradient, so the pattern can be destroyed before the stroke.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(disc);
    cairo_set_line_width(cr, s * 0.014);
    paint::SetColor(cr, Color{1, 1, 1, 0.75});
    cairo_stroke(cr);

    if (arts.empty()) {
        const Color ink{0.35, 0.36, 0.42, 1};
        const Color white{1, 1, 1, 1};
        paint::Label(cr, "?", s / 2, s / 2, s * 0.5, white, &ink, s * 0.03);
        return out;
    }

    // The figure needs its own layer because the shadow and outline are made from its alpha; on
    // the finished picture they would follow the disc instead. They are painted first so that they
    // lie beneath it.
    Surface figure = Figure(arts, size, Hash(job.name));
    paint::FigureShadow(cr, figure.get(), 0, s * 0.025, s * 0.035, Color{0, 0, 0, 0.35});
    paint::Outline(cr, figure.get(), 0, 0, s * 0.02, Color{1, 1, 1, 1});
    cairo_set_source_surface(cr, figure.get(), 0, 0);
    cairo_paint(cr);
    return out;
}

Surface CreaturePainter::Figure(const std::vector<const Art*>& arts, int size,
                                uint32_t seed) const {
    const double s = size;
    Surface figure = paint::NewSurface(size, size);
    Context ctx = paint::NewContext(figure);
    cairo_t* cr = ctx.get();

    if (arts.size() == 1) {
        DrawGlyph(cr, arts[0]->glyph.get(), s / 2, s / 2, s * 0.70);
        return figure;
    }

    // Faces split into halves; a full body carries the others as smaller stickers.
    std::vector<const Art*> faces, bodies;
    // Both lists keep the job's order, so the order of the names decides who is first.
    for (const Art* a : arts) (a->spec->isFace ? faces : bodies).push_back(a);
    const bool vertical = (seed & 1u) == 0;
    std::vector<const Art*> stickers;
    if (faces.size() >= 2) {
        DrawSplit(cr, *faces[0], *faces[1], size, vertical, s * 0.68);
        for (size_t i = 2; i < faces.size(); ++i) stickers.push_back(faces[i]);
        for (const Art* b : bodies) stickers.push_back(b);
    } else {
        // With at least two animals and fewer than two faces, there is at least one body here.
        const Art* big = bodies.front();
        std::vector<const Art*> rest;
        for (const Art* a : arts) {
            if (a != big) rest.push_back(a);
        }
        // The big body borrows a little of its partner's colour so the pair reads as one.
        Surface tinted = Tinted(big->glyph.get(), rest.front()->average.Lighter(0.15), 0.28);
        DrawGlyph(cr, tinted.get(), s / 2, s * 0.54, s * 0.68);
        stickers = rest;
    }

    // Stickers: the first sits where a head or rider goes, a second opposite it.
    const double spots[2][3] = {{0.30, 0.30, 0.40}, {0.72, 0.72, 0.36}};
    // Each row holds centre x, centre y and box side as fractions of the picture. At size 400 the
    // first row here means a box of 152 centred on (280, 112).
    const double flipped[2][3] = {{0.70, 0.28, 0.38}, {0.28, 0.74, 0.34}};
    const auto& place = ((seed >> 1) & 1u) ? spots : flipped;
    // Only two places exist, so further animals are not drawn, though they still count towards the
    // backdrop colour.
    for (size_t i = 0; i < stickers.size() && i < 2; ++i) {
        const double box = faces.size() >= 2 ? place[i][2] * 0.9 : place[i][2];
        DrawSticker(cr, *stickers[i], size, s * place[i][0], s * place[i][1], s * box);
    }
    return figure;
}

void CreaturePainter::DrawSplit(cairo_t* cr, const Art& a, const Art& b, int size, bool vertical,
                                double box) const {
    const double s = size;
    // A gentle wave along the seam reads better than a ruler-straight cut.
    auto halfPath = [&](bool first) {
        cairo_new_path(cr);
        const int steps = 24;
        const double mid = s / 2;
        const double amp = s * 0.025;
        if (vertical) {
            cairo_move_to(cr, first ? 0 : s, 0);
            // Walks two full waves down the seam. At size 400 the middle is 200 and the swing 10,
            // so y = 50 gives x = 210. Both halves use the same points, so their edges meet.
            for (int i = 0; i <= steps; ++i) {
                const double y = s * i / steps;
                cairo_line_to(cr, mid + amp * std::sin(y / s * 4 * M_PI), y);
            }
            cairo_line_to(cr, first ? 0 : s, s);
        } else {
            cairo_move_to(cr, 0, first ? 0 : s);
            for (int i = 0; i <= steps; ++i) {
                const double x = s * i / steps;
                cairo_line_to(cr, x, mid + amp * std::sin(x / s * 4 * M_PI));
            }
            cairo_line_to(cr, s, first ? 0 : s);
        }
        cairo_close_path(cr);
    };
    for (int half = 0; half < 2; ++half) {
        // A clip can only shrink, so without the restore the second half would be cut by the first
        // one's clip as well.
        cairo_save(cr);
        halfPath(half == 0);
        cairo_clip(cr);
        // Both glyphs share one centre and box; the clip alone decides which part of each shows.
        DrawGlyph(cr, (half == 0 ? a : b).glyph.get(), s / 2, s / 2, box);
        cairo_restore(cr);
    }
}

void CreaturePainter::DrawSticker(cairo_t* cr, const Art& art, int size, double cx, double cy,
                                  double box) const {
    // The layer is as large as the picture, so the same coordinates apply and the shadow and
    // outline have room around the sticker.
    Surface layer = paint::NewSurface(size, size);
    {
        Context lc = paint::NewContext(layer);
        DrawGlyph(lc.get(), art.glyph.get(), cx, cy, box);
    }
    paint::FigureShadow(cr, layer.get(), 0, size * 0.012, size * 0.02, Color{0, 0, 0, 0.35});
    // This rim becomes part of the figure's alpha, so Paint's own outline runs around it where a
    // sticker sticks out.
    paint::Outline(cr, layer.get(), 0, 0, size * 0.014, Color{1, 1, 1, 1});
    cairo_set_source_surface(cr, layer.get(), 0, 0);
    cairo_paint(cr);
}

}  // namespace artgen
