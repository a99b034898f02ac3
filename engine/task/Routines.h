#pragma once
// The routine scheduler and the waits a routine can await. Waits resume in the frame's routine phase
// (NextFixedStep: after the fixed step's hooks). A routine started for a component stops, its frames
// destroyed, at the first resume after that component was disabled or destroyed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/task/Task.h"

namespace engine {

class Component;
class Application;

struct RoutineState {
    int id = 0;
    bool hasOwner = false;
    Ref<Component> owner;
    uint32_t ownerDisableCount = 0;
    bool stopped = false;
    bool finished = false;
    std::coroutine_handle<detail::Promise<void>> root;
    std::function<void(std::exception_ptr)> completed;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const {
        auto s = state_.lock();
        return s && !s->stopped && !s->finished;
    }
    // Stops the routine; its frames are destroyed once it is not running.
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The current application's scheduler, created on first use.
    static RoutineScheduler& Current();

    // Runs the task at once up to its first wait. `completed` receives null or the error that ended it.
    RoutineHandle Start(Task<void> task, Component* owner = nullptr,
                        std::function<void(std::exception_ptr)> completed = nullptr);
    size_t RunningCount() const;

    enum class WaitKind { Frame, GameTime, RealTime, Predicate, FixedStep };
    struct Waiter {
        std::shared_ptr<RoutineState> routine;
        std::coroutine_handle<> handle;
        WaitKind kind;
        double until = 0;
        std::function<bool()> predicate;
    };
    void AddWaiter(Waiter waiter);

private:
    void ResumePass(std::vector<Waiter>& list);
    bool OwnerGone(const RoutineState& r) const;
    void Resume(const std::shared_ptr<RoutineState>& r, std::coroutine_handle<> h);
    void Finish(const std::shared_ptr<RoutineState>& r);
    void DestroyStopped();

    // Brings the walked list to its order for the next pass, once a wait in it resumed or ended.
    void EndPass(std::vector<Waiter>& list);

    Application& app_;
    std::vector<Waiter> frameWaiters_;
    std::vector<Waiter> fixedWaiters_;
    // A pass walks its list in place: a wait that is not ready stays where it is, one that resumes
    // is marked by a null handle. Waits registered meanwhile for the list under way wait in
    // `incoming_`, each with the place it takes: the place of the wait whose resume (or condition)
    // registered it, ahead of that wait if it stays.
    struct Incoming {
        size_t place;
        Waiter waiter;
    };
    std::vector<Waiter>* passing_ = nullptr;
    size_t passIndex_ = 0;
    bool passChanged_ = false;  // a wait of the list under way left it, or a routine ended
    std::vector<Incoming> incoming_;
    std::vector<Waiter> spare_;  // the buffer a changed list is rebuilt in, kept for its capacity
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<int> hookIds_;
    int nextId_ = 1;
    int running_ = 0;  // depth of routine code on the stack
    bool anyEnded_ = false;  // a routine stopped or finished since the last sweep
    friend class RoutineHandle;
};

RoutineHandle StartRoutine(Component& owner, Task<void> task,
                           std::function<void(std::exception_ptr)> completed = nullptr);
RoutineHandle StartRoutine(Task<void> task, std::function<void(std::exception_ptr)> completed = nullptr);

// [SECTION] waits

namespace detail {
struct WaitBase {
    explicit WaitBase(RoutineScheduler::WaitKind k, double d = 0, std::function<bool()> p = nullptr)
        : kind(k), duration(d), predicate(std::move(p)) {}
    RoutineScheduler::WaitKind kind;
    double duration;
    std::function<bool()> predicate;
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        Register(h.promise().routine, h);
    }
    void await_resume() const noexcept {}
    void Register(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> h);
};
}  // namespace detail

struct NextFrame : detail::WaitBase {
    NextFrame() : WaitBase{RoutineScheduler::WaitKind::Frame} {}
    bool await_ready() const noexcept { return false; }
};

struct NextFixedStep : detail::WaitBase {
    NextFixedStep() : WaitBase{RoutineScheduler::WaitKind::FixedStep} {}
    bool await_ready() const noexcept { return false; }
};

// Resumes on the first frame at which `seconds` of game time have passed (stands still at time scale 0).
struct WaitSeconds : detail::WaitBase {
    explicit WaitSeconds(double seconds) : WaitBase{RoutineScheduler::WaitKind::GameTime, seconds} {}
    bool await_ready() const noexcept { return false; }
};

// Resumes on the first frame at which `seconds` of real time have passed.
struct WaitRealSeconds : detail::WaitBase {
    explicit WaitRealSeconds(double seconds) : WaitBase{RoutineScheduler::WaitKind::RealTime, seconds} {}
    bool await_ready() const noexcept { return false; }
};

// Completes at once when the predicate already holds, else tests it once per frame.
struct WaitUntil : detail::WaitBase {
    explicit WaitUntil(std::function<bool()> p) : WaitBase{RoutineScheduler::WaitKind::Predicate, 0, std::move(p)} {}
    bool await_ready() const { return predicate(); }
};

}  // namespace engine
