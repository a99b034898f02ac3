#include "engine/core/Scene.h"

#include <algorithm>
#include <iterator>

#include "engine/core/SceneObject.h"

namespace engine {

Scene::~Scene() {
    // Roots are released last-first so later objects, which may refer to earlier ones, go first.
    while (!roots_.empty()) roots_.pop_back();
}

std::vector<SceneObject*> Scene::Roots() const {
    std::vector<SceneObject*> out;
    out.reserve(roots_.size());
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> object, int index) {
    object->parent_ = nullptr;
    object->scene_ = this;
    SceneObject& ref = *object;
    if (index < 0 || static_cast<size_t>(index) >= roots_.size())
        roots_.push_back(std::move(object));
    else
        roots_.insert(roots_.begin() + index, std::move(object));
    return ref;
}

void Scene::Activate() {
    std::vector<Ref<SceneObject>> roots;
    for (auto& r : roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (SceneObject* o = r.Get()) o->RefreshActivation();
}

std::unique_ptr<SceneObject> Scene::Detach(SceneObject& root) {
    // From the back: a scene is torn down last root first, which makes each search one step.
    auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](auto& r) { return r.get() == &root; });
    if (it == roots_.rend()) return nullptr;
    auto out = std::move(*it);
    roots_.erase(std::next(it).base());
    return out;
}

void Scene::DestroyAllNow() {
    while (!roots_.empty()) roots_.back()->DestroyNow();
}

}  // namespace engine
