/*
 * Writes each hook as "object.hook" into a list that several components can share, so one sequence
 * shows the order across objects.
 */
#pragma once
// A component that appends (object name, hook) to a shared list; the expected list documents the order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace testsupport {

using HookLog = std::vector<std::string>;

class LifecycleRecorder : public engine::Component {
public:
    // Per-frame hooks are left out by default, so the list does not depend on how many frames a
    // test steps.
    explicit LifecycleRecorder(std::shared_ptr<HookLog> log, bool recordFrames = false)
        : log_(std::move(log)), recordFrames_(recordFrames) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { if (recordFrames_) Add("FixedUpdate"); }
    void Update() override { if (recordFrames_) Add("Update"); }
    void LateUpdate() override { if (recordFrames_) Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const char* hook) { log_->push_back(Owner().Name() + "." + hook); }
    // Shared ownership lets a test read the list after the component is gone, including its
    // OnDestroy entry.
    std::shared_ptr<HookLog> log_;
    bool recordFrames_;
};

}  // namespace testsupport
