#include "engine/backend/sdl/HeapTrim.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

HeapTrim::HeapTrim(std::function<void()> trim) : trim_(std::move(trim)) {
    if (!trim_) {
#if defined(__GLIBC__)
        trim_ = [] { malloc_trim(0); };
#else
        trim_ = [] {};
#endif
    }
}

bool HeapTrim::Frame(std::string_view section) {
    if (section != section_) {
        section_ = section;
        since_ = 0;
        pending_ = true;
        return false;
    }
    if (!pending_ || ++since_ < kFramesAfterChange) return false;
    pending_ = false;
    trim_();
    return true;
}

}  // namespace engine
