/*
 * Simulates a two-step review: a request hands out a numbered ticket and a launch spends it. Both
 * post their result to the queue.
 */
#include "engine/device/LocalStoreReview.h"

namespace engine {

void LocalStoreReview::RequestReviewTicket(Callback onDone) {
    ++ticketRequests_;
    ReviewResult result;
    if (ticketSucceeds_) {
        result.success = true;
        result.ticket = std::make_shared<const ReviewTicket>(ReviewTicket{nextTicket_++});
    } else {
        result.error = "Review service unavailable";
    }
    queue_.Post([onDone = std::move(onDone), result] {
        if (onDone) onDone(result);
    });
}

void LocalStoreReview::LaunchReview(std::shared_ptr<const ReviewTicket> ticket, Callback onDone) {
    // Counted before the checks, so refused launches are included.
    ++launches_;
    ReviewResult result;
    if (!ticket) result.error = "No review ticket";
    else if (!usedTickets_.insert(ticket->id).second) result.error = "Review ticket already used";
    else if (!launchSucceeds_) result.error = "Review flow failed";
    else result.success = true;
    queue_.Post([onDone = std::move(onDone), result] {
        if (onDone) onDone(result);
    });
}

}  // namespace engine
