/*
 * Saves cairo surfaces as PNG files and keeps one record per slot, from which a JSON index and a
 * labelled contact sheet are built. Reserve must size the slots before Write is called. Write
 * stores its record after the PNG has been saved, so a failed sprite leaves its slot's name empty
 * and both summaries pass over it. The summaries read the records without a lock, so they belong
 * after the last Write has finished.
 */
#include "SpriteWriter.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace artgen {

namespace {

// A 128-pixel thumbnail in a 168-pixel cell leaves 20 pixels on either side, with 6 above and 34
// below, where the label goes.
constexpr int kThumb = 128;
constexpr int kCellW = 168;
constexpr int kCellH = 168;
constexpr int kColumns = 12;

}  // namespace

SpriteWriter::SpriteWriter(std::string outDir, bool keepThumbnails)
    : outDir_(std::move(outDir)), keepThumbnails_(keepThumbnails) {}

// Reads each pixel as one native 32-bit word with alpha in the top byte, so the shift gives the
// same result on either byte order. The flush makes pending drawing visible in the raw data.
long SpriteWriter::OpaquePixels(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    long count = 0;
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed w * 4, so the offset is added before the cast.
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) count += (row[x] >> 24) >= 16 ? 1 : 0;
    }
    return count;
}

bool SpriteWriter::Write(size_t slot, const std::string& name, const std::string& group,
                         cairo_surface_t* sprite, std::string& error) {
    const std::string path = outDir_ + "/" + name + ".png";
    const cairo_status_t status = cairo_surface_write_to_png(sprite, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    Entry e;
    e.name = name;
    e.group = group;
    e.width = cairo_image_surface_get_width(sprite);
    e.height = cairo_image_surface_get_height(sprite);
    e.opaque = OpaquePixels(sprite);
    if (keepThumbnails_) {
        e.thumbnail = paint::NewSurface(kThumb, kThumb);
        Context c = paint::NewContext(e.thumbnail);
        // Scales by the longer side: a 256x128 sprite gets 0.5, becomes 128x64 and is moved 32
        // down. A 64x64 sprite is enlarged by 2.
        const double scale = static_cast<double>(kThumb) / std::max(e.width, e.height);
        cairo_translate(c.get(), (kThumb - e.width * scale) / 2, (kThumb - e.height * scale) / 2);
        cairo_scale(c.get(), scale, scale);
        cairo_set_source_surface(c.get(), sprite, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(c.get()), CAIRO_FILTER_GOOD);
        cairo_paint(c.get());
    }
    // Throws std::out_of_range if the slot was not reserved. Threads may share the vector because
    // each fills its own element and nothing resizes it here.
    entries_.at(slot) = std::move(e);
    return true;
}

bool SpriteWriter::WriteIndex(const std::string& path, std::string& error) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& e : entries_) {
        if (e.name.empty()) continue;
        list.push_back({{"name", e.name},
                        {"group", e.group},
                        {"file", e.name + ".png"},
                        {"width", e.width},
                        {"height", e.height},
                        {"opaquePixels", e.opaque}});
    }
    std::ofstream out(path);
    out << nlohmann::json{{"sprites", list}}.dump(1) << "\n";
    // A file that failed to open also ends up here, since writing to it leaves the stream failed.
    if (!out) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

bool SpriteWriter::WriteContactSheet(const std::string& path, std::string& error) const {
    std::vector<const Entry*> shown;
    for (const auto& e : entries_) {
        if (!e.name.empty()) shown.push_back(&e);
    }
    const int count = static_cast<int>(shown.size());
    // Rounds up, so 13 sprites take (13 + 11) / 12 = 2 rows. An empty list still gets one row,
    // keeping the sheet's height above zero.
    const int rows = std::max(1, (count + kColumns - 1) / kColumns);
    Surface sheet = paint::NewSurface(kColumns * kCellW, rows * kCellH);
    Context ctx = paint::NewContext(sheet);
    cairo_t* cr = ctx.get();
    cairo_set_source_rgb(cr, 0.22, 0.22, 0.26);
    cairo_paint(cr);
    for (int i = 0; i < count; ++i) {
        const auto& e = *shown[i];
        const double x = (i % kColumns) * kCellW + (kCellW - kThumb) / 2.0;
        const double y = (i / kColumns) * kCellH + 6;
        // A checkerboard shows where the sprite is transparent.
        for (int cy = 0; cy < kThumb / 16; ++cy) {
            for (int cx = 0; cx < kThumb / 16; ++cx) {
                const double v = ((cx + cy) % 2 == 0) ? 0.32 : 0.38;
                cairo_set_source_rgb(cr, v, v, v + 0.02);
                cairo_rectangle(cr, x + cx * 16, y + cy * 16, 16, 16);
                cairo_fill(cr);
            }
        }
        // Without kept thumbnails the cell shows just the checkerboard and its label.
        if (e.thumbnail) {
            cairo_set_source_surface(cr, e.thumbnail.get(), x, y);
            cairo_paint(cr);
        }
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 10);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
        std::string label = e.name;
        // Names of 27 bytes or more become 25 bytes and a tilde, 26 in all.
        if (label.size() > 26) label = label.substr(0, 25) + "~";
        cairo_text_extents_t ext;
        cairo_text_extents(cr, label.c_str(), &ext);
        cairo_move_to(cr, (i % kColumns) * kCellW + (kCellW - ext.width) / 2,
                      (i / kColumns) * kCellH + kThumb + 24);
        cairo_show_text(cr, label.c_str());
    }
    const cairo_status_t status = cairo_surface_write_to_png(sheet.get(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace artgen
