#include "engine/task/Routines.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {

void RoutineHandle::Stop() {
    auto s = state_.lock();
    if (!s || s->stopped || s->finished) return;
    s->stopped = true;
    if (Application::HasCurrent())
        if (auto* scheduler = Application::Current().TryGetService<RoutineScheduler>()) {
            scheduler->anyEnded_ = true;
            scheduler->DestroyStopped();
        }
}

RoutineScheduler::RoutineScheduler() : app_(Application::Current()) {
    hookIds_.push_back(app_.AddFrameHook(FramePhase::Routines, [this] { ResumePass(frameWaiters_, false); }));
    hookIds_.push_back(app_.AddFrameHook(FramePhase::FixedStep, [this] { ResumePass(fixedWaiters_, true); }));
}

RoutineScheduler::~RoutineScheduler() {
    for (int id : hookIds_) app_.RemoveFrameHook(id);
    frameWaiters_.clear();
    fixedWaiters_.clear();
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
    routines_.clear();
}

RoutineScheduler& RoutineScheduler::Current() { return Application::Current().GetOrAddService<RoutineScheduler>(); }

size_t RoutineScheduler::RunningCount() const {
    return std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return !r->stopped && !r->finished; });
}

RoutineHandle RoutineScheduler::Start(Task<void> task, Component* owner,
                                      std::function<void(std::exception_ptr)> completed) {
    auto state = std::make_shared<RoutineState>();
    state->id = nextId_++;
    if (owner) {
        state->hasOwner = true;
        state->owner = Ref<Component>(owner);
        state->ownerDisableCount = owner->DisableCount();
    }
    state->completed = std::move(completed);
    auto handle = task.Release();
    if (!handle) {
        state->finished = true;
        return RoutineHandle(state);
    }
    handle.promise().routine = state;
    state->root = handle;
    routines_.push_back(state);
    Resume(state, handle);
    return RoutineHandle(state);
}

void RoutineScheduler::AddWaiter(Waiter waiter) {
    if (waiter.kind == WaitKind::GameTime) waiter.until = app_.GetTime().time + waiter.until;
    if (waiter.kind == WaitKind::RealTime) waiter.until = app_.GetTime().unscaledTime + waiter.until;
    (waiter.kind == WaitKind::FixedStep ? fixedWaiters_ : frameWaiters_).push_back(std::move(waiter));
}

bool RoutineScheduler::OwnerGone(const RoutineState& r) const {
    if (!r.hasOwner) return false;
    Component* c = r.owner.Get();
    return !c || !c->IsActiveAndEnabled() || c->DisableCount() != r.ownerDisableCount;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& r, std::coroutine_handle<> h) {
    ++running_;
    h.resume();
    --running_;
    if (r->root.done()) Finish(r);
    if (running_ == 0) DestroyStopped();
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& r) {
    if (r->finished) return;
    r->finished = true;
    anyEnded_ = true;
    std::exception_ptr error = r->root.promise().error;
    if (error && !r->completed) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error(std::string("Routine failed: ") + e.what());
        } catch (...) {
            Log::Error("Routine failed with an unknown error");
        }
    }
    if (r->completed) r->completed(error);
}

void RoutineScheduler::DestroyStopped() {
    // Called after every resume: the sweep below runs only when a routine has ended since the last.
    if (running_ > 0 || !anyEnded_) return;
    anyEnded_ = false;
    auto dead = [](const Waiter& w) { return w.routine->stopped || w.routine->finished; };
    std::erase_if(frameWaiters_, dead);
    std::erase_if(fixedWaiters_, dead);
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& r : routines_)
        if (r->stopped || r->finished) ended.push_back(r);
    std::erase_if(routines_, [](auto& r) { return r->stopped || r->finished; });
    for (auto& r : ended) {
        if (r->root) r->root.destroy();
        r->root = {};
    }
}

void RoutineScheduler::ResumePass(std::vector<Waiter>& list, bool fixed) {
    // Waits registered during this pass belong to the next one.
    std::vector<Waiter>& spare = spare_[fixed ? 1 : 0];
    std::vector<Waiter> batch = std::move(spare);
    batch.clear();
    batch.swap(list);
    const Time& time = app_.GetTime();
    for (size_t i = 0; i < batch.size(); ++i) {
        Waiter& w = batch[i];
        auto& r = w.routine;
        if (r->stopped || r->finished) continue;
        if (OwnerGone(*r)) {
            r->stopped = true;
            anyEnded_ = true;
            continue;
        }
        bool ready = true;
        switch (w.kind) {
            case WaitKind::Frame:
            case WaitKind::FixedStep: break;
            case WaitKind::GameTime: ready = time.time >= w.until; break;
            case WaitKind::RealTime: ready = time.unscaledTime >= w.until; break;
            case WaitKind::Predicate: {
                try {
                    ready = w.predicate();
                } catch (...) {
                    // A wait condition cannot hand its error to the routine; end it and say so.
                    r->stopped = true;
                    anyEnded_ = true;
                    Log::Error("Routine wait condition threw; routine stopped");
                    continue;
                }
                break;
            }
        }
        if (!ready) {
            (fixed ? fixedWaiters_ : frameWaiters_).push_back(std::move(w));
            continue;
        }
        Resume(r, w.handle);
    }
    DestroyStopped();
    batch.clear();
    spare = std::move(batch);
}

void detail::WaitBase::Register(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> h) {
    if (!routine) throw std::logic_error("a wait must run inside a routine; start the task with StartRoutine");
    RoutineScheduler::Waiter w{routine, h, kind, duration, std::move(predicate)};
    RoutineScheduler::Current().AddWaiter(std::move(w));
}

RoutineHandle StartRoutine(Component& owner, Task<void> task, std::function<void(std::exception_ptr)> completed) {
    return RoutineScheduler::Current().Start(std::move(task), &owner, std::move(completed));
}

RoutineHandle StartRoutine(Task<void> task, std::function<void(std::exception_ptr)> completed) {
    return RoutineScheduler::Current().Start(std::move(task), nullptr, std::move(completed));
}

}  // namespace engine
