/*
 * Supplies the cairo building blocks for drawing pictures: path builders, a gradient fill, blur,
 * shadows, outlines and labels. The path functions only add to the current path, and the caller
 * fills or strokes it. The shadow and outline functions share one pattern: draw into a scratch
 * layer, blur it, then use its alpha as a mask for a flat colour. Functions that set a colour or
 * gradient leave it as the context's source, except Label and Gloss, which restore the state.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace artgen::paint {

Surface NewSurface(int width, int height) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

Context NewContext(const Surface& surface) {
    return Context(cairo_create(surface.get()));
}

void SetColor(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius above half the shorter side would make the corner arcs overlap, so it is capped; a
    // 40 by 20 box gets at most 10.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path the first arc would be joined by a line to whatever point came
    // before.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Subtracting a quarter turn puts the first outer point straight up when rotation is 0.
        // Outer and inner points alternate, so five points give ten vertices 36 degrees apart.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double size) {
    const double s = size / 2;
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, curves up the left side to the notch, then mirrors that down the
    // right. With size 100 the tip lies 47.5 below cy and the notch 22.5 above it.
    cairo_move_to(cr, cx, cy + s * 0.95);
    cairo_curve_to(cr, cx - s * 1.35, cy + s * 0.05, cx - s * 0.95, cy - s * 1.05, cx,
                   cy - s * 0.45);
    cairo_curve_to(cr, cx + s * 0.95, cy - s * 1.05, cx + s * 1.35, cy + s * 0.05, cx,
                   cy + s * 0.95);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom,
                  bool preserve) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    if (preserve) {
        cairo_fill_preserve(cr);
    } else {
        cairo_fill(cr);
    }
    // The context holds its own reference while the pattern is its source, so only the local one
    // is dropped here.
    cairo_pattern_destroy(p);
}

namespace {

// One box pass along rows (horizontal) or columns, on 4 interleaved channels.
void BoxPass(uint8_t* data, int w, int h, int stride, int radius, bool horizontal) {
    // Keeps a running sum over the window, so the cost per pixel does not grow with the radius.
    // With radius 1, the values 30, 0, 0 become 10, 10, 0.
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    // The pass writes back in place, so sums are taken from this copy; otherwise blurred values
    // would feed into later ones.
    std::vector<uint32_t> line(static_cast<size_t>(len) * 4);
    const int window = radius * 2 + 1;
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> uint8_t* {
            return horizontal ? data + l * stride + i * 4 : data + i * stride + l * 4;
        };
        for (int i = 0; i < len; ++i) {
            for (int c = 0; c < 4; ++c) line[i * 4 + c] = at(i)[c];
        }
        for (int c = 0; c < 4; ++c) {
            uint32_t sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                const int k = std::clamp(i, 0, len - 1);
                // Samples beyond the ends count as zero while the divisor stays the full window,
                // so content touching the border fades there.
                sum += (i >= 0 && i < len) ? line[k * 4 + c] : 0;
            }
            for (int i = 0; i < len; ++i) {
                at(i)[c] = static_cast<uint8_t>(sum / window);
                const int out = i - radius;
                const int in = i + radius + 1;
                if (out >= 0) sum -= line[out * 4 + c];
                if (in < len) sum += line[in * 4 + c];
            }
        }
    }
}

}  // namespace

void Blur(cairo_surface_t* surface, int radius) {
    if (radius <= 0) return;
    // Cairo needs a flush before its pixels are accessed directly and a mark_dirty after they are
    // changed.
    cairo_surface_flush(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Three passes spread further than one, so each uses half the radius: 8 gives 4, a window of 9
    // pixels. Radius 1 would halve to 0 and is raised to 1.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(data, w, h, stride, passRadius, true);
        BoxPass(data, w, h, stride, passRadius, false);
    }
    cairo_surface_mark_dirty(surface);
}

void SoftShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape,
                double blur, double dx, double dy, const Color& color) {
    Surface layer = NewSurface(width, height);
    {
        Context lc = NewContext(layer);
        // Only the layer's alpha matters, since it serves as a mask; the shadow's colour comes
        // from `color`.
        cairo_set_source_rgba(lc.get(), 0, 0, 0, 1);
        shape(lc.get());
    }
    Blur(layer.get(), static_cast<int>(blur));
    SetColor(cr, color);
    // The offset applies to the finished layer, so `shape` draws at its normal position. Blur that
    // would spread past width by height is cut off.
    cairo_mask_surface(cr, layer.get(), dx, dy);
}

void Outline(cairo_t* cr, cairo_surface_t* figure, double x, double y, double radius,
             const Color& color) {
    // Dilate by blurring the alpha and lifting it: one blur instead of many offset copies.
    const int w = cairo_image_surface_get_width(figure);
    const int h = cairo_image_surface_get_height(figure);
    // The layer is only as large as the figure's surface, so the outline cannot grow beyond it.
    // The figure needs a transparent margin for the outline to show in full.
    Surface layer = NewSurface(w, h);
    {
        Context lc = NewContext(layer);
        cairo_set_source_surface(lc.get(), figure, 0, 0);
        cairo_paint(lc.get());
    }
    Blur(layer.get(), static_cast<int>(radius * 1.6));
    cairo_surface_flush(layer.get());
    uint8_t* data = cairo_image_surface_get_data(layer.get());
    const int stride = cairo_image_surface_get_stride(layer.get());
    for (int row = 0; row < h; ++row) {
        auto* px = reinterpret_cast<uint32_t*>(data + row * stride);
        for (int col = 0; col < w; ++col) {
            // A narrow ramp keeps the edge crisp, like a cut-out sticker.
            const int a = static_cast<int>(px[col] >> 24);
            // Alpha up to 8 becomes 0 and 48 or more becomes 255, with a steep slope between: 28
            // gives 20 * 255 / 40 = 127. The clamp also catches the negative values below 8.
            const int lifted = std::clamp((a - 8) * 255 / 40, 0, 255);
            px[col] = static_cast<uint32_t>(lifted) << 24;
        }
    }
    cairo_surface_mark_dirty(layer.get());
    SetColor(cr, color);
    cairo_mask_surface(cr, layer.get(), x, y);
    // Blurring weakens thin parts of the figure, so its own alpha is painted as well to keep them
    // covered.
    cairo_mask_surface(cr, figure, x, y);
}

void FigureShadow(cairo_t* cr, cairo_surface_t* figure, double x, double y, double blur,
                  const Color& color) {
    const int w = cairo_image_surface_get_width(figure);
    const int h = cairo_image_surface_get_height(figure);
    Surface layer = NewSurface(w, h);
    {
        Context lc = NewContext(layer);
        cairo_set_source_surface(lc.get(), figure, 0, 0);
        cairo_paint(lc.get());
    }
    // Unlike Outline, the blurred alpha is used as it is, which keeps the edge soft.
    Blur(layer.get(), static_cast<int>(blur));
    SetColor(cr, color);
    cairo_mask_surface(cr, layer.get(), x, y);
}

void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size,
           const Color& fill, const Color* outline, double outlineWidth) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // Centres the inked box rather than the text origin, so the bearings are subtracted. With
    // width 40, bearing 2 and cx 100, the origin is 78 and the ink spans 80 to 120.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    if (outline != nullptr && outlineWidth > 0) {
        SetColor(cr, *outline);
        cairo_set_line_width(cr, outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked before the fill, which then covers the inner half of the line; about half of
        // outlineWidth shows outside the letters.
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength) {
    cairo_save(cr);
    RoundedRect(cr, x + w * 0.04, y + h * 0.05, w * 0.92, h * 0.45, r * 0.8);
    // The gradient ends at the band's lower edge, 5% plus 45% of the height, so the gloss has
    // almost faded out where it stops.
    FillVertical(cr, y, y + h * 0.5, Color{1, 1, 1, strength}, Color{1, 1, 1, 0.02});
    cairo_restore(cr);
}

}  // namespace artgen::paint
