#pragma once
// Plain HTTP GET on a worker thread, one request at a time. The response is posted to the main-thread
// queue; the client stays busy until that response has been delivered.
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/MainThreadQueue.h"

namespace engine {

// Time-outs below a millisecond count as one; a request never waits without a limit.
struct HttpRequest {
    std::string url;
    std::chrono::milliseconds connectTimeout{5000};
    std::chrono::milliseconds totalTimeout{10000};
};

enum class HttpOutcome {
    Completed,      // an answer arrived; see the status code
    TimedOut,       // the connect or total time-out ran out
    ConnectFailed,  // refused, unreachable or unknown host
    Failed,         // any other transport or protocol failure
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::Failed;
    long status = 0;    // HTTP status code when completed
    std::string error;  // transport failure text, empty when completed
    std::string body;   // at most kMaxBodyBytes

    static constexpr size_t kMaxBodyBytes = 1 << 20;

    // A 2xx answer; redirects are followed first.
    bool IsSuccess() const { return outcome == HttpOutcome::Completed && status >= 200 && status < 300; }
};

// Installed as a service by headless runs: a client made then finishes each request (or runs out of
// its time-out) inside SendGet, so the answer is delivered at the start of the next frame and a run's
// result never depends on the network's or the machine's speed.
struct HttpLockstep {};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    explicit HttpClient(MainThreadQueue& queue);
    // Aborts a running request (its response is never posted) and joins the worker. A stop signal
    // (StopSignal) aborts a running request the same way.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Returns false, and does nothing, while an earlier request has not been delivered yet.
    bool SendGet(HttpRequest request, Callback onDone);
    bool IsBusy() const { return state_->busy.load(); }

private:
    struct State {
        std::atomic<bool> busy{false};
        std::atomic<bool> stopping{false};
    };

    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& stopping, bool& aborted);

    MainThreadQueue& queue_;
    bool lockstep_ = false;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::thread worker_;
};

}  // namespace engine
