#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "Color.h"

namespace artgen {

// Owns a cairo surface; every sprite and scratch layer goes through it.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// Shared drawing helpers: paths, gradients, blur, shadows, outlines and labels.
namespace paint {

Surface NewSurface(int width, int height);
Context NewContext(const Surface& surface);

void SetColor(cairo_t* cr, const Color& c);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double rotation);
void HeartPath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path with a vertical gradient from `top` at y0 to `bottom` at y1.
void FillVertical(cairo_t* cr, double y0, double y1, const Color& top, const Color& bottom,
                  bool preserve = false);

// Box blur, three passes (close to Gaussian), on a premultiplied ARGB32 surface.
void Blur(cairo_surface_t* surface, int radius);

// Draws `shape` (which must fill) into a scratch layer, blurs it and lays it under as a shadow.
void SoftShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape,
                double blur, double dx, double dy, const Color& color);

// Paints the alpha of `figure` dilated by `radius` in `color` (a sticker outline).
void Outline(cairo_t* cr, cairo_surface_t* figure, double x, double y, double radius,
             const Color& color);

// Paints the blurred alpha of `figure` in `color` at an offset (a soft drop shadow).
void FigureShadow(cairo_t* cr, cairo_surface_t* figure, double x, double y, double blur,
                  const Color& color);

// A bold label centred on (cx, cy) with an optional outline.
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size,
           const Color& fill, const Color* outline = nullptr, double outlineWidth = 0);

// A white glossy band over the top part of a shape already set as the current path.
void Gloss(cairo_t* cr, double x, double y, double w, double h, double r, double strength);

}  // namespace paint
}  // namespace artgen
