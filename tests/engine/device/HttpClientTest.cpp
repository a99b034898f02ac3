/*
 * Runs HttpClient against real sockets on the loopback address, with no outside network.
 * TinyServer answers from its own thread, while a bare LoopbackSocket that listens but never
 * accepts plays a silent server. SendGet starts a request, its result is posted to a
 * MainThreadQueue, and the callback runs when the test drains that queue, usually through WaitFor.
 * Two of the tests add the HttpLockstep service to an Application, which makes SendGet itself wait
 * for the outcome. Servers and queues are declared before the clients, so they outlive them.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/device/HttpClient.h"
#include "engine/device/StopSignal.h"

namespace engine {
namespace {

using namespace std::chrono;

// A socket bound to 127.0.0.1 on a free port.
class LoopbackSocket {
public:
    // The port in the zeroed address is 0, which asks the kernel to pick a free one; getsockname
    // then reads back which it chose. The socket is bound but not listening, so each user decides
    // whether connections are accepted into a backlog.
    LoopbackSocket() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { Close(); }
    // May be called early and again by the destructor: setting fd_ to -1 makes the second call do
    // nothing, so a descriptor number reused elsewhere is not closed by mistake.
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int Fd() const { return fd_; }
    std::string Url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Answers each connection with a fixed response.
class TinyServer {
public:
    // listen runs before the thread starts, so a client may connect as soon as the constructor
    // returns, even if accept has not been reached. The thread is started in the body, when
    // socket_, response_ and stop_ are already initialised.
    explicit TinyServer(std::string response) : response_(std::move(response)) {
        listen(socket_.Fd(), 8);
        thread_ = std::thread([this] {
            while (!stop_) {
                int client = accept(socket_.Fd(), nullptr, nullptr);
                // The destructor's shutdown makes a blocked accept fail, and that ends the thread.
                if (client < 0) break;
                char buffer[4096];
                std::string request;
                // Reads up to the blank line that ends the headers; a GET has no body after it.
                // Searching the collected text, not just the last piece, finds the mark even when
                // it is split between two reads.
                while (request.find("\r\n\r\n") == std::string::npos) {
                    ssize_t n = recv(client, buffer, sizeof buffer, 0);
                    if (n <= 0) break;
                    request.append(buffer, static_cast<size_t>(n));
                }
                // If the client has already gone, MSG_NOSIGNAL turns the write into an error
                // return; without it SIGPIPE would end the whole test program.
                send(client, response_.data(), response_.size(), MSG_NOSIGNAL);
                close(client);
            }
        });
    }
    // The order matters: set the flag, wake accept, then join. The join has to finish before the
    // members go, since the thread still uses socket_ and response_, and destroying a joinable
    // std::thread terminates the program. The descriptor is closed last, by socket_'s own
    // destructor.
    ~TinyServer() {
        stop_ = true;
        shutdown(socket_.Fd(), SHUT_RDWR);
        thread_.join();
    }
    std::string Url() const { return socket_.Url(); }

private:
    LoopbackSocket socket_;
    std::string response_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// Content-Length is taken from the body, so "ok" gives 2 and an empty body 0. "Connection: close"
// matches the server, which gives one answer per connection and hangs up.
std::string Answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// Drains the queue until the response has arrived or the wait is over.
std::optional<HttpResponse> WaitFor(MainThreadQueue& queue, std::optional<HttpResponse>& slot, milliseconds limit = milliseconds{5000}) {
    // The steady clock keeps the limit right if the system time is changed. When the limit passes,
    // the slot is returned still empty, so callers assert on it before reading the response.
    auto end = steady_clock::now() + limit;
    while (!slot && steady_clock::now() < end) {
        queue.Drain();
        std::this_thread::sleep_for(milliseconds{5});
    }
    return slot;
}

TEST(HttpClient, AnswersAreReportedWithTheirStatus) {
    struct Case {
        int status;
        bool success;
    };
    // A 404 or 503 is still a completed transfer: outcome tells whether an answer came, and
    // IsSuccess also looks at the status.
    for (Case c : {Case{200, true}, Case{204, true}, Case{404, false}, Case{503, false}}) {
        SCOPED_TRACE(c.status);
        // A 204 answer has no body by definition, so it gets an empty one.
        TinyServer server(Answer(c.status, c.status == 204 ? "" : "hello"));
        MainThreadQueue queue;
        HttpClient client(queue);
        std::optional<HttpResponse> response;
        ASSERT_TRUE(client.SendGet({server.Url()}, [&](const HttpResponse& r) { response = r; }));
        ASSERT_TRUE(WaitFor(queue, response));
        EXPECT_EQ(response->outcome, HttpOutcome::Completed);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->IsSuccess(), c.success);
    }
}

TEST(HttpClient, OneRequestAtATimeUntilTheResponseIsDelivered) {
    TinyServer server(Answer(200, "ok"));
    MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResponse> response;
    ASSERT_TRUE(client.SendGet({server.Url()}, [&](const HttpResponse& r) { response = r; }));
    // The refused call returns false and drops its callback; if that ever ran, the failure inside
    // it would be recorded.
    EXPECT_FALSE(client.SendGet({server.Url()}, [](const HttpResponse&) { ADD_FAILURE() << "refused request answered"; }));
    // Finished on the worker but not yet drained: still busy, and nothing reached the caller.
    auto end = steady_clock::now() + seconds{5};
    while (queue.Empty() && steady_clock::now() < end) std::this_thread::sleep_for(milliseconds{2});
    // The client stays busy until the queue hands the response over, not just until the transfer
    // ends, so a caller can't start a second request ahead of the first one's answer.
    EXPECT_TRUE(client.IsBusy());
    EXPECT_FALSE(response);
    queue.Drain();
    ASSERT_TRUE(response);
    EXPECT_EQ(response->body, "ok");
    EXPECT_FALSE(client.IsBusy());

    // A new request may be started from inside the delivered callback.
    std::optional<HttpResponse> second;
    std::optional<HttpResponse> third;
    // The inner SendGet returns true only if the client has stopped being busy before it calls
    // back. The drain that delivers the second response starts the third request, and WaitFor goes
    // on draining until that one arrives as well.
    ASSERT_TRUE(client.SendGet({server.Url()}, [&](const HttpResponse& r) {
        second = r;
        EXPECT_TRUE(client.SendGet({server.Url()}, [&](const HttpResponse& r2) { third = r2; }));
    }));
    ASSERT_TRUE(WaitFor(queue, third));
    EXPECT_TRUE(third->IsSuccess());
}

TEST(HttpClient, RefusedPortFailsToConnect) {
    // Binding and closing again gives a port number that was free a moment ago, with nobody
    // listening on it, so the connection is refused at once.
    LoopbackSocket closed;
    std::string url = closed.Url();
    closed.Close();
    MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResponse> response;
    ASSERT_TRUE(client.SendGet({url, milliseconds{1000}, milliseconds{2000}}, [&](const HttpResponse& r) { response = r; }));
    ASSERT_TRUE(WaitFor(queue, response));
    EXPECT_EQ(response->outcome, HttpOutcome::ConnectFailed);
    EXPECT_FALSE(response->IsSuccess());
    EXPECT_FALSE(response->error.empty());
}

TEST(HttpClient, SilentServerRunsIntoTheTotalTimeOut) {
    // The kernel completes the connection from the backlog; nobody ever reads or answers.
    LoopbackSocket silent;
    listen(silent.Fd(), 4);
    MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResponse> response;
    auto start = steady_clock::now();
    ASSERT_TRUE(client.SendGet({silent.Url(), milliseconds{1000}, milliseconds{300}}, [&](const HttpResponse& r) { response = r; }));
    ASSERT_TRUE(WaitFor(queue, response));
    auto took = steady_clock::now() - start;
    EXPECT_EQ(response->outcome, HttpOutcome::TimedOut);
    // The last value in the request, 300 ms, is the total time-out. The lower bound leaves 50 ms
    // for timer rounding; the upper one stays under WaitFor's 5 seconds and leaves room for a slow
    // machine.
    EXPECT_GE(took, milliseconds{250});
    EXPECT_LT(took, milliseconds{3000});
}

// The transfer library reads a time-out of 0 as none: a wait below a millisecond must still end.
TEST(HttpClient, TimeOutsBelowAMillisecondStillEndTheRequest) {
    LoopbackSocket silent;
    listen(silent.Fd(), 4);
    MainThreadQueue queue;
    HttpClient client(queue);
    std::optional<HttpResponse> response;
    ASSERT_TRUE(client.SendGet({silent.Url(), milliseconds{0}, milliseconds{0}}, [&](const HttpResponse& r) { response = r; }));
    // WaitFor's own limit turns an endless request into a failed assertion instead of a hanging
    // test.
    ASSERT_TRUE(WaitFor(queue, response)) << "the request waited without a limit";
    // The outcome is left open, as a wait this short may end while connecting or while waiting for
    // the answer.
    EXPECT_FALSE(response->IsSuccess());
}

// A headless run waits for the answer inside its frame; a stop signal must end that wait.
TEST(HttpClient, AStopSignalAbortsARequestTheFrameWaitsFor) {
    Application app;
    app.GetOrAddService<HttpLockstep>();
    LoopbackSocket silent;
    listen(silent.Fd(), 4);
    HttpClient client(app.MainThread());
    // SendGet blocks this thread in lockstep, so the stop has to come from another one, 100 ms
    // later and far ahead of the 30-second time-outs.
    std::thread signal([] {
        std::this_thread::sleep_for(milliseconds{100});
        StopSignal::Raise(SIGTERM);
    });
    auto start = steady_clock::now();
    ASSERT_TRUE(client.SendGet({silent.Url(), milliseconds{30000}, milliseconds{30000}},
                               [](const HttpResponse&) { ADD_FAILURE() << "an aborted request answered"; }));
    signal.join();
    EXPECT_LT(steady_clock::now() - start, seconds{5});
    // StopSignal is used through static calls and does not belong to this app, so a stop left
    // raised could end requests in later tests.
    StopSignal::Clear();
    // Runs whatever the aborted request might have queued; a callback among it would record the
    // failure above.
    app.MainThread().Drain();
}

// Headless runs: the answer (or the time-out) is in the queue when SendGet returns, so it reaches
// the game at the start of the next frame however fast the machine or the network is.
TEST(HttpClient, InLockstepTheAnswerIsQueuedBeforeSendGetReturns) {
    Application app;
    app.GetOrAddService<HttpLockstep>();
    TinyServer server(Answer(200, "ok"));
    LoopbackSocket silent;
    listen(silent.Fd(), 4);
    struct Case {
        std::string url;
        HttpOutcome outcome;
    };
    for (const Case& c : {Case{server.Url(), HttpOutcome::Completed}, Case{silent.Url(), HttpOutcome::TimedOut}}) {
        SCOPED_TRACE(c.url);
        // Each case has its own client, and SendGet blocks for its result: briefly for the server,
        // about 300 ms for the silent socket.
        HttpClient client(app.MainThread());
        std::optional<HttpResponse> response;
        ASSERT_TRUE(client.SendGet({c.url, milliseconds{1000}, milliseconds{300}}, [&](const HttpResponse& r) { response = r; }));
        EXPECT_FALSE(response) << "delivered on the main thread only";
        // One drain without WaitFor is the point here: the result has to be in the queue already.
        app.MainThread().Drain();
        ASSERT_TRUE(response);
        EXPECT_EQ(response->outcome, c.outcome);
    }
}

TEST(HttpClient, DestroyingTheClientAbortsTheRequestAndPostsNothing) {
    LoopbackSocket silent;
    listen(silent.Fd(), 4);
    MainThreadQueue queue;
    auto start = steady_clock::now();
    {
        // The inner scope destroys the client while its request is open, and the queue outside
        // lives on to be inspected. The 50 ms pause gives the request time to get under way.
        HttpClient client(queue);
        ASSERT_TRUE(client.SendGet({silent.Url(), milliseconds{30000}, milliseconds{30000}},
                               [](const HttpResponse&) { ADD_FAILURE() << "aborted request answered"; }));
        std::this_thread::sleep_for(milliseconds{50});
    }
    // Measured after the destructor has run, so this also limits how long it may block: well below
    // the 30-second time-outs.
    EXPECT_LT(steady_clock::now() - start, seconds{5});
    // The queue is checked without draining it, so a response posted during the abort would still
    // be there to see.
    EXPECT_TRUE(queue.Empty());
}

}  // namespace
}  // namespace engine
