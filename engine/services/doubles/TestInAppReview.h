#pragma once
#include <memory>
#include <vector>

#include "engine/services/InAppReview.h"

namespace engine {

// Answers every operation with the scripted error code (0: success), at once or, with `hold`,
// only when the test calls CompletePending. Counts the calls.
class TestInAppReview : public InAppReview {
public:
    int requestError = 0;
    int launchError = 0;
    bool hold = false;
    int requestCount = 0;
    int launchCount = 0;
    std::vector<int> launchedTickets;

    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        ++requestCount;
        auto op = std::make_shared<ReviewOperation>();
        Finish(op, requestError, ReviewTicket{requestCount});
        return op;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) override {
        ++launchCount;
        launchedTickets.push_back(ticket.id);
        auto op = std::make_shared<ReviewOperation>();
        Finish(op, launchError, {});
        return op;
    }
    // Completes the held operations, each with the error code scripted when it was asked for.
    void CompletePending() {
        for (auto& [op, error, ticket] : pending_)
            op->Complete(error, error ? ReviewTicket{} : ticket);
        pending_.clear();
    }

private:
    struct Held {
        std::shared_ptr<ReviewOperation> op;
        int error;
        ReviewTicket ticket;
    };
    void Finish(const std::shared_ptr<ReviewOperation>& op, int error, ReviewTicket ticket) {
        if (hold)
            pending_.push_back({op, error, ticket});
        else
            op->Complete(error, error ? ReviewTicket{} : ticket);
    }
    std::vector<Held> pending_;
};

}  // namespace engine
