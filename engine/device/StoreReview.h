#pragma once
// The store's in-app review flow: request a review ticket, then launch the flow with it. Results come
// back through the main-thread queue, never during the call.
#include <functional>
#include <memory>
#include <string>

namespace engine {

// An opaque ticket for one launch of the review flow.
struct ReviewTicket {
    int id = 0;
};

struct ReviewResult {
    bool success = false;
    std::string error;  // empty on success
    std::shared_ptr<const ReviewTicket> ticket;  // set only by a successful ticket request
};

class StoreReview {
public:
    using Callback = std::function<void(const ReviewResult&)>;

    virtual ~StoreReview() = default;

    virtual void RequestReviewTicket(Callback onDone) = 0;
    // A ticket serves one launch; a used or missing ticket makes the launch fail.
    virtual void LaunchReview(std::shared_ptr<const ReviewTicket> ticket, Callback onDone) = 0;
    // Opens an address in the store app or the browser.
    virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
