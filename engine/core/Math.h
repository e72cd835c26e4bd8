#pragma once
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    bool operator==(const Vec3&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    static Vec3 One() { return {1, 1, 1}; }
    static Vec3 Zero() { return {0, 0, 0}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    // From 0xRRGGBB.
    static Color Hex(unsigned rgb, float a = 1) {
        // Hex(0xFF8000) gives r = 255 / 255 = 1, g = 128 / 255, about 0.502, and b = 0. Bits above
        // the low 24 are masked off.
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f, a};
    }
};

// Axis-aligned rectangle in canvas units (x right, y up).
struct Rect {
    float xMin = 0, yMin = 0, width = 0, height = 0;
    float xMax() const { return xMin + width; }
    float yMax() const { return yMin + height; }
    Vec2 Center() const { return {xMin + width / 2, yMin + height / 2}; }
    // Edges on the minimum side are inside, those on the maximum side outside, so
    // neighbouring rectangles never both claim a point.
    bool Contains(Vec2 p) const {
        return p.x >= xMin && p.x < xMax() && p.y >= yMin && p.y < yMax();
    }
};

// Smallest and largest coordinates of a set of points.
struct Extent {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Rect ToRect() const { return {x0, y0, x1 - x0, y1 - y0}; }
};

// The axis-aligned bounds of a rectangle's four corners after a mapping (a transform, a
// transform then the window's pixels).
template <class Map>
Extent MappedBounds(const Rect& r, Map&& map) {
    const Vec2 pts[4] = {map(Vec2{r.xMin, r.yMin}), map(Vec2{r.xMax(), r.yMin}),
                         map(Vec2{r.xMax(), r.yMax()}), map(Vec2{r.xMin, r.yMax()})};
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vec2& p : pts) {
        x0 = p.x < x0 ? p.x : x0;
        x1 = p.x > x1 ? p.x : x1;
        y0 = p.y < y0 ? p.y : y0;
        y1 = p.y > y1 ? p.y : y1;
    }
    return {x0, y0, x1, y1};
}

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace engine
