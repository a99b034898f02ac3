#pragma once
// The application context: everything that lives for the whole process (scenes, time, the frame
// loop, services) hangs off one Application. A test creates a fresh one and tears it down.
//
// One frame, in order:
//   main-thread queue drained, scene loads advanced, BeginFrame hooks;
//   pending Start calls;
//   each fixed step: FixedUpdate, then FixedStep hooks (triggers, simulation physics);
//   pending Start calls; Update, then Update hooks; Routines hooks; LateUpdate, then LateUpdate hooks;
//   objects destroyed during the frame are torn down; EndOfFrame hooks (the preference store commits).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeSlot.h"

namespace engine {

class Component;
class SceneObject;

enum class FramePhase { BeginFrame, FixedStep, Update, Routines, LateUpdate, EndOfFrame };

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application most recently created and not yet destroyed. Inline: the frame path asks for it
    // dozens of times a frame, through every service and single-instance lookup.
    static Application& Current() {
        if (!current_) ThrowNoCurrent();
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

    Time& GetTime() { return time_; }
    SceneManager& Scenes() { return scenes_; }
    MainThreadQueue& MainThread() { return mainThread_; }

    // Runs one frame of `realDelta` seconds.
    void Tick(float realDelta);
    void Pause(bool paused);
    bool IsPaused() const { return paused_; }
    // Calls the quit hooks once; the runner stops its loop afterwards.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // Every Awake, OnEnable or Start that threw, as logged ("Component.Hook: what"), in order: a
    // caller tells an object that never started from one that did.
    const std::vector<std::string>& StartFailures() const { return startFailures_; }
    void NoteStartFailure(std::string message) { startFailures_.push_back(std::move(message)); }

    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);
    int AddPauseListener(std::function<void(bool)> listener);
    int AddQuitListener(std::function<void()> listener);

    // [SECTION] services: one shared instance per type, owned by the application
    template <class T>
    void SetService(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
    }
    template <class T>
    T* TryGetService() const {
        // Found services are remembered by a dense type number: the frame path asks for the same
        // few services many times a frame, and hashing a type means hashing its name.
        const std::size_t slot = TypeSlot<T>();
        if (slot < serviceCache_.size() && serviceCache_[slot]) return static_cast<T*>(serviceCache_[slot]->get());
        return FindService<T>();
    }
    template <class T>
    T& GetService() const {
        if (T* s = TryGetService<T>()) return *s;
        throw std::logic_error(std::string("no service registered for ") + typeid(T).name());
    }
    template <class T>
    T& GetOrAddService() {
        if (T* s = TryGetService<T>()) return *s;
        return AddDefaultService<T>();
    }

    // While suspended (a scene or template being built), objects get no lifecycle hooks.
    bool LifecycleSuspended() const { return suspendDepth_ > 0; }
    void SuspendLifecycle() { ++suspendDepth_; }
    void ResumeLifecycle() { --suspendDepth_; }

    // [SECTION] used by scene objects
    void RegisterLive(Component& c);
    void UnregisterLive(Component& c);
    // Takes the component out of one loop hook's list (0 FixedUpdate, 1 Update, 2 LateUpdate), or
    // puts it back in the place its time of becoming live gives it. A component put back ahead of
    // the one a pass of that hook is visiting waits for the next pass; one put back behind it is
    // visited in this pass, as it would have been had it never left.
    void LeaveLoopList(Component& c, int hook);
    void EnterLoopList(Component& c, int hook);
    void QueueDestroy(SceneObject& object);
    void QueueDestroy(Component& component);
    // Tears down every object destroyed so far (the frame loop does it at the end of each frame).
    void ProcessDestroys();

private:
    [[noreturn]] static void ThrowNoCurrent();
    // The slow paths of the service lookups, kept out of line so that the cached path inlines.
    template <class T>
    [[gnu::noinline]] T* FindService() const {
        auto it = services_.find(std::type_index(typeid(T)));
        if (it == services_.end()) return nullptr;
        const std::size_t slot = TypeSlot<T>();
        if (slot >= serviceCache_.size()) serviceCache_.resize(slot + 1, nullptr);
        serviceCache_[slot] = &it->second;  // map nodes stay put; services are never removed
        return static_cast<T*>(it->second.get());
    }
    template <class T>
    [[gnu::noinline]] T& AddDefaultService() {
        auto s = std::make_shared<T>();
        T& ref = *s;
        SetService<T>(std::move(s));
        return ref;
    }
    void RunHooks(FramePhase phase);
    void RunPendingStarts();
    template <class Fn>
    void ForEachLive(Fn&& fn);
    enum LoopHook { kFixedUpdate, kUpdate, kLateUpdate, kLoopHookCount };
    template <class Fn>
    void RunLoopHook(LoopHook hook, const char* name, Fn&& fn);
    void CompactLoopLists();

    Time time_;
    SceneManager scenes_;
    MainThreadQueue mainThread_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    mutable std::vector<const std::shared_ptr<void>*> serviceCache_;  // by TypeSlot, into services_
    struct Hook {
        int id;
        // On the heap, so the list may grow while a hook runs; a hook removed while its phase runs
        // keeps its function until the end of the frame, as it may be the one running.
        std::unique_ptr<const std::function<void()>> fn;
        bool removed = false;
    };
    // One list per phase, in the order the hooks were added: a pass walks its own phase's hooks only.
    static constexpr int kFramePhaseCount = static_cast<int>(FramePhase::EndOfFrame) + 1;
    std::vector<Hook> hooks_[kFramePhaseCount];
    int runningPhase_ = -1;  // the phase whose hooks are being called, or -1
    std::vector<std::pair<int, std::function<void(bool)>>> pauseListeners_;
    std::vector<std::pair<int, std::function<void()>>> quitListeners_;
    int nextHookId_ = 1;
    std::vector<std::string> startFailures_;
    std::vector<Component*> live_;
    size_t liveHoles_ = 0;
    // The live components that have each loop hook, in the order they became live; a component
    // gone from a list leaves a hole (null) that keeps its order number until the end of the frame.
    struct LoopEntry {
        uint64_t order;
        Component* component;
    };
    std::vector<LoopEntry> loop_[kLoopHookCount];
    size_t loopHoles_[kLoopHookCount] = {};
    // While a pass of a loop hook runs: the place it visits, the end of the places it visits, and
    // the first order number of the components that became live during it.
    static constexpr size_t kNoPass = static_cast<size_t>(-1);
    size_t loopCursor_[kLoopHookCount] = {kNoPass, kNoPass, kNoPass};
    size_t loopEnd_[kLoopHookCount] = {};
    uint64_t loopOrderLimit_[kLoopHookCount] = {};
    uint64_t nextLiveOrder_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    int suspendDepth_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitDone_ = false;
    Application* previous_ = nullptr;
    static inline Application* current_ = nullptr;
};

}  // namespace engine
