#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

// What a screen whose own work has not landed shows, so a player who opens it is not left on
// an empty canvas: a background, a title, a short line and a Home button that leaves.
void BuildComingSoonPanel(engine::GameObject* screenRoot, const std::string& title,
                          std::function<void()> onHome);
