#pragma once
#include <string_view>

// Every screen and popup by id, read off the one table of them, so a screen reaches another
// without knowing its class.
enum class ScreenId {
#define CHIMERA_SCREEN(id, cls) id,
#define CHIMERA_POPUP(id, cls)
#define CHIMERA_PART(cls)
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART
};

enum class PopupId {
#define CHIMERA_SCREEN(id, cls)
#define CHIMERA_POPUP(id, cls) id,
#define CHIMERA_PART(cls)
#include "game/shell/ScreenTable.inl"
#undef CHIMERA_SCREEN
#undef CHIMERA_POPUP
#undef CHIMERA_PART
};

// The class the id stands for, which is also its object's name ("ScreenHome").
std::string_view ClassOf(ScreenId id);
std::string_view ClassOf(PopupId id);
