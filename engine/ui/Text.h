#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// A text label drawn in its rectangle. The renderer lays it out; headless runs keep the data.
// The style's fields are the label's own (`label->fontSize = 48`); `style()` hands them on whole.
class Text : public Graphic, public TextStyle {
public:
    std::string text;

    const TextStyle& style() const { return *this; }
    Kind kind() const override { return Kind::Text; }
};

}  // namespace engine
