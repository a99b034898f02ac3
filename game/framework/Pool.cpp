/*
 * Keeps inactive objects for reuse in a queue of Refs, with a holder object as their parent in the
 * scene. RecycleObejct adds at the back; AvailableObejct takes from the front, and PreparedObejct
 * builds on it to set a parent.
 */
#include "game/framework/Pool.h"

Pool::Pool(const engine::SceneObject& templateObject) {
    Initialize();
    poolRoot.Reset(&engine::SceneObject::Create(templateObject.Name() + "Pool"));
}

void Pool::Initialize() { queue.clear(); }

engine::Transform* Pool::PoolRoot() const { return poolRoot ? &poolRoot->GetTransform() : nullptr; }

engine::SceneObject* Pool::AvailableObejct() {
    // Parked objects may have gone with their scene; they are skipped, never handed out.
    while (!queue.empty()) {
        engine::SceneObject* object = queue.front().Get();
        // Popped before the test, so a dead entry leaves the queue for good and the loop ends.
        queue.pop_front();
        if (!object || object->IsDestroying()) continue;
        // Bumped before activation, so a handle taken by code that runs on activation belongs to
        // the object's new use.
        object->BumpGeneration();
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

void Pool::RecycleObejct(engine::SceneObject& object) {
    object.SetParent(poolRoot.Get(), true);
    // Parked twice, it would be handed out twice.
    for (const auto& parked : queue)
        if (parked.Get() == &object) {
            // The object keeps its earlier place in the queue.
            object.SetActive(false);
            return;
        }
    queue.emplace_back(&object);
    object.SetActive(false);
}

engine::SceneObject* Pool::PreparedObejct(engine::SceneObject* parent) {
    engine::SceneObject* object = AvailableObejct();
    if (object && parent) object->SetParent(parent, true);
    return object;
}

void Pool::ClearPool() {
    poolRoot.Reset();
    queue.clear();
}
