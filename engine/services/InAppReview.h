#pragma once
#include <memory>
#include <string>

namespace engine {

// What the review service hands back for a flow request; the launch needs it.
struct ReviewTicket {
    int id = 0;
};

// One asynchronous review operation. The service fills it in when it completes; the caller
// polls `done` from the frame loop. `error` 0 means success.
struct ReviewOperation {
    bool done = false;
    int error = 0;
    ReviewTicket ticket;  // set by a successful flow request
    void Complete(int errorCode, ReviewTicket result = {}) {
        error = errorCode;
        ticket = result;
        done = true;
    }
};

// The store's in-app review: ask for a review flow, then launch it with the ticket that came
// back. Both operations complete later; the store decides whether a dialog is really shown.
class InAppReview {
public:
    virtual ~InAppReview() = default;
    virtual std::shared_ptr<ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewTicket& ticket) = 0;
};

}  // namespace engine
