#pragma once
#include "engine/services/desktop/DesktopPanelStyle.h"

// The game's look for the panels the desktop stand-ins draw over it (the house advertisements
// and the review dialog): its boards, ribbon and buttons, and the inks its boards are written in.
engine::DesktopPanelStyle HouseAdStyle();
