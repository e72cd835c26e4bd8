/*
 * Runs the store's review flow in two waits, first for a ticket and then for the launched dialog.
 * If either step gives no operation or reports an error, the game's store page is opened instead.
 * Both operations are polled through their done flag, so the game keeps running meanwhile.
 */
#include "game/screens/prompts/rateus/ReviewClient.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Services.h"
#include "game/services/AppConfig.h"

void ReviewClient::StartRequestReview() {
    StartRoutine(RequestReview());
}

engine::Routine ReviewClient::RequestReview() {
    reviewManager = &engine().Get<engine::Services>().review();
    std::shared_ptr<engine::ReviewOperation> request = reviewManager->RequestReviewFlow();
    if (!request) {
        // No operation means no error code to pass on, so -1 stands in for it in the log.
        OpenStorePage("request", -1);
        co_return;
    }
    // The frame's own pointer keeps the operation alive; the waits see it through a plain
    // pointer (g++ 12 may destroy a lambda temporary of a co_await twice).
    const engine::ReviewOperation* asked = request.get();
    co_await engine::WaitUntil([asked] { return asked->done; });
    if (request->error != 0) {
        OpenStorePage("request", request->error);
        co_return;
    }
    playReviewInfo = request->ticket;
    std::shared_ptr<engine::ReviewOperation> launch =
        reviewManager->LaunchReviewFlow(*playReviewInfo);
    const engine::ReviewOperation* launched = launch.get();
    // A null launch skips the wait and is handled below with the failed ones.
    if (launched) co_await engine::WaitUntil([launched] { return launched->done; });
    // Cleared before the result is checked, so the ticket is dropped on success and on failure
    // alike.
    playReviewInfo.reset();
    if (!launch || launch->error != 0) {
        OpenStorePage("launch", launch ? launch->error : -1);
        co_return;
    }
    co_await engine::NextFrame();
}

void ReviewClient::OpenStorePage(const char* step, int error) {
    std::string url = engine().Get<AppConfig>().StorePageUrl();
    engine().log().Warning(std::string("In-app review ") + step + " failed (error " +
                           std::to_string(error) + "); opening the store page");
    engine().Get<engine::Services>().urlOpener().OpenURL(url);
}
