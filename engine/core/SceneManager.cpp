/*
 * Keeps the loaded scenes and carries out loads, either inside one call or spread over frames.
 * LoadSceneAsync only queues an entry; Update works on the front one, building it in one call and
 * activating it in a later one. Both routes end in Activate, which tears the old scenes down
 * before the new one goes live. The persistent scene is held apart from loaded_, so a load leaves
 * it alone and only UnloadAll empties it.
 */
#include "engine/core/SceneManager.h"

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace engine {

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) { persistent_->live_ = true; }

SceneManager::~SceneManager() = default;

// Nothing is built yet, so the caller can still set completed or clear allowSceneActivation on the
// returned operation.
std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    pending_.push_back({op, nullptr, 0});
    return op;
}

Scene& SceneManager::LoadScene(const std::string& name) {
    // Building comes before Activate, so when the builder throws the old scenes are still loaded.
    auto scene = Build(name);
    Scene& ref = *scene;
    Activate(std::move(scene));
    return ref;
}

Scene& SceneManager::LoadEmptyScene(const std::string& name) {
    auto scene = std::make_unique<Scene>(name);
    Scene& ref = *scene;
    Activate(std::move(scene));
    return ref;
}

Scene* SceneManager::ActiveScene() const { return loaded_.empty() ? nullptr : loaded_.back().get(); }

Scene* SceneManager::FindLoaded(const std::string& name) const {
    for (auto& s : loaded_)
        if (s->Name() == name) return s.get();
    return nullptr;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    listeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void SceneManager::RemoveSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    if (!builder_) throw std::runtime_error("no scene builder is installed; cannot load scene " + name);
    auto scene = std::make_unique<Scene>(name);
    Application& app = Application::Current();
    // While suspended, objects the builder creates run no hooks. Both exits must resume, or hooks
    // would stay off after a failed build.
    app.SuspendLifecycle();
    try {
        builder_(*scene);
    } catch (...) {
        app.ResumeLifecycle();
        throw;
    }
    app.ResumeLifecycle();
    return scene;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    std::vector<std::unique_ptr<Scene>> old;
    old.swap(loaded_);
    for (auto& s : old) {
        s->DestroyAllNow();
        s->live_ = false;
    }
    old.clear();
    Scene& ref = *scene;
    // Must precede ref.Activate(), because RefreshActivation returns early for a scene that is not
    // live.
    ref.live_ = true;
    loaded_.push_back(std::move(scene));
    ref.Activate();
    // Iterates over a copy, so a listener may add or remove listeners; one removed during the loop
    // is still called this time.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn(ref);
}

void SceneManager::Update() {
    if (pending_.empty()) return;
    Pending& p = pending_.front();
    if (!p.staged) {
        try {
            p.staged = Build(p.op->sceneName);
        } catch (const std::exception& e) {
            auto op = p.op;
            pending_.erase(pending_.begin());
            op->error = e.what();
            op->isDone = true;
            Log::Error("Scene '" + op->sceneName + "' failed to load: " + op->error);
            if (op->completed) op->completed(*op);
            return;
        }
        p.op->progress = 0.9f;
        // The build takes this frame; activation comes at the earliest on the next one.
        return;
    }
    if (!p.op->allowSceneActivation) return;
    // The operation and scene are taken out before the erase destroys their entry.
    auto op = p.op;
    auto staged = std::move(p.staged);
    pending_.erase(pending_.begin());
    Activate(std::move(staged));
    op->progress = 1.0f;
    op->isDone = true;
    if (op->completed) op->completed(*op);
}

void SceneManager::UnloadAll() {
    pending_.clear();
    std::vector<std::unique_ptr<Scene>> old;
    old.swap(loaded_);
    for (auto& s : old) s->DestroyAllNow();
    old.clear();
    persistent_->DestroyAllNow();
}

}  // namespace engine
