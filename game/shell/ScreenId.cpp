/*
 * Maps screen and popup ids to class names. The shared table is expanded here into two name arrays
 * and in the header into the two enums, so an id's value is its index in the matching array.
 */
#include "game/shell/ScreenId.h"

namespace {

// Only the screen macro yields text here; the popup and part entries expand to nothing, which
// keeps the indexes in step with ScreenId.
constexpr std::string_view kScreens[] = {
#define CHIMERA_SCREEN(id, cls) #cls,
#define CHIMERA_POPUP(id, cls)
#define CHIMERA_PART(cls)
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART
};

constexpr std::string_view kPopups[] = {
#define CHIMERA_SCREEN(id, cls)
#define CHIMERA_POPUP(id, cls) #cls,
#define CHIMERA_PART(cls)
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART
};

template <class Id, size_t N>
std::string_view Lookup(const std::string_view (&names)[N], Id id) {
    // A negative id becomes a huge unsigned number, so the one upper bound test catches it as
    // well.
    const auto i = static_cast<size_t>(id);
    return i < N ? names[i] : std::string_view();
}

}  // namespace

std::string_view ClassOf(ScreenId id) {
    return Lookup(kScreens, id);
}
std::string_view ClassOf(PopupId id) {
    return Lookup(kPopups, id);
}
