/*
 * Runs coroutines as routines that sleep in one of two wait lists, one walked by the frame hook
 * and one by the fixed-step hook. Start runs a task at once; each wait it reaches registers
 * through AddWaiter, and a later ResumePass resumes it when its condition holds. Ending is done in
 * two steps: a routine is first marked stopped or finished, and DestroyStopped frees its coroutine
 * frame only when no routine is executing. While a list is walked it must not change, so new waits
 * gather in incoming_ until EndPass merges them.
 */
#include "engine/task/Routines.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {

// Safe to repeat, and does nothing once the state is gone. A routine may stop itself: it is only
// marked here, and its frame survives until the outermost Resume returns.
void RoutineHandle::Stop() {
    auto s = state_.lock();
    if (!s || s->stopped || s->finished) return;
    s->stopped = true;
    // A handle can outlive the application, and TryGetService avoids creating a scheduler merely
    // to stop something.
    if (Application::HasCurrent())
        if (auto* scheduler = Application::Current().TryGetService<RoutineScheduler>()) {
            scheduler->anyEnded_ = true;
            scheduler->DestroyStopped();
        }
}

RoutineScheduler::RoutineScheduler() : app_(Application::Current()) {
    hookIds_.push_back(app_.AddFrameHook(FramePhase::Routines, [this] { ResumePass(frameWaiters_); }));
    hookIds_.push_back(app_.AddFrameHook(FramePhase::FixedStep, [this] { ResumePass(fixedWaiters_); }));
}

RoutineScheduler::~RoutineScheduler() {
    // The hooks capture this, so they go first. The waits go before the frames because they hold
    // handles into them.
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
        // Remembers the count at the start, so OwnerGone can notice a disabling that has since
        // been undone.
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
    // Listed before the first resume, because the task may run to its end inside Resume, and the
    // sweep there frees only listed routines.
    routines_.push_back(state);
    Resume(state, handle);
    return RoutineHandle(state);
}

void RoutineScheduler::AddWaiter(Waiter waiter) {
    // For timed waits until arrives as a duration and becomes a deadline here: a wait of 1.5 s
    // registered at time 12.0 is due at 13.5.
    if (waiter.kind == WaitKind::GameTime) waiter.until = app_.GetTime().time + waiter.until;
    if (waiter.kind == WaitKind::RealTime) waiter.until = app_.GetTime().unscaledTime + waiter.until;
    std::vector<Waiter>& list = waiter.kind == WaitKind::FixedStep ? fixedWaiters_ : frameWaiters_;
    // Appending to the list being walked could move its storage and break the references
    // ResumePass holds. The place records which entry was being handled, for EndPass to restore
    // the order.
    if (&list == passing_)
        incoming_.push_back({passIndex_, std::move(waiter)});
    else
        list.push_back(std::move(waiter));
}

bool RoutineScheduler::OwnerGone(const RoutineState& r) const {
    if (!r.hasOwner) return false;
    Component* c = r.owner.Get();
    // The count catches an owner that was disabled and enabled again between two passes, which the
    // active check alone would miss.
    return !c || !c->IsActiveAndEnabled() || c->DisableCount() != r.ownerDisableCount;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& r, std::coroutine_handle<> h) {
    // Counts nesting: a routine that starts another makes this 2, and frames are freed only after
    // it falls back to 0, so no executing coroutine loses its frame.
    ++running_;
    h.resume();
    --running_;
    // Tests the root rather than h, since the handle resumed may belong to a task nested inside
    // the routine.
    if (r->root.done()) Finish(r);
    if (running_ == 0) DestroyStopped();
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& r) {
    if (r->finished) return;
    // Set before the completion callback, so a Stop called from there finds the routine already
    // ended.
    r->finished = true;
    anyEnded_ = true;
    std::exception_ptr error = r->root.promise().error;
    // Only an error that no callback will receive is logged; otherwise completed gets it, or a
    // null pointer after success.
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
    // The list a pass walks keeps its places until the pass ends; its dead waits go then.
    if (passing_) {
        passChanged_ = true;
        std::erase_if(incoming_, [&](const Incoming& in) { return dead(in.waiter); });
    }
    // Dead waits are dropped before their frames are destroyed, so no list that can still be
    // resumed from keeps a dangling handle.
    if (passing_ != &frameWaiters_) std::erase_if(frameWaiters_, dead);
    if (passing_ != &fixedWaiters_) std::erase_if(fixedWaiters_, dead);
    // Destroying a frame runs the destructors of its locals, which may start or stop routines. The
    // ended ones are therefore taken out of routines_ first, so that list is not being walked when
    // it changes.
    std::vector<std::shared_ptr<RoutineState>> ended;
    for (auto& r : routines_)
        if (r->stopped || r->finished) ended.push_back(r);
    std::erase_if(routines_, [](auto& r) { return r->stopped || r->finished; });
    for (auto& r : ended) {
        if (r->root) r->root.destroy();
        r->root = {};
    }
}

void RoutineScheduler::ResumePass(std::vector<Waiter>& list) {
    // Waits registered during this pass belong to the next one. Nothing moves unless a wait resumes
    // or ends: most passes only find every wait still waiting.
    if (list.empty()) {
        DestroyStopped();
        return;
    }
    passing_ = &list;
    passChanged_ = false;
    const size_t n = list.size();
    // Ends the pass on every way out, exceptions included; otherwise passing_ would stay set and
    // new waits would keep going to incoming_. If nothing changed, the merge is skipped.
    struct End {
        RoutineScheduler& scheduler;
        std::vector<Waiter>& list;
        ~End() {
            if (scheduler.passChanged_ || !scheduler.incoming_.empty())
                scheduler.EndPass(list);
            else
                scheduler.passing_ = nullptr;
        }
    } end{*this, list};
    const Time& time = app_.GetTime();
    for (size_t i = 0; i < n; ++i) {
        passIndex_ = i;
        Waiter& w = list[i];
        auto& r = w.routine;
        if (r->stopped || r->finished) {
            passChanged_ = true;
            continue;
        }
        // Checked before the wait itself, so a routine whose owner is gone is not resumed and its
        // predicate is not called.
        if (OwnerGone(*r)) {
            r->stopped = true;
            anyEnded_ = true;
            passChanged_ = true;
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
                    passChanged_ = true;
                    Log::Error("Routine wait condition threw; routine stopped");
                    continue;
                }
                break;
            }
        }
        if (!ready) continue;
        const std::coroutine_handle<> h = w.handle;
        // An empty handle marks the entry as used up. EndPass relies on it to drop the entry or
        // put the routine's next wait in its place.
        w.handle = {};
        passChanged_ = true;
        Resume(r, h);
    }
    // Frames destroyed by the next call may register waits through their destructors; place n puts
    // those after every entry of the list.
    passIndex_ = n;
    DestroyStopped();
}

void RoutineScheduler::EndPass(std::vector<Waiter>& list) {
    passing_ = nullptr;
    // The order a pass that moved every wait to a fresh list would leave: the waits that stay, each
    // preceded by those registered while it was tested or resumed; then any registered after the walk.
    auto live = [](const Waiter& w) { return w.handle && !w.routine->stopped && !w.routine->finished; };
    // Mostly a resumed routine waits once more: its new wait then simply takes its place.
    bool inPlace = true;
    for (size_t k = 0; k < incoming_.size() && inPlace; ++k) {
        const size_t place = incoming_[k].place;
        // The shortcut needs each new wait to have a used-up entry of its own. Two waits from one
        // place, or one registered past the end, require the full merge.
        inPlace = place < list.size() && !list[place].handle && (k == 0 || incoming_[k - 1].place != place);
    }
    if (inPlace) {
        for (Incoming& in : incoming_) list[in.place] = std::move(in.waiter);
        incoming_.clear();
        if (passChanged_) std::erase_if(list, [&](const Waiter& w) { return !live(w); });
        return;
    }
    std::vector<Waiter>& out = spare_;
    out.clear();
    out.reserve(list.size() + incoming_.size());
    size_t k = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        // For waits A, B, C, suppose B starts a routine that waits as D and then waits again
        // itself as B2. Both carry place 1, so the result is A, D, B2, C.
        for (; k < incoming_.size() && incoming_[k].place <= i; ++k) out.push_back(std::move(incoming_[k].waiter));
        if (live(list[i])) out.push_back(std::move(list[i]));
    }
    for (; k < incoming_.size(); ++k) out.push_back(std::move(incoming_[k].waiter));
    incoming_.clear();
    // The swap leaves the old storage in spare_, where the next merge can reuse its capacity.
    list.swap(out);
    out.clear();
}

void detail::WaitBase::Register(const std::shared_ptr<RoutineState>& routine, std::coroutine_handle<> h) {
    // Without a routine there is no state to tie the wait to, so nothing could stop it or report
    // its end.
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
