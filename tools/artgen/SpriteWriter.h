#pragma once

#include <string>
#include <vector>

#include "Paint.h"

namespace artgen {

// Writes sprites as PNG files and keeps the index (sprites.json) and contact-sheet thumbnails.
class SpriteWriter {
public:
    explicit SpriteWriter(std::string outDir, bool keepThumbnails);

    // Makes room for `count` sprites; slots keep the index in a fixed order.
    void Reserve(size_t count) { entries_.resize(count); }

    // Writes `<outDir>/<name>.png` into slot `slot`; false (with the reason in `error`) when it
    // cannot. Different slots may be written from different threads at once.
    bool Write(size_t slot, const std::string& name, const std::string& group,
               cairo_surface_t* sprite, std::string& error);

    // sprites.json: every sprite's name, group, file, size and count of opaque pixels.
    bool WriteIndex(const std::string& path, std::string& error) const;

    // One PNG with every sprite as a labelled thumbnail.
    bool WriteContactSheet(const std::string& path, std::string& error) const;

    // Pixels whose alpha is at least 16 of 255.
    static long OpaquePixels(cairo_surface_t* surface);

private:
    struct Entry {
        std::string name;
        std::string group;
        int width = 0;
        int height = 0;
        long opaque = 0;
        Surface thumbnail;
    };

    std::string outDir_;
    bool keepThumbnails_;
    std::vector<Entry> entries_;
};

}  // namespace artgen
