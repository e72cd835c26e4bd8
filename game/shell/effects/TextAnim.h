#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
}

// A label that shows its authored texts in turn, each for _timeInterval seconds.
class TextAnim : public engine::Component {
public:
    std::vector<std::string> _contents;
    float _timeInterval = 1.f;
    engine::Text* _tmp = nullptr;
    int _id = 0;

    void Awake() override;
    void Start() override;

private:
    engine::Routine Cycle();
};
