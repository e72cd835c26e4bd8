#pragma once
#include <string>

#include "engine/core/Math.h"

namespace engine {

// How the panels the desktop stand-ins draw (the house advertisements, the review dialog) look:
// the sprites of the game's own boards and buttons and its inks, handed over at start so the
// panels read as part of the game. A sprite left empty draws that part as a plain box in the
// stand-ins' own colours, so a default style is the flat look.
struct DesktopPanelStyle {
    std::string cover;            // the full-screen dim behind a panel (tinted by its alpha)
    std::string board;            // the tall board of a full-screen advertisement
    std::string dialogBoard;      // the wide board of a small dialog (the review)
    std::string ribbon;           // the title's ribbon across the board's top
    std::string primaryButton;    // Close, Continue, Submit
    std::string secondaryButton;  // Not now
    std::string badge;            // behind the countdown
    std::string strip;            // the banner's strip along the bottom
    Color titleInk = Color::Hex(0x2b2d42);
    Color textInk = Color::Hex(0x55586a);
    Color buttonInk = Color::White();
    // Titles and button labels in bold, as the game writes them.
    bool boldLabels = false;
};

}  // namespace engine
