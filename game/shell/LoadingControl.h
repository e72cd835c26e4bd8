#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The loading scene's controller: fills the progress bar while the game scene loads behind
// it, then hands over to the app-open advertisement and the banner.
class LoadingControl : public engine::Component {
public:
    float time = 6.f;
    // The longest loading a setting may ask for, in seconds.
    static constexpr int kMaxLoadSeconds = 30;
    engine::Image* slider = nullptr;
    std::shared_ptr<engine::AsyncOperation> async;
    engine::Text* tmpLoading = nullptr;

    void Start() override;
    void LoadScene(int id);
    void LoadSceneByName(const std::string& name);
    engine::Routine IELoadScene(int id);
    engine::Routine IELoadSceneByName(std::string name);

private:
    engine::Routine FillWhileReady();
};
