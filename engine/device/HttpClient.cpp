#include "engine/device/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/device/StopSignal.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t CollectBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    size_t bytes = size * count;
    size_t room = HttpResponse::kMaxBodyBytes - std::min(body->size(), HttpResponse::kMaxBodyBytes);
    body->append(data, std::min(bytes, room));
    return bytes;
}

// Also ends the request when the process is asked to stop: a headless run waits for its answer
// inside the frame, where the frame loop cannot look at the signal.
int CheckStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() || StopSignal::Raised() != 0 ? 1 : 0;
}

// The transfer library reads 0 as no time-out at all.
long AtLeastAMillisecond(std::chrono::milliseconds timeout) {
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(timeout.count(), 1));
}

HttpOutcome OutcomeOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return HttpOutcome::Completed;
        case CURLE_OPERATION_TIMEDOUT: return HttpOutcome::TimedOut;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return HttpOutcome::ConnectFailed;
        default: return HttpOutcome::Failed;
    }
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue)
    : queue_(queue), lockstep_(Application::HasCurrent() && Application::Current().TryGetService<HttpLockstep>()) {
    InitCurlOnce();
}

HttpClient::~HttpClient() {
    state_->stopping = true;
    if (worker_.joinable()) worker_.join();
}

bool HttpClient::SendGet(HttpRequest request, Callback onDone) {
    if (state_->busy.exchange(true)) return false;
    // The previous worker has posted its response already (busy was cleared on delivery), so this
    // join only waits for its last instructions.
    if (worker_.joinable()) worker_.join();
    worker_ = std::thread([this, state = state_, request = std::move(request), onDone = std::move(onDone)]() mutable {
        bool aborted = false;
        HttpResponse response = Perform(request, state->stopping, aborted);
        if (aborted) return;
        queue_.Post([state, response = std::move(response), onDone = std::move(onDone)] {
            state->busy = false;
            if (onDone) onDone(response);
        });
    });
    // The worker has posted its answer once it ends; the time-outs bound the wait.
    if (lockstep_) worker_.join();
    return true;
}

HttpResponse HttpClient::Perform(const HttpRequest& request, const std::atomic<bool>& stopping, bool& aborted) {
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        response.error = "Cannot create a transfer";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, AtLeastAMillisecond(request.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, AtLeastAMillisecond(request.totalTimeout));
    // Signals cannot be used for time-outs off the main thread.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, CollectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&stopping));

    CURLcode code = curl_easy_perform(curl);
    aborted = code == CURLE_ABORTED_BY_CALLBACK;
    response.outcome = OutcomeOf(code);
    if (code == CURLE_OK) {
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.error = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);
        response.body.clear();
    }
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace engine
