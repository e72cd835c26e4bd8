#pragma once
#include <filesystem>
#include <vector>

#include "engine/core/Subsystem.h"

namespace engine {

class Engine;

// Files the player dropped onto the window, queued by the backend until the game takes them.
class DroppedFiles : public Subsystem {
public:
    explicit DroppedFiles(Engine&) {}
    void Queue(std::filesystem::path file) { queued_.push_back(std::move(file)); }
    // The files dropped since the last call, oldest first.
    std::vector<std::filesystem::path> TakeAll() {
        std::vector<std::filesystem::path> out;
        out.swap(queued_);
        return out;
    }
    bool empty() const { return queued_.empty(); }

private:
    std::vector<std::filesystem::path> queued_;
};

}  // namespace engine
