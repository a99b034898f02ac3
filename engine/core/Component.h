#pragma once
// A behaviour attached to a scene object. Hooks, in the order the frame calls them:
//   Awake      once, when the object is first active in the hierarchy (after a scene or template is
//              fully built, so every object of one load is awake before any of them starts);
//   OnEnable   whenever the component becomes enabled on an active object (register listeners here);
//   Start      once, before the component's first FixedUpdate or Update;
//   FixedUpdate, Update, LateUpdate;
//   OnDisable  whenever it stops being enabled and active;
//   OnDestroy  at the end of the frame in which it or its object was destroyed (only if it woke).
// Trigger hooks come from the physics module; pause and quit from the application.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
class Application;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The frame loop calls these only on components that override them: the defaults mark the
    // component as lacking the hook on their first call, and the loop stops visiting it.
    virtual void FixedUpdate() { LacksLoopHook(0); }
    virtual void Update() { LacksLoopHook(1); }
    virtual void LateUpdate() { LacksLoopHook(2); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Likewise, trigger messages skip a component whose hook has been found to be the default.
    virtual void OnTriggerEnter(Collider&) { lacksTriggerHooks_ |= 1u << 0; }
    virtual void OnTriggerStay(Collider&) { lacksTriggerHooks_ |= 1u << 1; }
    virtual void OnTriggerExit(Collider&) { lacksTriggerHooks_ |= 1u << 2; }
    // Whether the trigger hook (0 enter, 1 stay, 2 exit) may do something: false once its default ran.
    bool MayHaveTriggerHook(int hook) const { return (lacksTriggerHooks_ & (1u << hook)) == 0; }
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    SceneObject& Owner() const { return *owner_; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy, and woken.
    bool IsActiveAndEnabled() const { return live_; }
    bool IsDestroying() const;
    // Counts OnDisable calls; routines compare it to stop when their owner was disabled.
    uint32_t DisableCount() const { return disableCount_; }

    template <class T>
    T* TryGetComponent() const;
    template <class T>
    T& GetComponent() const;

protected:
    // For a loop hook (0 FixedUpdate, 1 Update, 2 LateUpdate) that would do nothing until some call
    // wakes it: the loop stops visiting the component, and after WakeLoopHook visits it in its old
    // place again (in the current pass too, if the pass has not passed that place).
    void SleepLoopHook(int hook);
    void WakeLoopHook(int hook);

private:
    friend class SceneObject;
    friend class Application;
    // Marks the loop hook (0 FixedUpdate, 1 Update, 2 LateUpdate) as the default one and leaves its
    // list at once, so the loop needs no test after each call.
    void LacksLoopHook(int hook);
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;
    bool started_ = false;
    bool destroyPending_ = false;
    uint32_t disableCount_ = 0;
    int updateSlot_ = -1;
    // Places in the application's FixedUpdate, Update and LateUpdate lists; -1 when absent.
    int loopSlots_[3] = {-1, -1, -1};
    unsigned lacksLoopHooks_ = 0;  // bit per list: the hook is the default one
    unsigned asleepLoopHooks_ = 0;  // bit per list: SleepLoopHook without a WakeLoopHook since
    uint64_t liveOrder_ = 0;  // when it last became live: its place in the loop lists
    unsigned lacksTriggerHooks_ = 0;  // bit per trigger hook, as above
};

}  // namespace engine

// Component's template lookups are defined at the end of SceneObject.h.
#include "engine/core/SceneObject.h"
