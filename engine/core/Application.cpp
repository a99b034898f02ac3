/*
 * Drives the frame: Tick runs scene loading, starts, fixed steps, updates, late updates and queued
 * destroys in a fixed order, with frame hooks between them. Live components sit in one list in
 * order of activation and in a further list per loop hook they take part in. Leaving a list during
 * a frame just empties the slot, so running loops keep their indices; the holes are closed at the
 * end of Tick. Exceptions derived from std::exception are logged, and the frame goes on.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

template <class Fn>
void Guarded(const char* what, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + ": " + e.what());
    }
}

template <class Fn>
void GuardedHook(Component& c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(c.Name() + "." + hook + ": " + e.what());
    }
}

}  // namespace

// Applications nest: the newest becomes current and its destructor restores the one before, so
// they must be destroyed in reverse order of creation.
Application::Application() : previous_(current_) { current_ = this; }

Application::~Application() {
    // Services and the current application must still exist here, because the hooks run by these
    // destroys may use them; VirtualCamera::OnDisable looks up the camera registry, for example.
    scenes_.UnloadAll();
    ProcessDestroys();
    services_.clear();
    current_ = previous_;
}

void Application::ThrowNoCurrent() { throw std::logic_error("no Application exists; create one first"); }

int Application::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    std::unique_ptr<const std::function<void()>> fn;
    if (hook) fn = std::make_unique<const std::function<void()>>(std::move(hook));
    // An empty function still gets an id, but its entry counts as removed and is never called.
    const bool removed = !fn;
    hooks_[static_cast<int>(phase)].push_back({nextHookId_, std::move(fn), removed});
    return nextHookId_++;
}

void Application::RemoveFrameHook(int id) {
    for (int p = 0; p < kFramePhaseCount; ++p)
        for (auto& h : hooks_[p])
            if (h.id == id) {
                h.removed = true;
                // A hook of the running phase may be removing itself, and freeing its function
                // would destroy the code object being executed. It is just marked, and Tick erases
                // it later.
                if (p != runningPhase_) h.fn.reset();
            }
}

int Application::AddPauseListener(std::function<void(bool)> listener) {
    pauseListeners_.emplace_back(nextHookId_, std::move(listener));
    return nextHookId_++;
}

int Application::AddQuitListener(std::function<void()> listener) {
    quitListeners_.emplace_back(nextHookId_, std::move(listener));
    return nextHookId_++;
}

void Application::RunHooks(FramePhase phase) {
    // Hooks added while running wait for the next pass of their phase.
    std::vector<Hook>& hooks = hooks_[static_cast<int>(phase)];
    // Restored afterwards, so a pass started from inside a hook leaves the outer phase in place.
    const int outer = runningPhase_;
    runningPhase_ = static_cast<int>(phase);
    size_t n = hooks.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks[i].removed) continue;
        // This refers to the function's own heap allocation, so it stays valid when the hook adds
        // others and the vector moves its entries.
        const std::function<void()>& fn = *hooks[i].fn;
        Guarded("frame hook", fn);
    }
    runningPhase_ = outer;
}

void Application::RegisterLive(Component& c) {
    c.updateSlot_ = static_cast<int>(live_.size());
    live_.push_back(&c);
    // Order numbers keep rising, so appending keeps the loop lists sorted; a component enabled
    // again goes to the end.
    c.liveOrder_ = nextLiveOrder_++;
    for (int h = 0; h < kLoopHookCount; ++h) {
        // Bit h stands for loop hook h: a component whose mask is 2 stays out of list 1 alone.
        if ((c.lacksLoopHooks_ | c.asleepLoopHooks_) & (1u << h)) continue;
        c.loopSlots_[h] = static_cast<int>(loop_[h].size());
        loop_[h].push_back({c.liveOrder_, &c});
    }
    if (!c.started_) pendingStart_.emplace_back(&c);
}

void Application::UnregisterLive(Component& c) {
    if (c.updateSlot_ < 0) return;
    // Emptied and not erased, since a loop over the list may be running and other components store
    // their index in it.
    live_[c.updateSlot_] = nullptr;
    c.updateSlot_ = -1;
    ++liveHoles_;
    for (int h = 0; h < kLoopHookCount; ++h) {
        if (c.loopSlots_[h] < 0) continue;
        loop_[h][c.loopSlots_[h]].component = nullptr;
        c.loopSlots_[h] = -1;
        ++loopHoles_[h];
    }
}

template <class Fn>
void Application::RunLoopHook(LoopHook hook, const char* name, Fn&& fn) {
    // Components made live during the pass wait for the next one, as in ForEachLive.
    // The bounds live in members: a component put back in the list during the pass moves them.
    std::vector<LoopEntry>& list = loop_[hook];
    size_t& i = loopCursor_[hook];
    const size_t& n = loopEnd_[hook];
    loopEnd_[hook] = list.size();
    // Components with a lower number were live before this pass, which is how EnterLoopList tells
    // whether one put back may still run in it.
    loopOrderLimit_[hook] = nextLiveOrder_;
    for (i = 0; i < n; ++i) {
        Component* c = list[i].component;
        // A component that has not been started yet is passed over until RunPendingStarts reaches
        // it.
        if (!c || !c->started_) continue;
        // A default hook takes the component out of the list itself (Component::LacksLoopHook).
        GuardedHook(*c, name, [&] { fn(*c); });
    }
    // Tells EnterLoopList that no pass is running, so there are no bounds to move.
    i = kNoPass;
}

// The component stays live and keeps its order number, so EnterLoopList can later put it back in
// its old place.
void Application::LeaveLoopList(Component& c, int hook) {
    if (c.loopSlots_[hook] < 0) return;
    loop_[hook][c.loopSlots_[hook]].component = nullptr;
    c.loopSlots_[hook] = -1;
    ++loopHoles_[hook];
}

void Application::EnterLoopList(Component& c, int hook) {
    if (c.loopSlots_[hook] >= 0 || c.updateSlot_ < 0) return;
    std::vector<LoopEntry>& list = loop_[hook];
    // Order numbers rise along the list, holes included.
    auto at = std::lower_bound(list.begin(), list.end(), c.liveOrder_,
                               [](const LoopEntry& e, uint64_t order) { return e.order < order; });
    const size_t place = static_cast<size_t>(at - list.begin());
    list.insert(at, {c.liveOrder_, &c});
    // The insertion moved the entries behind it by one, so their stored slots must follow.
    for (size_t j = place; j < list.size(); ++j)
        if (list[j].component) list[j].component->loopSlots_[hook] = static_cast<int>(j);
    if (loopCursor_[hook] != kNoPass) {
        // If entry 5 is running and one is inserted at 3, the running one moves to 6 and the
        // cursor with it; otherwise it would run twice. The inserted one waits for the next pass.
        if (place <= loopCursor_[hook]) ++loopCursor_[hook];
        if (c.liveOrder_ < loopOrderLimit_[hook]) ++loopEnd_[hook];
    }
}

// Must not run during a pass over these lists, as it moves entries without correcting the cursor.
void Application::CompactLoopLists() {
    for (int h = 0; h < kLoopHookCount; ++h) {
        if (loopHoles_[h] == 0) continue;
        std::erase_if(loop_[h], [](const LoopEntry& e) { return !e.component; });
        for (size_t i = 0; i < loop_[h].size(); ++i) loop_[h][i].component->loopSlots_[h] = static_cast<int>(i);
        loopHoles_[h] = 0;
    }
}

template <class Fn>
void Application::ForEachLive(Fn&& fn) {
    // The size is taken once, so components made live by a callback are not visited in this round.
    size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->started_) fn(*c);
    }
}

void Application::RunPendingStarts() {
    // The size is read again each time because a Start may make more components live; these are
    // started in the same call.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // One that is no longer live is dropped here, and RegisterLive queues it again when it
        // comes back.
        if (!c || c->started_ || !c->live_) continue;
        // Set before the call, so a Start that throws is not tried again and the component still
        // gets its updates.
        c->started_ = true;
        try {
            c->Start();
        } catch (const std::exception& e) {
            const std::string message = c->Name() + ".Start: " + e.what();
            Log::Error(message);
            NoteStartFailure(message);
        }
    }
    pendingStart_.clear();
}

void Application::Tick(float realDelta) {
    int fixedSteps = time_.BeginFrame(realDelta);
    mainThread_.Drain();
    Guarded("scene loading", [&] { scenes_.Update(); });
    RunHooks(FramePhase::BeginFrame);
    RunPendingStarts();

    for (int step = 0; step < fixedSteps; ++step) {
        time_.inFixedStep = true;
        time_.fixedTime += time_.fixedDeltaTime;
        RunLoopHook(kFixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
        time_.inFixedStep = false;
    }

    // Starts what the fixed steps and their hooks made live, before the first Update.
    RunPendingStarts();
    RunLoopHook(kUpdate, "Update", [](Component& c) { c.Update(); });
    RunHooks(FramePhase::Update);
    RunHooks(FramePhase::Routines);
    RunLoopHook(kLateUpdate, "LateUpdate", [](Component& c) { c.LateUpdate(); });
    RunHooks(FramePhase::LateUpdate);

    // Destroys wait until the updates are over, so queued objects last through the frame's loops
    // but are gone for the EndOfFrame hooks.
    ProcessDestroys();
    RunHooks(FramePhase::EndOfFrame);

    if (liveHoles_ > 0) {
        std::erase(live_, nullptr);
        for (size_t i = 0; i < live_.size(); ++i) live_[i]->updateSlot_ = static_cast<int>(i);
        liveHoles_ = 0;
    }
    CompactLoopLists();
    for (auto& phase : hooks_) std::erase_if(phase, [](const Hook& h) { return h.removed; });
    time_.EndFrame();
}

void Application::QueueDestroy(SceneObject& object) { destroyObjects_.emplace_back(&object); }

void Application::QueueDestroy(Component& component) {
    component.destroyPending_ = true;
    destroyComponents_.emplace_back(&component);
}

void Application::ProcessDestroys() {
    // Destroy hooks may queue more destroys. The lists are moved out first, so new entries land in
    // fresh ones and are handled in the next round.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            // A component queued twice is already gone at its second entry.
            if (!c) continue;
            SceneObject& owner = c->Owner();
            if (c->live_) {
                c->live_ = false;
                ++c->disableCount_;
                UnregisterLive(*c);
                GuardedHook(*c, "OnDisable", [&] { c->OnDisable(); });
            }
            if (c->awoken_) GuardedHook(*c, "OnDestroy", [&] { c->OnDestroy(); });
            // This frees the component, so c must not be used afterwards.
            std::erase_if(owner.components_, [c](auto& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects)
            if (SceneObject* o = ref.Get()) o->DestroyNow();
    }
}

void Application::Pause(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    ForEachLive([paused](Component& c) { GuardedHook(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
    // Iterates over a copy, so a listener may add another without disturbing the loop; the new one
    // is first called on the next change.
    auto listeners = pauseListeners_;
    for (auto& [id, fn] : listeners) Guarded("pause listener", [&] { fn(paused); });
}

void Application::Quit() {
    if (quitDone_) return;
    // Set before anything is notified, so a Quit call from a hook or listener returns at once.
    quitDone_ = true;
    quitRequested_ = true;
    ForEachLive([](Component& c) { GuardedHook(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    auto listeners = quitListeners_;
    for (auto& [id, fn] : listeners) Guarded("quit listener", [&] { fn(); });
}

}  // namespace engine
