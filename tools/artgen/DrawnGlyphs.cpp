/*
 * Builds pictures from cairo paths and hands them out as trimmed surfaces that can stand in for
 * font glyphs. Glyph picks a drawing by name, and Tank paints its parts back to front on one
 * canvas before Trimmed cuts away the empty border. The parts share that canvas's coordinates and
 * its context, so line settings made in one part carry over to the next, and the call order
 * matters for more than overlap.
 */
#include "DrawnGlyphs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace artgen::drawn {

namespace {

const Color kOliveLight{0.62, 0.71, 0.36, 1};
const Color kOlive{0.47, 0.56, 0.24, 1};
const Color kOliveDark{0.33, 0.40, 0.16, 1};
const Color kOliveEdge{0.24, 0.29, 0.11, 1};
const Color kTrack{0.24, 0.25, 0.28, 1};
const Color kTrackInner{0.33, 0.35, 0.38, 1};
const Color kTread{0.15, 0.16, 0.18, 1};
const Color kWheelLight{0.80, 0.82, 0.84, 1};
const Color kWheel{0.52, 0.55, 0.58, 1};
const Color kHub{0.27, 0.29, 0.32, 1};

// A copy of the surface cut to the box of its visible pixels, as the font's glyphs come.
Surface Trimmed(cairo_surface_t* src) {
    cairo_surface_flush(src);
    const int w = cairo_image_surface_get_width(src);
    const int h = cairo_image_surface_get_height(src);
    const int stride = cairo_image_surface_get_stride(src);
    const uint8_t* data = cairo_image_surface_get_data(src);
    // Starts with an inside-out box that the first visible pixel replaces. If it is still inside
    // out after the scan, nothing was visible and the result is null.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // Even the faintest alpha counts as visible, so antialiased edges are not cut off.
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < x0) return nullptr;
    // Both bounds are inclusive, hence the + 1: columns 10 to 19 make a width of 10.
    Surface out = paint::NewSurface(x1 - x0 + 1, y1 - y0 + 1);
    Context c = paint::NewContext(out);
    cairo_set_operator(c.get(), CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(c.get(), src, -x0, -y0);
    cairo_paint(c.get());
    return out;
}

// Strokes the current path and clears it. The fill is up to the caller, who must preserve the path
// when filling or there is nothing left to stroke.
void FillAndEdge(cairo_t* cr, const Color& edge, double width) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    paint::SetColor(cr, edge);
    cairo_stroke(cr);
}

// The running gear: the track loop with its treads and five road wheels.
void Tracks(cairo_t* cr) {
    // The radius is half the height, which makes the ends half circles.
    paint::RoundedRect(cr, 20, 192, 330, 110, 55);
    paint::SetColor(cr, kTrack);
    cairo_fill_preserve(cr);
    FillAndEdge(cr, kTread, 6);
    // Tread plates along the loop.
    paint::RoundedRect(cr, 24, 196, 322, 102, 51);
    const double dashes[] = {9, 11};
    // One plate every 20 units. The round cap set earlier by Turret adds 4 units to both ends of a
    // dash, so 17 are drawn and 3 left open; running Tracks before Turret would change the treads.
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 8);
    paint::SetColor(cr, kTread);
    cairo_stroke(cr);
    // Dashes stay set on the context, so without this reset the wheel and hull edges would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
    paint::RoundedRect(cr, 36, 208, 298, 78, 39);
    paint::SetColor(cr, kTrackInner);
    cairo_fill(cr);

    auto wheel = [&](double cx, double cy, double r) {
        cairo_pattern_t* g =
            cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(g, 0, kWheelLight.r, kWheelLight.g, kWheelLight.b, 1);
        cairo_pattern_add_color_stop_rgba(g, 1, kWheel.r, kWheel.g, kWheel.b, 1);
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        FillAndEdge(cr, kHub, 4);
        cairo_arc(cr, cx, cy, r * 0.34, 0, 2 * M_PI);
        paint::SetColor(cr, kHub);
        cairo_fill(cr);
        cairo_arc(cr, cx - r * 0.1, cy - r * 0.12, r * 0.12, 0, 2 * M_PI);
        paint::SetColor(cr, Color{1, 1, 1, 0.35});
        cairo_fill(cr);
    };
    // The wheels stand 55 apart with a diameter of 54, so their edge strokes slightly overlap.
    for (double x : {75.0, 130.0, 185.0, 240.0, 295.0}) wheel(x, 248, 27);
}

void Hull(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_move_to(cr, 10, 202);
    cairo_line_to(cr, 40, 146);
    cairo_line_to(cr, 318, 146);
    cairo_line_to(cr, 362, 202);
    cairo_close_path(cr);
    // The final true keeps the path for the edge stroke that follows.
    paint::FillVertical(cr, 146, 202, kOlive, kOliveDark, true);
    FillAndEdge(cr, kOliveEdge, 5);
    // The fender over the track and the light along the deck.
    paint::RoundedRect(cr, 8, 190, 356, 16, 7);
    paint::SetColor(cr, kOliveEdge);
    cairo_fill(cr);
    cairo_move_to(cr, 48, 156);
    cairo_line_to(cr, 312, 156);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paint::SetColor(cr, Color{1, 1, 1, 0.28});
    cairo_stroke(cr);
}

void Barrel(cairo_t* cr) {
    // The tube starts at x = 250, inside the turret, which is painted later and hides that end.
    paint::RoundedRect(cr, 250, 90, 150, 24, 6);
    paint::FillVertical(cr, 90, 114, kOliveLight, kOliveDark, true);
    FillAndEdge(cr, kOliveEdge, 4);
    // Overlaps the tube by 8 units and shares its centre line at y = 102.
    paint::RoundedRect(cr, 392, 82, 30, 40, 6);  // the muzzle brake
    paint::FillVertical(cr, 82, 122, kOlive, kOliveDark, true);
    FillAndEdge(cr, kOliveEdge, 4);
}

void Turret(cairo_t* cr) {
    cairo_new_path(cr);
    // The base reaches y = 150, 4 units below the deck, and the hull painted later covers the
    // join.
    cairo_move_to(cr, 76, 150);
    cairo_line_to(cr, 98, 88);
    cairo_curve_to(cr, 106, 68, 122, 62, 144, 62);
    cairo_line_to(cr, 232, 62);
    cairo_curve_to(cr, 256, 62, 270, 72, 278, 92);
    cairo_line_to(cr, 296, 150);
    cairo_close_path(cr);
    paint::FillVertical(cr, 62, 150, kOliveLight, kOlive, true);
    FillAndEdge(cr, kOliveEdge, 5);
    // The commander's hatch and a glint on the turret's brow.
    cairo_save(cr);
    cairo_translate(cr, 170, 60);
    cairo_scale(cr, 1, 0.34);
    cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
    // Restoring drops the squashed scale but keeps the path, so the ellipse is about 23 units high
    // while its edge is stroked with an even width.
    cairo_restore(cr);
    paint::SetColor(cr, kOliveDark);
    cairo_fill_preserve(cr);
    FillAndEdge(cr, kOliveEdge, 3);
    cairo_move_to(cr, 110, 94);
    cairo_curve_to(cr, 116, 80, 128, 76, 146, 76);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paint::SetColor(cr, Color{1, 1, 1, 0.38});
    cairo_stroke(cr);
}

// A side view facing right, as the font's vehicles face.
Surface Tank() {
    Surface canvas = paint::NewSurface(440, 320);
    Context ctx = paint::NewContext(canvas);
    cairo_t* cr = ctx.get();
    // The order sets the overlap: the turret hides the barrel's root, and the hull covers the
    // turret's base and the top of the tracks.
    Barrel(cr);
    Turret(cr);
    Tracks(cr);
    Hull(cr);
    // Releases the context so that drawing is finished before Trimmed reads the pixels.
    ctx.reset();
    return Trimmed(canvas.get());
}

}  // namespace

// Each call draws a new surface that the caller owns. Null for an unknown name is what Prepare
// reports as a missing drawing.
Surface Glyph(const std::string& name) {
    if (name == "tank") return Tank();
    return nullptr;
}

}  // namespace artgen::drawn
