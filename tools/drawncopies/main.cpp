// drawncopies --art DIR: for every full-screen picture of the drawn art (the canvas's size, and
// large enough that the window lets its decoded pixels go once its copy is made), writes the
// copy the default window draws it from, DIR/drawn/<w>x<h>/<name>.png, and lists what it wrote
// in DIR/drawn/copies.txt. Each copy is made as SdlSpriteCache makes it (the picture decoded
// into ARGB8888 and stretched linearly by SDL) and written losslessly, so decoding it gives
// the very pixels the window would have made.
#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/backend/sdl/CacheBudgets.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/PngDecode.h"
#include "engine/backend/sdl/PngEncode.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlOptions.h"
#include "engine/core/AtomicFile.h"
#include "engine/ui/Canvas.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

int Fail(const std::string& why) {
    std::fprintf(stderr, "drawncopies: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path art;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--art") art = argv[++i];
    if (art.empty()) return Fail("usage: drawncopies --art DIR");

    nlohmann::json manifest;
    {
        std::ifstream in(art / "sprites.json");
        if (!in) return Fail("no " + (art / "sprites.json").string());
        manifest = nlohmann::json::parse(in, nullptr, false);
        if (manifest.is_discarded() || !manifest.contains("sprites"))
            return Fail("unreadable " + (art / "sprites.json").string());
    }
    // A full-screen picture fills the default window's canvas.
    const SdlOptions window;
    const Letterbox box = Letterbox::Fit(window.windowWidth, window.windowHeight);
    const int w = int(std::lround(Canvas::kWidth * box.scale));
    const int h = int(std::lround(Canvas::kHeight * box.scale));
    const fs::path out = art / "drawn" / (std::to_string(w) + "x" + std::to_string(h));
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) return Fail("cannot make " + out.string() + ": " + ec.message());

    std::string list;
    for (const auto& sprite : manifest["sprites"]) {
        const int sw = sprite.value("width", 0), sh = sprite.value("height", 0);
        const std::string name = sprite.value("name", ""), file = sprite.value("file", "");
        // Smaller pictures stay decoded beside their copies; a large one that is not
        // full-screen (the popup board) pops in, drawn from its picture at changing sizes.
        if (sw != int(Canvas::kWidth) || sh != int(Canvas::kHeight) ||
            size_t(sw) * size_t(sh) * 4 < CacheBudgets::kLargeSource || name.empty())
            continue;
        std::string error;
        SurfacePtr decoded = DecodePng((art / file).string().c_str(), error);
        if (!decoded) return Fail(file + ": " + error);
        SurfacePtr from(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!from || !copy || SDL_SoftStretchLinear(from.get(), nullptr, copy.get(), nullptr) != 0)
            return Fail(file + ": " + SDL_GetError());
        std::string png;
        if (!EncodePng(copy.get(), png, error)) return Fail(file + ": " + error);
        const fs::path to = out / (name + ".png");
        if (auto r = AtomicFile::Write(to, png); !r) return Fail(r.error);
        list += fs::relative(to, art).generic_string() + "\n";
    }
    if (auto r = AtomicFile::Write(art / "drawn" / "copies.txt", list); !r) return Fail(r.error);
    return 0;
}
