#include "game/ui/LoadingDoneHook.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/framework/LevelLoading.h"

void LoadingDoneHook::Listen(engine::Component& owner, std::function<void()> listener) {
    Stop();
    listener_ = std::move(listener);
    label_ = owner.Owner().Name();
    if (TryAttach()) return;
    waiting_ = engine::StartRoutine(owner, AttachOnceTheLoaderWakes());
}

void LoadingDoneHook::Stop() {
    waiting_.Stop();
    if (id_ != 0)
        if (LevelLoading* loader = LevelLoading::Instance()) loader->RemoveListener(id_);
    id_ = 0;
}

bool LoadingDoneHook::TryAttach() {
    LevelLoading* loader = LevelLoading::Instance();
    if (!loader) return false;
    // The listener is copied: a notice may run while its widget listens anew. A widget that cannot
    // read the level's tables (a shipped table without the row its A/B group needs) says so and the
    // load goes on: the level plays with that widget as it was.
    id_ = loader->AddLoadingDoneListener([listener = listener_, label = label_] {
        try {
            listener();
        } catch (const std::exception& e) {
            engine::Log::Error(label + ": " + e.what());
        }
    });
    return true;
}

engine::Task<void> LoadingDoneHook::AttachOnceTheLoaderWakes() {
    engine::WaitUntil loaderAwake([] { return LevelLoading::Instance() != nullptr; });
    co_await loaderAwake;
    TryAttach();
}
