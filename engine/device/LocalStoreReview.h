#pragma once
// A store review flow for desktop and tests: whether a ticket request and a launch succeed is set by
// the caller; what was asked is recorded.
#include <set>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/device/StoreReview.h"

namespace engine {

class LocalStoreReview final : public StoreReview {
public:
    explicit LocalStoreReview(MainThreadQueue& queue) : queue_(queue) {}

    void RequestReviewTicket(Callback onDone) override;
    void LaunchReview(std::shared_ptr<const ReviewTicket> ticket, Callback onDone) override;
    void OpenUrl(const std::string& url) override { openedUrls_.push_back(url); }

    void SetTicketRequestSucceeds(bool succeeds) { ticketSucceeds_ = succeeds; }
    void SetLaunchSucceeds(bool succeeds) { launchSucceeds_ = succeeds; }

    int TicketRequests() const { return ticketRequests_; }
    int Launches() const { return launches_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    MainThreadQueue& queue_;
    bool ticketSucceeds_ = true;
    bool launchSucceeds_ = true;
    int ticketRequests_ = 0;
    int launches_ = 0;
    int nextTicket_ = 1;
    std::set<int> usedTickets_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
