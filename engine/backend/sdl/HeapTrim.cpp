/*
 * Counts frames and bytes let go to choose when to trim; a section change still pending holds back
 * the byte rule, and either trim resets the byte count.
 */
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

bool HeapTrim::Frame(std::string_view section, size_t letGoBytes) {
    letGo_ += letGoBytes;
    quiet_ = letGoBytes ? 0 : quiet_ + 1;
    if (section != section_) {
        section_ = section;
        since_ = 0;
        pending_ = true;
        return false;
    }
    // The count advances only while a change is pending, so the trim falls on the 180th call after
    // it.
    const bool settled = pending_ && ++since_ >= kFramesAfterChange;
    const bool letGo = !pending_ && letGo_ >= kLetGoBytes && quiet_ >= kQuietFrames;
    if (!settled && !letGo) return false;
    pending_ = false;
    letGo_ = 0;
    trim_();
    return true;
}

}  // namespace engine
