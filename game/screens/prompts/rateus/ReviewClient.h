#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/services/InAppReview.h"

// Asks the store for its review dialog; when the store reports an error, opens the game's
// store page instead.
class ReviewClient : public engine::Component {
public:
    // The review service, taken afresh at each request.
    engine::InAppReview* reviewManager = nullptr;
    // The store's answer to the flow request, held until the launch completes.
    std::optional<engine::ReviewTicket> playReviewInfo;

    engine::Routine RequestReview();
    void StartRequestReview();

private:
    void OpenStorePage(const char* step, int error);
};
