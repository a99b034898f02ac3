#pragma once
// A widget's hold on the level loader's loading-done notice. The loader is a scene object of the
// first scene like the dialog root, and either may wake first: a widget enabled while there is no
// loader yet listens from the frame the loader has woken, so it still hears the first level's load.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/task/Routines.h"
#include "engine/task/Task.h"

class LoadingDoneHook {
public:
    LoadingDoneHook() = default;
    LoadingDoneHook(const LoadingDoneHook&) = delete;
    LoadingDoneHook& operator=(const LoadingDoneHook&) = delete;
    ~LoadingDoneHook() { Stop(); }

    // Calls `listener` on every loading-done notice until Stop; a wait for the loader belongs to
    // `owner` and ends when it is disabled. A listener's error is logged under the owner's name.
    void Listen(engine::Component& owner, std::function<void()> listener);
    void Stop();
    bool Listening() const { return id_ != 0; }

private:
    bool TryAttach();
    engine::Task<void> AttachOnceTheLoaderWakes();

    std::function<void()> listener_;
    std::string label_;  // the widget's object, named in a failure's log line
    int id_ = 0;
    engine::RoutineHandle waiting_;
};
