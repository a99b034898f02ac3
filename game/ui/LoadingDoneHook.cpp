#include "game/ui/LoadingDoneHook.h"

#include <utility>

#include "game/framework/LevelLoading.h"

void LoadingDoneHook::Listen(engine::Component& owner, std::function<void()> listener) {
    Stop();
    listener_ = std::move(listener);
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
    // The listener is copied: a notice may run while its widget listens anew.
    id_ = loader->AddLoadingDoneListener([listener = listener_] { listener(); });
    return true;
}

engine::Task<void> LoadingDoneHook::AttachOnceTheLoaderWakes() {
    engine::WaitUntil loaderAwake([] { return LevelLoading::Instance() != nullptr; });
    co_await loaderAwake;
    TryAttach();
}
