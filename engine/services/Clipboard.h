#pragma once
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"

namespace engine {

// The system clipboard. A window installs the real one; without it (headless, tests) the text
// goes to the log, and the last text is kept for whoever checks it.
class Clipboard : public Subsystem {
public:
    explicit Clipboard(Engine& engine) : engine_(engine) {}

    using Writer = std::function<bool(const std::string& text)>;
    void SetWriter(Writer writer) { writer_ = std::move(writer); }

    void SetText(const std::string& text) {
        lastText_ = text;
        if (writer_ && writer_(text)) return;
        engine_.log().Info("Clipboard: " + text);
    }
    const std::string& lastText() const { return lastText_; }

private:
    Engine& engine_;
    Writer writer_;
    std::string lastText_;
};

}  // namespace engine
