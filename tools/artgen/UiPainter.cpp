/*
 * Paints user-interface pieces with cairo, one function for each kind of piece. Paint looks up the
 * piece's kind in Table, creates a surface of the requested size and hands its context to the
 * function found. The painters take their colours through Pick and derive their measures mostly
 * from the width and height, so a piece keeps its proportions at different sizes. Layers go on
 * from back to front, commonly shadow, body, rim and gloss, so the order of the calls decides what
 * stays visible. The painters share no changing state, and the scattered discs of the background
 * come from a fixed seed.
 */
#include "UiPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace artgen {

namespace {

using paint::FillVertical;
using paint::RoundedRect;
using paint::SetColor;

using DrawFn = std::function<void(cairo_t*, const UiPiece&, double, double)>;

// Colours are matched by position, so a piece that lists one colour replaces the first and keeps
// the fallbacks for the rest. The parsed fallback is dereferenced unchecked, so callers must pass
// a string that Color::Parse accepts.
Color Pick(const UiPiece& p, size_t i, const std::string& fallback) {
    if (i < p.colors.size()) return p.colors[i];
    return *Color::Parse(fallback);
}

const Color kWhite{1, 1, 1, 1};
const Color kShadow{0, 0, 0, 0.35};

// Steps a linear congruential generator, where unsigned overflow supplies the modulus of 2^32. The
// low 8 bits are dropped because they repeat with very short periods in such a generator. The
// caller owns the state, so the same starting value gives the same sequence.
uint32_t Lcg(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

// A rounded box with shadow, gradient body, darker rim and gloss: plates, buttons, cells.
void GlossyBox(cairo_t* cr, double w, double h, double margin, double radius, const Color& top,
               const Color& bottom, double gloss) {
    // The box sits above the middle to leave room for its shadow. With a margin of 10 it starts at
    // 6 and ends at h - 14, so 14 units stay free below it.
    const double x = margin, y = margin * 0.6, bw = w - margin * 2, bh = h - margin * 2;
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            RoundedRect(c, x, y, bw, bh, radius);
            cairo_fill(c);
        },
        margin * 0.9, 0, margin * 0.5, kShadow);
    // Rim, then the body inset within it.
    RoundedRect(cr, x, y, bw, bh, radius);
    FillVertical(cr, y, y + bh, bottom.Darker(0.25), bottom.Darker(0.45));
    // The rim is 3.5% of the shorter side but at least 3, so a side of 200 gives 7. The body is
    // inset by 0.7 rim at the top and 1.5 rim at the bottom, which makes the lower edge look
    // thicker. Taking the rim off the radius keeps the two corner curves parallel.
    const double rim = std::max(3.0, std::min(bw, bh) * 0.035);
    RoundedRect(cr, x + rim, y + rim * 0.7, bw - rim * 2, bh - rim * 2.2, radius - rim);
    FillVertical(cr, y, y + bh, top, bottom);
    if (gloss > 0) paint::Gloss(cr, x + rim, y + rim, bw - rim * 2, bh - rim * 2, radius, gloss);
}

// Draws a glossy box and then a translucent well over it. On a 200x200 plate the well is inset 32
// at the sides and runs from 28.8 to 161.6, leaving a wider band of the plate below it than above.
void Plate(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#b58cff"), bottom = Pick(p, 1, "#6a35c8");
    const double m = std::min(w, h) * 0.06;
    GlossyBox(cr, w, h, m, std::min(w, h) * 0.16, top, bottom, 0.35);
    // A recessed well where the picture sits.
    const double inset = std::min(w, h) * 0.16;
    RoundedRect(cr, inset, inset * 0.9, w - inset * 2, h - inset * 2.1, std::min(w, h) * 0.1);
    // The gradient goes from dark to light, the reverse of the plate's own, and that is what makes
    // the well look sunken. Both ends are translucent, so the body colour still shows through.
    FillVertical(cr, inset, h - inset, bottom.Darker(0.3).WithAlpha(0.55),
                 top.Darker(0.05).WithAlpha(0.35));
}

void Star(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color light = Pick(p, 0, "#fff27a"), dark = Pick(p, 1, "#f0a000");
    // The centre is moved down by 2% of the height because a five-pointed star standing on two
    // points reaches r above its centre but about 0.81 r below it.
    const double cx = w / 2, cy = h / 2 + h * 0.02, r = std::min(w, h) * 0.44;
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            paint::StarPath(c, cx, cy + r * 0.06, r, r * 0.5, 5, 0);
            cairo_fill(c);
        },
        r * 0.12, 0, 0, kShadow);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::StarPath(cr, cx, cy, r * 0.96, r * 0.48, 5, 0);
    SetColor(cr, dark.Darker(0.35));
    cairo_set_line_width(cr, r * 0.09);
    // Keeps the path so the same star can be filled next. The fill hides the inner half of the
    // stroke, so about 0.045 r of dark rim remains outside the edge.
    cairo_stroke_preserve(cr);
    // The inner circle lies up and to the left of the outer one, which pulls the bright spot that
    // way and makes the star look rounded.
    cairo_pattern_t* g =
        cairo_pattern_create_radial(cx - r * 0.2, cy - r * 0.35, r * 0.05, cx, cy, r * 1.05);
    cairo_pattern_add_color_stop_rgba(g, 0, light.Lighter(0.3).r, light.Lighter(0.3).g,
                                      light.Lighter(0.3).b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.3, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Facets: the upper-left half of each point catches the light.
    for (int i = 0; i < 5; ++i) {
        // Angle a points at a tip and a2 at the notch 36 degrees before it. For i = 0 these are
        // -90 degrees, which is straight up with y growing downwards, and -126 degrees, up and to
        // the left. The radii 0.9 and 0.46 stay just inside the star's 0.96 and 0.48. The five
        // triangles form one path, filled once after the loop.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        const double a2 = a - M_PI / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * 0.9 * std::cos(a), cy + r * 0.9 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.46 * std::cos(a2), cy + r * 0.46 * std::sin(a2));
        cairo_close_path(cr);
    }
    SetColor(cr, Color{1, 1, 1, 0.22});
    cairo_fill(cr);
}

// The soft drop shadow of a rounded box, offset down by half the margin.
void BoxShadow(cairo_t* cr, double w, double h, double x, double y, double bw, double bh, double r,
               double m) {
    // The callback must trace the box on the context it is given, not on cr. The same rounded box
    // is traced again by the caller for the visible body, so both have to use the same measures.
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            RoundedRect(c, x, y, bw, bh, r);
            cairo_fill(c);
        },
        m, 0, m * 0.5, kShadow);
}

// Builds a cell from a shadow, a dark rounded box that remains visible as the rim, and a lighter
// face inset by 4% of the box's shorter side. Rays and gloss then go over the face.
void Cell(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color light = Pick(p, 0, "#d8dce4"), dark = Pick(p, 1, "#8a93a3");
    const double m = std::min(w, h) * 0.05;
    const double x = m, y = m * 0.6, bw = w - 2 * m, bh = h - 2 * m, r = std::min(w, h) * 0.14;
    BoxShadow(cr, w, h, x, y, bw, bh, r, m);
    RoundedRect(cr, x, y, bw, bh, r);
    SetColor(cr, dark.Darker(0.3));
    cairo_fill(cr);
    const double rim = std::min(bw, bh) * 0.04;
    RoundedRect(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r - rim);
    // The gradient starts from a small circle at 40% of the height and widens to one centred on
    // the cell, so the brightest part lies slightly above the middle.
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.4, std::min(w, h) * 0.05, w / 2,
                                                     h / 2, std::max(w, h) * 0.62);
    cairo_pattern_add_color_stop_rgba(g, 0, light.Lighter(0.45).r, light.Lighter(0.45).g,
                                      light.Lighter(0.45).b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.55, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.r, dark.g, dark.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Light rays from the centre: quiet on common cells, brighter up the rarities.
    cairo_save(cr);
    // The face is traced again because the fill consumed its path. The ray wedges reach max(w, h)
    // from the centre, well past the face, and this clip trims them to it. The save and restore
    // around it keep the clip away from the gloss.
    RoundedRect(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r - rim);
    cairo_clip(cr);
    for (int i = 0; i < 12; ++i) {
        // Twelve wedges start 30 degrees apart and each is about 12.9 degrees wide, leaving gaps
        // of about 17.1 degrees. Starting at the centre makes cairo_arc add the first straight
        // side, and closing the path adds the second.
        const double a = i * M_PI / 6;
        cairo_move_to(cr, w / 2, h / 2);
        cairo_arc(cr, w / 2, h / 2, std::max(w, h), a, a + M_PI / 14);
        cairo_close_path(cr);
    }
    SetColor(cr, Color{1, 1, 1, 0.10});
    cairo_fill(cr);
    cairo_restore(cr);
    paint::Gloss(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r, 0.25);
}

// Stacks three nested rounded boxes: a metallic frame, a dark line and the face. CardFade and
// CardDim repeat this geometry, so a change to the margin, the offset or the corner radius has to
// be made there too if the layers are to line up.
void Card(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color light = Pick(p, 0, "#d8dce4"), dark = Pick(p, 1, "#8a93a3");
    const double m = std::min(w, h) * 0.05;
    const double x = m, y = m * 0.6, bw = w - 2 * m, bh = h - 2 * m, r = std::min(w, h) * 0.09;
    BoxShadow(cr, w, h, x, y, bw, bh, r, m);
    // Outer frame in a metallic run of the rarity colour.
    RoundedRect(cr, x, y, bw, bh, r);
    // Running from light to dark and back along the diagonal gives the frame its metallic look.
    // The first stop is the lightest, so the upper-left corner seems to catch the light.
    cairo_pattern_t* frame = cairo_pattern_create_linear(x, y, x + bw, y + bh);
    cairo_pattern_add_color_stop_rgba(frame, 0, light.Lighter(0.4).r, light.Lighter(0.4).g,
                                      light.Lighter(0.4).b, 1);
    cairo_pattern_add_color_stop_rgba(frame, 0.5, dark.r, dark.g, dark.b, 1);
    cairo_pattern_add_color_stop_rgba(frame, 1, light.r, light.g, light.b, 1);
    cairo_set_source(cr, frame);
    cairo_fill(cr);
    cairo_pattern_destroy(frame);
    const double rim = std::min(bw, bh) * 0.05;
    RoundedRect(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r * 0.7);
    SetColor(cr, dark.Darker(0.45));
    cairo_fill(cr);
    const double in = rim * 1.5;
    RoundedRect(cr, x + in, y + in, bw - 2 * in, bh - 2 * in, r * 0.6);
    cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h * 0.38, std::min(w, h) * 0.05, w / 2,
                                                     h * 0.45, std::max(w, h) * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, light.Lighter(0.5).r, light.Lighter(0.5).g,
                                      light.Lighter(0.5).b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.6, light.r, light.g, light.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, dark.Darker(0.1).r, dark.Darker(0.1).g,
                                      dark.Darker(0.1).b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // A soft sheen across the upper part of the face.
    paint::Gloss(cr, x + in, y + in, bw - 2 * in, (bh - 2 * in) * 0.7, r * 0.6, 0.22);
}

// Paints an overlay for the face of a card of the same size, without any frame or shadow. It is
// clear down to 55% of the box height and then darkens to 85% opacity at the bottom, so the upper
// part of whatever lies beneath stays visible.
void CardFade(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color tint = Pick(p, 0, "#303848");
    const double m = std::min(w, h) * 0.05;
    const double x = m, y = m * 0.6, bw = w - 2 * m, bh = h - 2 * m, r = std::min(w, h) * 0.09;
    // This 0.075 equals Card's rim of 0.05 times its inset factor of 1.5, so the overlay covers
    // exactly the face. Changing either number in Card calls for the same change here.
    const double rim = std::min(bw, bh) * 0.075;
    RoundedRect(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r * 0.6);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + bh);
    const Color d = tint.Darker(0.4);
    cairo_pattern_add_color_stop_rgba(g, 0, tint.r, tint.g, tint.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.55, tint.r, tint.g, tint.b, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.8, d.r, d.g, d.b, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, d.r, d.g, d.b, 0.85);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // An inner glow along the frame.
    RoundedRect(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r * 0.6);
    cairo_set_line_width(cr, rim * 0.8);
    SetColor(cr, tint.Lighter(0.5).WithAlpha(0.45));
    cairo_stroke(cr);
}

void CardDim(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#10121ab0");
    const double m = std::min(w, h) * 0.05;
    // Uses Card's outer box, so the tint covers the frame as well as the face. Its strength comes
    // from the alpha of the chosen colour.
    RoundedRect(cr, m, m * 0.6, w - 2 * m, h - 2 * m, std::min(w, h) * 0.09);
    SetColor(cr, c);
    cairo_fill(cr);
}

void CardBack(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color a = Pick(p, 0, "#4a3a9a"), b = Pick(p, 1, "#241a5a");
    // Reuses Card for the frame by passing a temporary piece with two shades of the first colour.
    // The braces fill UiPiece by position, so this line depends on the order of its fields. Card
    // is called directly, which means the copied kind plays no part in choosing the painter.
    Card(cr, UiPiece{p.name, p.kind, p.width, p.height, {a.Lighter(0.3), a}, ""}, w, h);
    cairo_save(cr);
    const double m = std::min(w, h) * 0.14;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, m * 0.4);
    // Preserving the path lets the next call fill the same box with the gradient. The clip stays
    // on until the restore and trims the diamonds that run over the edges.
    cairo_clip_preserve(cr);
    FillVertical(cr, 0, h, a, b);
    // A lattice of small diamonds.
    SetColor(cr, Color{1, 1, 1, 0.10});
    // Diamonds sit one step apart and reach 0.3 of a step from their centres. At a width of 200
    // the step is 24 and the reach 7.2, leaving gaps of 9.6 between neighbours. The loops go on
    // past the far edges so that no strip stays bare. They advance by this step, so the width must
    // be above zero.
    const double step = w * 0.12;
    for (double yy = 0; yy < h + step; yy += step) {
        for (double xx = 0; xx < w + step; xx += step) {
            cairo_move_to(cr, xx, yy - step * 0.3);
            cairo_line_to(cr, xx + step * 0.3, yy);
            cairo_line_to(cr, xx, yy + step * 0.3);
            cairo_line_to(cr, xx - step * 0.3, yy);
            cairo_close_path(cr);
        }
    }
    cairo_fill(cr);
    cairo_restore(cr);
    const Color gold{1.0, 0.82, 0.3, 1};
    paint::StarPath(cr, w / 2, h / 2, w * 0.18, w * 0.08, 5, 0);
    SetColor(cr, gold);
    cairo_fill(cr);
}

// Layers a shadow, a dark base, the face with its outline, the gloss and an optional caption. The
// face is shorter than the base, and the strip of base left showing below it reads as the side of
// a raised key.
void Button(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#7ee05a"), bottom = Pick(p, 1, "#2f9e2a");
    const double m = std::min(w, h) * 0.1;
    const double x = m, y = m * 0.5, bw = w - 2 * m, bh = h - 2 * m, r = bh * 0.42;
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            RoundedRect(c, x, y, bw, bh, r);
            cairo_fill(c);
        },
        m * 0.8, 0, m * 0.45, kShadow);
    // A darker base under the face gives the pressed-key depth.
    RoundedRect(cr, x, y + bh * 0.06, bw, bh * 0.94, r);
    SetColor(cr, bottom.Darker(0.4));
    cairo_fill(cr);
    RoundedRect(cr, x, y, bw, bh * 0.9, r);
    // The last argument keeps the path, because the stroke below outlines the same face.
    FillVertical(cr, y, y + bh * 0.9, top, bottom, true);
    cairo_set_line_width(cr, std::max(2.0, bh * 0.03));
    SetColor(cr, bottom.Darker(0.3));
    cairo_stroke(cr);
    paint::Gloss(cr, x, y, bw, bh * 0.9, r, 0.45);
    if (!p.text.empty()) {
        const Color ink = bottom.Darker(0.5);
        // The caption is centred at 0.45 of the box height, the middle of the face and not of the
        // whole button. A piece without text gets a blank button.
        paint::Label(cr, p.text, w / 2, y + bh * 0.45, bh * 0.42, kWhite, &ink, bh * 0.06);
    }
}

// Draws the round counterpart of the button, which the icon painters also use as their base. They
// repeat its centre in their own terms, so moving it here would leave their symbols off centre.
void RoundButton(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#6cc8ff"), bottom = Pick(p, 1, "#2478d8");
    const double m = std::min(w, h) * 0.1;
    const double r = std::min(w, h) / 2 - m;
    const double cx = w / 2, cy = h / 2 - m * 0.3;
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            cairo_arc(c, cx, cy, r, 0, 2 * M_PI);
            cairo_fill(c);
        },
        m * 0.8, 0, m * 0.45, kShadow);
    // The base lies 0.06 r lower than the face and the face is 4% smaller, so a lip of 0.1 r shows
    // at the bottom. In a 100x100 piece r is 40 and the lip is 4.
    cairo_arc(cr, cx, cy + r * 0.06, r, 0, 2 * M_PI);
    SetColor(cr, bottom.Darker(0.4));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.96, 0, 2 * M_PI);
    FillVertical(cr, cy - r, cy + r, top, bottom);
    cairo_save(cr);
    // With y growing downwards, the angles from pi to 2 pi trace the upper half of a circle.
    // Closing the path adds the flat lower edge of the highlight.
    cairo_arc(cr, cx, cy - r * 0.35, r * 0.7, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    FillVertical(cr, cy - r, cy - r * 0.2, Color{1, 1, 1, 0.45}, Color{1, 1, 1, 0.05});
    cairo_restore(cr);
}

// Takes a third colour for the border, from which both the frame and the thin inner line are
// derived. The frame is the larger box left showing around the body.
void Panel(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#fff8ec"), bottom = Pick(p, 1, "#ffe2b8");
    const Color border = Pick(p, 2, "#c4772e");
    const double m = std::min(w, h) * 0.035;
    const double x = m, y = m * 0.6, bw = w - 2 * m, bh = h - 2 * m, r = std::min(w, h) * 0.07;
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            RoundedRect(c, x, y, bw, bh, r);
            cairo_fill(c);
        },
        m, 0, m * 0.5, Color{0, 0, 0, 0.4});
    RoundedRect(cr, x, y, bw, bh, r);
    FillVertical(cr, y, y + bh, border.Lighter(0.2), border.Darker(0.2));
    // The rim is at most 0.02325 of the panel's shorter side against a corner radius of 0.07, so
    // the radius of the inner line, r - 2 * rim, stays above zero.
    const double rim = std::min(bw, bh) * 0.025;
    RoundedRect(cr, x + rim, y + rim, bw - 2 * rim, bh - 2 * rim, r - rim);
    FillVertical(cr, y, y + bh, top, bottom);
    // A soft inner border line.
    RoundedRect(cr, x + rim * 2.2, y + rim * 2.2, bw - rim * 4.4, bh - rim * 4.4, r - rim * 2);
    cairo_set_line_width(cr, rim * 0.35);
    SetColor(cr, border.WithAlpha(0.35));
    cairo_stroke(cr);
}

void Ribbon(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#ff8a5c"), bottom = Pick(p, 1, "#d8402a");
    const double m = h * 0.1;
    const double tail = w * 0.1;
    // The outline pieces are lambdas because they are traced twice, once on the shadow's context
    // and once on cr. On cr the tails are filled first and the body then covers their inner ends.
    auto body = [&](cairo_t* c, double dy) {
        RoundedRect(c, tail * 0.7, m + dy, w - tail * 1.4, h - m * 2.4, h * 0.16);
    };
    auto tails = [&](cairo_t* c) {
        for (int side = 0; side < 2; ++side) {
            // The right tail mirrors the left one. On a 400x100 ribbon the left tail runs from 10
            // to 56 and the body starts at 28, so 28 units of it are tucked behind the body. The
            // notch is cut at 35% of the tail's length, here 10 + 46 * 0.35 = 26.1, just outside
            // the body.
            const double x0 = side == 0 ? m : w - m;
            const double x1 = side == 0 ? tail * 1.4 : w - tail * 1.4;
            cairo_move_to(c, x0, m * 2.2);
            cairo_line_to(c, x1, m * 2.2);
            cairo_line_to(c, x1, h - m * 0.5);
            cairo_line_to(c, x0, h - m * 0.5);
            cairo_line_to(c, x0 + (x1 - x0) * 0.35, (m * 2.2 + h - m * 0.5) / 2);
            cairo_close_path(c);
        }
    };
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            body(c, 0);
            tails(c);
            cairo_fill(c);
        },
        m, 0, m * 0.5, kShadow);
    tails(cr);
    SetColor(cr, bottom.Darker(0.3));
    cairo_fill(cr);
    body(cr, 0);
    FillVertical(cr, m, h - m, top, bottom, true);
    cairo_set_line_width(cr, h * 0.035);
    SetColor(cr, bottom.Darker(0.35));
    cairo_stroke(cr);
    paint::Gloss(cr, tail * 0.7, m, w - tail * 1.4, h - m * 2.4, h * 0.16, 0.35);
}

void Hand(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color skin = Pick(p, 0, "#ffd3a8"), ink = Pick(p, 1, "#5a3a28");
    // The hand is designed on a 100x125 grid and scaled evenly to fit. A 200x200 piece gets u =
    // min(2, 1.6) = 1.6, so the hand is 160 wide and moved 20 to the right. The coordinates up to
    // the restore are grid units.
    const double u = std::min(w / 100.0, h / 125.0);
    cairo_save(cr);
    cairo_translate(cr, (w - 100 * u) / 2, (h - 125 * u) / 2);
    cairo_scale(cr, u, u);
    // A pointing hand: index finger up, three folded fingers, the thumb across, a cuff.
    auto shapes = [&](cairo_t* c) {
        RoundedRect(c, 30, 4, 20, 64, 10);    // index finger
        RoundedRect(c, 48, 40, 18, 32, 9);    // middle
        RoundedRect(c, 63, 45, 17, 30, 8.5);  // ring
        RoundedRect(c, 77, 51, 15, 27, 7.5);  // little
        RoundedRect(c, 26, 55, 66, 50, 20);   // palm
        RoundedRect(c, 10, 56, 32, 18, 9);    // thumb
        RoundedRect(c, 32, 98, 56, 22, 5);    // cuff
    };
    // Receives the grid size and not w and h, because cr is already scaled at this point.
    paint::SoftShadow(
        cr, 100, 125,
        [&](cairo_t* c) {
            shapes(c);
            cairo_fill(c);
        },
        5, 3, 4, kShadow);
    shapes(cr);
    // The outline is stroked around each part before any fill. The fills then cover the lines
    // inside the hand, and about 3.5 units remain around the outer edge.
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, ink);
    cairo_stroke(cr);
    // Fill the skin parts only (the cuff after them) so the union has no inner lines.
    RoundedRect(cr, 30, 4, 20, 64, 10);
    RoundedRect(cr, 48, 40, 18, 32, 9);
    RoundedRect(cr, 63, 45, 17, 30, 8.5);
    RoundedRect(cr, 77, 51, 15, 27, 7.5);
    RoundedRect(cr, 26, 55, 66, 50, 20);
    // The parts overlap, and the winding rule fills them as one shape. An even-odd fill would
    // leave holes where the fingers meet the palm.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillVertical(cr, 0, 110, skin.Lighter(0.3), skin.Darker(0.08));
    // Finger creases.
    SetColor(cr, ink.WithAlpha(0.55));
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The creases lie where neighbouring fingers overlap: middle and ring between 63 and 66, ring
    // and little between 77 and 80.
    for (double x : {63.0, 78.0}) {
        cairo_move_to(cr, x, 58);
        cairo_line_to(cr, x, 70);
    }
    cairo_stroke(cr);
    // The thumb folds over the palm, so it keeps its own outline.
    RoundedRect(cr, 10, 56, 32, 18, 9);
    FillVertical(cr, 56, 74, skin.Lighter(0.2), skin.Darker(0.05), true);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // The cuff goes on after the palm and hides its lower end, since the palm reaches down to 105
    // and the cuff starts at 98.
    RoundedRect(cr, 32, 98, 56, 22, 5);
    FillVertical(cr, 98, 120, Color{0.45, 0.75, 1.0, 1}, Color{0.18, 0.45, 0.85, 1}, true);
    SetColor(cr, ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Shine on the fingertip.
    cairo_arc(cr, 37, 14, 3.5, 0, 2 * M_PI);
    SetColor(cr, Color{1, 1, 1, 0.7});
    cairo_fill(cr);
    cairo_restore(cr);
}

// Draws an empty track with a pale outline. A radius of half the inner height turns the ends into
// half circles.
void BarBackground(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#2a1f4a");
    const double m = h * 0.12;
    RoundedRect(cr, m, m, w - 2 * m, h - 2 * m, (h - 2 * m) / 2);
    FillVertical(cr, m, h - m, c.Darker(0.35), c, true);
    // The stroke straddles the edge at 0.12 h and reaches in to 0.16 h. BarFill starts at 0.2 h,
    // so a fill of the same size laid on top leaves a gap of 0.04 h inside the outline.
    cairo_set_line_width(cr, h * 0.08);
    SetColor(cr, kWhite.WithAlpha(0.85));
    cairo_stroke(cr);
}

void BarFill(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#ffe46b"), bottom = Pick(p, 1, "#ff9f1a");
    const double m = h * 0.2;
    const double x = m, y = m, bw = w - 2 * m, bh = h - 2 * m;
    RoundedRect(cr, x, y, bw, bh, bh / 2);
    FillVertical(cr, y, y + bh, top, bottom);
    // Candy stripes.
    cairo_save(cr);
    // The gradient fill consumed the path, so the bar is traced again as a clip. Without it the
    // slanted stripes would run past the round ends.
    RoundedRect(cr, x, y, bw, bh, bh / 2);
    cairo_clip(cr);
    SetColor(cr, Color{1, 1, 1, 0.18});
    // Stripes are half a bar height wide, repeat every 1.2 heights and lean to the right. With h =
    // 100 the bar is 60 high, so stripes 30 wide start 72 apart. The loop advances by the bar
    // height, so h must be above zero.
    for (double sx = x - bh; sx < x + bw; sx += bh * 1.2) {
        cairo_move_to(cr, sx, y + bh);
        cairo_line_to(cr, sx + bh * 0.5, y + bh);
        cairo_line_to(cr, sx + bh * 1.0, y);
        cairo_line_to(cr, sx + bh * 0.5, y);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    RoundedRect(cr, x + bh * 0.25, y + bh * 0.12, bw - bh * 0.5, bh * 0.3, bh * 0.15);
    SetColor(cr, Color{1, 1, 1, 0.45});
    cairo_fill(cr);
}

void Sparkle(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#fff6c0");
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, c.r, c.g, c.b, 0.7);
    cairo_pattern_add_color_stop_rgba(glow, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, glow);
    // Paints the whole surface, yet the corners stay clear: past the outer circle a gradient
    // repeats its last stop, which has zero alpha here.
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    // An inner radius of 0.12 against an outer 0.95 makes four thin needles. The second star,
    // about half as long and turned by 45 degrees, puts fainter rays between them.
    paint::StarPath(cr, cx, cy, r * 0.95, r * 0.12, 4, 0);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    paint::StarPath(cr, cx, cy, r * 0.5, r * 0.08, 4, M_PI / 4);
    SetColor(cr, kWhite.WithAlpha(0.8));
    cairo_fill(cr);
}

void ParticleStar(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#ffe066");
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.45;
    paint::StarPath(cr, cx, cy, r, r * 0.45, 5, 0);
    // The white start lies 0.2 r above the centre, so the star looks lit from above. Creating the
    // pattern leaves the star's path in place for the fill.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy - r * 0.2, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void ParticleCircle(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#ffffff");
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 1);
    // Opacity falls slowly at first and then fades out, giving a solid core with a soft edge. For
    // a radius of 32 it is still 85% at 11.2 and reaches zero at 32.
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

void Background(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#7fd4ff"), bottom = Pick(p, 1, "#b48cff");
    const Color accent = Pick(p, 2, "#ffffff");
    cairo_rectangle(cr, 0, 0, w, h);
    FillVertical(cr, 0, h, top, bottom);
    // Soft bokeh discs, always the same ones.
    uint32_t seed = 12345;
    // Each disc takes four numbers in a fixed order: x, y, radius and opacity. Adding, removing or
    // swapping a draw changes this disc or the ones that follow. Radii run from 3% to just under
    // 12% of the width, so a draw of 500 at a width of 1000 gives (0.03 + 0.045) * 1000 = 75.
    // Opacity starts at 0.05 and stays below 0.15.
    for (int i = 0; i < 26; ++i) {
        const double x = (Lcg(seed) % 1000) / 1000.0 * w;
        const double y = (Lcg(seed) % 1000) / 1000.0 * h;
        const double r = (0.03 + (Lcg(seed) % 1000) / 1000.0 * 0.09) * w;
        const double a = 0.05 + (Lcg(seed) % 1000) / 1000.0 * 0.10;
        cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(g, 0, accent.r, accent.g, accent.b, a);
        cairo_pattern_add_color_stop_rgba(g, 0.8, accent.r, accent.g, accent.b, a * 0.7);
        cairo_pattern_add_color_stop_rgba(g, 1, accent.r, accent.g, accent.b, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    // A light pool in the middle where the showcase stands.
    cairo_pattern_t* pool =
        cairo_pattern_create_radial(w / 2, h * 0.42, 0, w / 2, h * 0.42, w * 0.6);
    cairo_pattern_add_color_stop_rgba(pool, 0, 1, 1, 1, 0.28);
    cairo_pattern_add_color_stop_rgba(pool, 1, 1, 1, 1, 0);
    cairo_set_source(cr, pool);
    cairo_paint(cr);
    cairo_pattern_destroy(pool);
}

void Lock(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#ffd84a"), bottom = Pick(p, 1, "#e09a10");
    const double u = std::min(w, h);
    const double cx = w / 2;
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            RoundedRect(c, cx - u * 0.33, u * 0.42, u * 0.66, u * 0.5, u * 0.1);
            cairo_fill(c);
        },
        u * 0.06, 0, u * 0.03, kShadow);
    // Shackle.
    cairo_set_line_width(cr, u * 0.1);
    // Draws the upper half circle with a leg on either side. For u = 100 the legs end at 48 and
    // the body starts at 42, so the body must be drawn afterwards to cover their ends.
    cairo_arc(cr, cx, u * 0.38, u * 0.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + u * 0.2, u * 0.48);
    cairo_move_to(cr, cx - u * 0.2, u * 0.48);
    cairo_line_to(cr, cx - u * 0.2, u * 0.38);
    SetColor(cr, Color{0.55, 0.58, 0.65, 1});
    cairo_stroke(cr);
    RoundedRect(cr, cx - u * 0.33, u * 0.42, u * 0.66, u * 0.5, u * 0.1);
    FillVertical(cr, u * 0.42, u * 0.92, top, bottom, true);
    cairo_set_line_width(cr, u * 0.035);
    SetColor(cr, bottom.Darker(0.4));
    cairo_stroke(cr);
    // Keyhole.
    cairo_arc(cr, cx, u * 0.62, u * 0.065, 0, 2 * M_PI);
    cairo_move_to(cr, cx - u * 0.035, u * 0.64);
    cairo_line_to(cr, cx + u * 0.035, u * 0.64);
    cairo_line_to(cr, cx + u * 0.05, u * 0.78);
    cairo_line_to(cr, cx - u * 0.05, u * 0.78);
    cairo_close_path(cr);
    SetColor(cr, bottom.Darker(0.55));
    cairo_fill(cr);
}

// The flag picks the fallback colours and also the outline and the strength of the highlight. A
// piece that supplies both colours therefore still looks different when on and when off.
void Heart(cairo_t* cr, const UiPiece& p, double w, double h, bool on) {
    const Color top = Pick(p, 0, on ? "#ff7a9a" : "#d8dbe2");
    const Color bottom = Pick(p, 1, on ? "#e0234e" : "#9aa0ad");
    const double u = std::min(w, h);
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            paint::HeartPath(c, w / 2, h / 2 + u * 0.04, u * 0.8);
            cairo_fill(c);
        },
        u * 0.06, 0, u * 0.03, kShadow);
    paint::HeartPath(cr, w / 2, h / 2, u * 0.8);
    FillVertical(cr, h * 0.1, h * 0.9, top, bottom, true);
    cairo_set_line_width(cr, u * 0.05);
    SetColor(cr, on ? bottom.Darker(0.35) : Color{1, 1, 1, 0.9});
    cairo_stroke(cr);
    cairo_arc(cr, w / 2 - u * 0.17, h / 2 - u * 0.14, u * 0.07, 0, 2 * M_PI);
    SetColor(cr, Color{1, 1, 1, on ? 0.7 : 0.5});
    cairo_fill(cr);
}

// The table's functions take no flag, so a small wrapper for each state fixes it.
void HeartOn(cairo_t* cr, const UiPiece& p, double w, double h) {
    Heart(cr, p, w, h, true);
}
void HeartOff(cairo_t* cr, const UiPiece& p, double w, double h) {
    Heart(cr, p, w, h, false);
}

// Gives the check, close and advert badges their common base. The radius of 0.42 u plus half the
// white stroke reaches 0.4425 u, which leaves a little room at the edge for the shadow.
void Disc(cairo_t* cr, double w, double h, const Color& top, const Color& bottom) {
    const double u = std::min(w, h);
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            cairo_arc(c, w / 2, h / 2 + u * 0.03, u * 0.42, 0, 2 * M_PI);
            cairo_fill(c);
        },
        u * 0.05, 0, 0, kShadow);
    cairo_arc(cr, w / 2, h / 2, u * 0.42, 0, 2 * M_PI);
    FillVertical(cr, h / 2 - u * 0.42, h / 2 + u * 0.42, top, bottom, true);
    cairo_set_line_width(cr, u * 0.045);
    SetColor(cr, kWhite);
    cairo_stroke(cr);
}

void Check(cairo_t* cr, const UiPiece& p, double w, double h) {
    const double u = std::min(w, h);
    Disc(cr, w, h, Pick(p, 0, "#7be36a"), Pick(p, 1, "#2ca53c"));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, u * 0.11);
    // The tick is one open path, so its corner gets the round join and its two ends get the round
    // caps set above.
    cairo_move_to(cr, w / 2 - u * 0.2, h / 2 + u * 0.01);
    cairo_line_to(cr, w / 2 - u * 0.05, h / 2 + u * 0.15);
    cairo_line_to(cr, w / 2 + u * 0.21, h / 2 - u * 0.15);
    SetColor(cr, kWhite);
    cairo_stroke(cr);
}

void Close(cairo_t* cr, const UiPiece& p, double w, double h) {
    const double u = std::min(w, h);
    Disc(cr, w, h, Pick(p, 0, "#ff7a6a"), Pick(p, 1, "#d8312a"));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, u * 0.11);
    const double d = u * 0.15;
    cairo_move_to(cr, w / 2 - d, h / 2 - d);
    cairo_line_to(cr, w / 2 + d, h / 2 + d);
    cairo_move_to(cr, w / 2 + d, h / 2 - d);
    cairo_line_to(cr, w / 2 - d, h / 2 + d);
    SetColor(cr, kWhite);
    cairo_stroke(cr);
}

void Switch(cairo_t* cr, const UiPiece& p, double w, double h, bool on) {
    const Color track = Pick(p, 0, on ? "#4cd964" : "#b9bec8");
    const double m = h * 0.1;
    const double x = m, y = m, bw = w - 2 * m, bh = h - 2 * m;
    RoundedRect(cr, x, y, bw, bh, bh / 2);
    FillVertical(cr, y, y + bh, track.Darker(0.2), track.Lighter(0.1), true);
    cairo_set_line_width(cr, h * 0.04);
    SetColor(cr, track.Darker(0.35));
    cairo_stroke(cr);
    // The knob is slightly smaller than the track, with a radius of 0.42 of its height. Its centre
    // lies half a track height from one end. A 200x100 switch has a track from 10 to 190 that is
    // 80 high, so the centre is at 150 when on and at 50 when off.
    const double kr = bh * 0.42;
    const double kx = on ? x + bw - bh / 2 : x + bh / 2;
    paint::SoftShadow(
        cr, static_cast<int>(w), static_cast<int>(h),
        [&](cairo_t* c) {
            cairo_arc(c, kx, y + bh / 2 + kr * 0.1, kr, 0, 2 * M_PI);
            cairo_fill(c);
        },
        kr * 0.25, 0, 0, kShadow);
    cairo_arc(cr, kx, y + bh / 2, kr, 0, 2 * M_PI);
    FillVertical(cr, y, y + bh, kWhite, Color{0.88, 0.9, 0.93, 1});
    const Color ink{1, 1, 1, 1};
    // The word goes on the side the knob leaves free, moved a tenth of the track height towards
    // it. In the 200x100 example ON is centred at 68 and OFF at 132.
    paint::Label(cr, on ? "ON" : "OFF",
                 on ? x + (bw - bh) / 2 + bh * 0.1 : x + bw - (bw - bh) / 2 - bh * 0.1, y + bh / 2,
                 bh * 0.36, ink);
}

void SwitchOn(cairo_t* cr, const UiPiece& p, double w, double h) {
    Switch(cr, p, w, h, true);
}
void SwitchOff(cairo_t* cr, const UiPiece& p, double w, double h) {
    Switch(cr, p, w, h, false);
}

void AdBadge(cairo_t* cr, const UiPiece& p, double w, double h) {
    const double u = std::min(w, h);
    Disc(cr, w, h, Pick(p, 0, "#ffb347"), Pick(p, 1, "#ff6a00"));
    // A play triangle on a film frame.
    RoundedRect(cr, w / 2 - u * 0.22, h / 2 - u * 0.15, u * 0.44, u * 0.3, u * 0.06);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    // The triangle reaches further right than left, but the average of its three corners is within
    // 0.01 u of the centre, so it looks centred in the frame.
    cairo_move_to(cr, w / 2 - u * 0.06, h / 2 - u * 0.09);
    cairo_line_to(cr, w / 2 + u * 0.1, h / 2);
    cairo_line_to(cr, w / 2 - u * 0.06, h / 2 + u * 0.09);
    cairo_close_path(cr);
    SetColor(cr, Color{1.0, 0.45, 0.0, 1});
    cairo_fill(cr);
}

void SelectRing(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#fff27a");
    const double m = std::min(w, h) * 0.05;
    const double r = std::min(w, h) * 0.14;
    // The glow gets a surface of its own because the blur works on a whole surface, and on the
    // target it would also soften what is already there. The inner block ends the drawing context
    // before the blur reads the pixels.
    Surface glow = paint::NewSurface(static_cast<int>(w), static_cast<int>(h));
    {
        Context gc = paint::NewContext(glow);
        RoundedRect(gc.get(), m * 1.4, m * 1.4, w - m * 2.8, h - m * 2.8, r);
        cairo_set_line_width(gc.get(), m * 1.2);
        SetColor(gc.get(), c);
        cairo_stroke(gc.get());
    }
    // The cast drops the fraction, so a margin of 7.5 blurs by 7. A piece whose shorter side is
    // under 20 has a margin below 1 and passes a radius of zero.
    paint::Blur(glow.get(), static_cast<int>(m));
    cairo_set_source_surface(cr, glow.get(), 0, 0);
    cairo_paint(cr);
    // A thinner and lighter ring is traced over the blurred one to give it a crisp core. At
    // 200x200 the glow stroke is 12 wide and this one 6, both along the same path.
    RoundedRect(cr, m * 1.4, m * 1.4, w - m * 2.8, h - m * 2.8, r);
    cairo_set_line_width(cr, m * 0.6);
    SetColor(cr, c.Lighter(0.5));
    cairo_stroke(cr);
}

void SlotEmpty(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#ffffff");
    const double u = std::min(w, h);
    cairo_arc(cr, w / 2, h / 2, u * 0.4, 0, 2 * M_PI);
    SetColor(cr, c.WithAlpha(0.18));
    // Keeps the circle so that the dashed outline follows the same path.
    cairo_fill_preserve(cr);
    const double dash[] = {u * 0.06, u * 0.04};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, u * 0.025);
    SetColor(cr, c.WithAlpha(0.8));
    cairo_stroke(cr);
    // The dash pattern belongs to the context, so it is switched off before the label is drawn,
    // where it could break up stroked letters.
    cairo_set_dash(cr, nullptr, 0, 0);
    const Color ink{0.3, 0.2, 0.5, 0.5};
    paint::Label(cr, "?", w / 2, h / 2, u * 0.42, c, &ink, u * 0.03);
}

void SpinRing(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color a = Pick(p, 0, "#7fe3ff"), b = Pick(p, 1, "#b070ff");
    const double u = std::min(w, h);
    const double cx = w / 2, cy = h / 2, r = u * 0.4;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        // Three tails start a third of a turn apart and cover 1.6 radians each, about 92 of their
        // 120 degrees, which leaves gaps between them.
        const double start = i * 2 * M_PI / 3;
        const int steps = 20;
        // One cairo stroke has a single width and a flat colour here, so each tail is built from
        // 20 short arcs. From first to last the opacity rises from 0.25 to about 0.96 and the
        // width from 0.03 u to about 0.078 u. The round caps overlap and hide the joints.
        for (int k = 0; k < steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            cairo_arc(cr, cx, cy, r, start + t * 1.6, start + (t + 1.0 / steps) * 1.6);
            SetColor(cr, a.Mix(b, t).WithAlpha(0.25 + 0.75 * t));
            cairo_set_line_width(cr, u * (0.03 + 0.05 * t));
            cairo_stroke(cr);
        }
    }
    cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
    // The round caps set earlier still apply and lengthen each dash by half the line width at both
    // ends. Dashes of 0.03 u therefore show as 0.05 u, with gaps of 0.03 u.
    const double dash[] = {u * 0.03, u * 0.05};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, u * 0.02);
    SetColor(cr, kWhite.WithAlpha(0.8));
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

void TextBadge(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#ffe46b"), bottom = Pick(p, 1, "#ff9f1a");
    const double m = std::min(w, h) * 0.1;
    // A radius of 0.45 of the box height makes the ends almost half circles. In a 300x100 badge
    // the box is 80 high and the radius 36.
    GlossyBox(cr, w, h, m, (h - 2 * m) * 0.45, top, bottom, 0.4);
    const Color ink = bottom.Darker(0.5);
    paint::Label(cr, p.text.empty() ? "READY" : p.text, w / 2, h / 2 - m * 0.2, h * 0.38, kWhite,
                 &ink, h * 0.06);
}

void GlowBar(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color c = Pick(p, 0, "#4aa8ff");
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, c.r, c.g, c.b, 0.65);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_pattern_t* mask = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(mask, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 0.8, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    // Multiplies the two gradients' alpha: the first fades up and down, the mask fades at the left
    // and right ends. The mask's colour has no effect. Halfway up and a tenth of the way across,
    // the result is 0.65 * 0.5 = 0.325.
    cairo_mask(cr, mask);
    cairo_pattern_destroy(g);
    cairo_pattern_destroy(mask);
}

void Logo(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color top = Pick(p, 0, "#ffe46b"), bottom = Pick(p, 1, "#ff7a1a");
    const Color ink = Pick(p, 2, "#5a2a8a");
    const std::string text = p.text.empty() ? "Chimera Lab" : p.text;
    // The lettering is built on its own layer so that the shadow and the white outline can be
    // derived from the finished shape, ink border included.
    Surface layer = paint::NewSurface(static_cast<int>(w), static_cast<int>(h));
    {
        Context lc = paint::NewContext(layer);
        cairo_t* c = lc.get();
        cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        double size = h * 0.5;
        cairo_set_font_size(c, size);
        cairo_text_extents_t ext;
        cairo_text_extents(c, text.c_str(), &ext);
        // Text wider than 86% of the piece is shrunk in proportion. At a width of 1000, text
        // measuring 1200 is scaled by 860 / 1200, about 0.72. Shorter text keeps its size of half
        // the height. The extents are then measured again, because the centring below needs the
        // final ones.
        if (ext.width > w * 0.86) size *= w * 0.86 / ext.width;
        cairo_set_font_size(c, size);
        cairo_text_extents(c, text.c_str(), &ext);
        // Text is placed by its baseline origin, not by the corner of its box. Subtracting the
        // bearings centres the visible ink.
        cairo_move_to(c, w / 2 - ext.width / 2 - ext.x_bearing,
                      h / 2 - ext.height / 2 - ext.y_bearing);
        cairo_text_path(c, text.c_str());
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(c, size * 0.22);
        SetColor(c, ink);
        // The wide stroke goes first and the fill covers its inner half, so the letters keep their
        // full shape with a border of 0.11 of the font size around them.
        cairo_stroke_preserve(c);
        FillVertical(c, h / 2 - ext.height / 2, h / 2 + ext.height / 2, top, bottom);
    }
    // The shadow goes down first, then the outline and last the lettering itself, since each later
    // layer has to cover the middle of the one before.
    paint::FigureShadow(cr, layer.get(), 0, h * 0.04, h * 0.05, kShadow);
    paint::Outline(cr, layer.get(), 0, 0, h * 0.03, kWhite);
    cairo_set_source_surface(cr, layer.get(), 0, 0);
    cairo_paint(cr);
}

void Swirl(cairo_t* cr, const UiPiece& p, double w, double h) {
    const Color a = Pick(p, 0, "#fff6a0"), b = Pick(p, 1, "#c070ff");
    const double cx = w / 2, cy = h / 2, u = std::min(w, h) / 2;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 0, cx, cy, u);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.3, a.r, a.g, a.b, 0.6);
    cairo_pattern_add_color_stop_rgba(glow, 1, b.r, b.g, b.b, 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int arm = 0; arm < 4; ++arm) {
        const double base = arm * M_PI / 2;
        // Each arm is cut into 40 short lines so that colour, opacity and width can change along
        // it. The opacity falls from 1 to about 0.12 and the width from 0.1 u to about 0.012 u,
        // which makes the arm thin out towards its tip.
        for (int k = 0; k < 40; ++k) {
            const double t0 = k / 40.0, t1 = (k + 1) / 40.0;
            // Gives the point at fraction t of the arm. The radius grows from 0.1 u to 0.95 u
            // while the angle turns by 3.2 radians, slightly more than half a turn. Segments share
            // their end points because t1 of one equals t0 of the next.
            auto pt = [&](double t, double& x, double& y) {
                const double rr = u * (0.1 + 0.85 * t);
                const double ang = base + t * 3.2;
                x = cx + rr * std::cos(ang);
                y = cy + rr * std::sin(ang);
            };
            double x0, y0, x1, y1;
            pt(t0, x0, y0);
            pt(t1, x1, y1);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            SetColor(cr, a.Mix(b, t0).WithAlpha(1.0 - t0 * 0.9));
            cairo_set_line_width(cr, u * (0.09 * (1 - t0) + 0.01));
            cairo_stroke(cr);
        }
    }
}

// The size goes unused because cairo_paint fills the whole surface, but the parameters are needed
// to match the table's signature.
void Solid(cairo_t* cr, const UiPiece& p, double, double) {
    SetColor(cr, Pick(p, 0, "#1a1230"));
    cairo_paint(cr);
}

void IconHome(cairo_t* cr, const UiPiece& p, double w, double h) {
    RoundButton(cr, p, w, h);
    const double u = std::min(w, h);
    // RoundButton raises its centre by 0.3 of a margin of 0.1 u, which is this 0.03 u. The symbol
    // has to follow it to stay centred on the face.
    const double cx = w / 2, cy = h / 2 - u * 0.03;
    // Traces the house as one outline, clockwise from the tip of the roof. The door is a notch in
    // the lower edge, so the button shows through it.
    cairo_move_to(cr, cx, cy - u * 0.22);
    cairo_line_to(cr, cx + u * 0.22, cy - u * 0.01);
    cairo_line_to(cr, cx + u * 0.15, cy - u * 0.01);
    cairo_line_to(cr, cx + u * 0.15, cy + u * 0.19);
    cairo_line_to(cr, cx + u * 0.05, cy + u * 0.19);
    cairo_line_to(cr, cx + u * 0.05, cy + u * 0.07);
    cairo_line_to(cr, cx - u * 0.05, cy + u * 0.07);
    cairo_line_to(cr, cx - u * 0.05, cy + u * 0.19);
    cairo_line_to(cr, cx - u * 0.15, cy + u * 0.19);
    cairo_line_to(cr, cx - u * 0.15, cy - u * 0.01);
    cairo_line_to(cr, cx - u * 0.22, cy - u * 0.01);
    cairo_close_path(cr);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void IconSettings(cairo_t* cr, const UiPiece& p, double w, double h) {
    RoundButton(cr, p, w, h);
    const double u = std::min(w, h);
    const double cx = w / 2, cy = h / 2 - u * 0.03;
    const int teeth = 8;
    cairo_new_sub_path(cr);
    // Four corners make up one tooth, two at the outer radius and two at the inner. Eight teeth
    // give 32 corners, 11.25 degrees apart.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        const double r = (i % 4 < 2) ? u * 0.22 : u * 0.17;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the outline, so the two cancel under the winding rule
    // and the middle stays unfilled. The new sub-path keeps a line from being drawn from the teeth
    // to the circle.
    cairo_arc_negative(cr, cx, cy, u * 0.075, 2 * M_PI, 0);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void IconInfo(cairo_t* cr, const UiPiece& p, double w, double h) {
    RoundButton(cr, p, w, h);
    const double u = std::min(w, h);
    // Uses the same colour slot and fallback as the button's lower shade, so the letter's dark
    // edge matches the button under it.
    const Color ink = Pick(p, 1, "#2478d8").Darker(0.3);
    paint::Label(cr, "i", w / 2, h / 2 - u * 0.03, u * 0.42, kWhite, &ink, u * 0.02);
}

// The map is built on first use and is constant afterwards, so threads can look things up in it at
// the same time. A new kind needs a painter with this signature and a row here; Kinds and Paint
// then pick it up by themselves.
const std::map<std::string, DrawFn>& Table() {
    static const std::map<std::string, DrawFn> table = {
        {"plate", Plate},
        {"star", Star},
        {"cell", Cell},
        {"card", Card},
        {"card_fade", CardFade},
        {"card_dim", CardDim},
        {"card_back", CardBack},
        {"button", Button},
        {"button_round", RoundButton},
        {"panel", Panel},
        {"ribbon", Ribbon},
        {"hand", Hand},
        {"bar_bg", BarBackground},
        {"bar_fill", BarFill},
        {"sparkle", Sparkle},
        {"particle_star", ParticleStar},
        {"particle_circle", ParticleCircle},
        {"background", Background},
        {"lock", Lock},
        {"heart_on", HeartOn},
        {"heart_off", HeartOff},
        {"check", Check},
        {"close", Close},
        {"switch_on", SwitchOn},
        {"switch_off", SwitchOff},
        {"ad_badge", AdBadge},
        {"select_ring", SelectRing},
        {"slot_empty", SlotEmpty},
        {"spin_ring", SpinRing},
        {"text_badge", TextBadge},
        {"glow_bar", GlowBar},
        {"logo", Logo},
        {"swirl", Swirl},
        {"solid", Solid},
        {"icon_home", IconHome},
        {"icon_settings", IconSettings},
        {"icon_info", IconInfo},
    };
    return table;
}

}  // namespace

// The list is copied from the table once, so the two cannot drift apart. The map keeps its keys
// sorted, which makes the order alphabetical and not that of the rows above.
const std::vector<std::string>& UiPainter::Kinds() {
    static const std::vector<std::string> kinds = [] {
        std::vector<std::string> k;
        for (const auto& [name, fn] : Table()) k.push_back(name);
        return k;
    }();
    return kinds;
}

Surface UiPainter::Paint(const UiPiece& piece) const {
    auto it = Table().find(piece.kind);
    // An unknown kind gives a null surface and no other sign of failure, so the caller has to test
    // the result before using it.
    if (it == Table().end()) return nullptr;
    Surface out = paint::NewSurface(piece.width, piece.height);
    Context ctx = paint::NewContext(out);
    // The whole-number size is passed on as doubles. Painters that cast it back for their shadows
    // and layers therefore get exactly the size of this surface.
    it->second(ctx.get(), piece, piece.width, piece.height);
    return out;
}

}  // namespace artgen
