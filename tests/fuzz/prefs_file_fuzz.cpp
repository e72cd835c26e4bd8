// The preference file reader: whatever it accepts writes back as a file that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/prefs/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    engine::Prefs::Values values;
    std::string why;
    if (!engine::Prefs::Parse(text, values, why)) {
        if (why.empty() || !values.empty()) std::abort();
        return 0;
    }
    const std::string written = engine::Prefs::Serialise(values);
    engine::Prefs::Values again;
    if (!engine::Prefs::Parse(written, again, why) || again != values) std::abort();
    if (engine::Prefs::Serialise(again) != written) std::abort();
    return 0;
}
