#pragma once
// Resumable routines on C++20 coroutines.
//
//   Task<int> CountTo(int n) { for (int i = 0; i < n; ++i) co_await NextFrame(); co_return n; }
//   StartRoutine(component, Boot());    // stops when the component is disabled or destroyed
//
// A Task starts when it is awaited (or started as a routine) and runs until its first wait, so a
// task that never waits completes at once without costing a frame. An exception inside a task
// reaches whoever awaits it; one that leaves a routine is logged (and handed to its completion).
//
// g++ 12 may destroy a temporary of a co_await expression twice. Never build an object with a
// non-trivial destructor inside the expression (a lambda capturing a shared_ptr or Ref, a
// std::function, a std::string argument): name it first.
//   engine::WaitUntil loaded([op] { return op->isDone; });   // not co_await WaitUntil([op] {...})
//   co_await loaded;
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

struct RoutineState;

namespace detail {

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    std::shared_ptr<RoutineState> routine;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            auto next = h.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class T>
struct Promise;

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return handle_ && handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
            child.promise().continuation = parent;
            child.promise().routine = parent.promise().routine;
            return child;
        }
        T await_resume() {
            if (child.promise().error) std::rethrow_exception(child.promise().error);
            if constexpr (!std::is_void_v<T>) return std::move(*child.promise().value);
        }
    };
    Awaiter operator co_await() && { return Awaiter{handle_}; }
    Awaiter operator co_await() & { return Awaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() { return Task<T>(std::coroutine_handle<Promise>::from_promise(*this)); }
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() { return Task<void>(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_void() {}
};

}  // namespace detail

}  // namespace engine
