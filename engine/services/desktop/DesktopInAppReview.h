#pragma once
#include <memory>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/services/InAppReview.h"
#include "engine/services/desktop/DesktopPanelStyle.h"

namespace engine {

class Engine;
class GameObject;

// The store's review dialog, drawn over the game: a small panel the player submits or
// dismisses. Like the store's own, the flow reports success either way. Drawn in the style it
// is handed (the game's board and buttons).
class DesktopInAppReview : public InAppReview {
public:
    explicit DesktopInAppReview(Engine& engine, DesktopPanelStyle style = {})
        : engine_(engine), style_(std::move(style)) {}
    ~DesktopInAppReview() override;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override;
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) override;

    // The panel on screen now, or nullptr.
    GameObject* panel() const { return panel_.Get(); }
    // What the player did last: submitted (true) or dismissed (false) the panel.
    bool lastSubmitted = false;

private:
    void Answer(bool submitted);
    Engine& engine_;
    DesktopPanelStyle style_;
    Handle<GameObject> panel_;
    std::shared_ptr<ReviewOperation> launch_;
    int nextTicket_ = 1;
    LifeToken life_ = MakeLifeToken();
};

}  // namespace engine
