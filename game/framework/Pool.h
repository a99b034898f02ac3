#pragma once
// The parked objects of one object name: inactive children of a holder object named after the
// template with "Pool" appended, handed out first in, first out.
#include <deque>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

class Pool {
public:
    explicit Pool(const engine::SceneObject& templateObject);

    // The holder's transform, or null once the holder is gone (its scene was unloaded).
    engine::Transform* PoolRoot() const;
    bool HolderAlive() const { return poolRoot && !poolRoot->IsDestroying(); }
    size_t Count() const { return queue.size(); }

    // The object that waited longest, activated, with its generation bumped so handles taken before
    // it was parked read empty; null when none is left.
    engine::SceneObject* AvailableObejct();
    // Moves the object under the holder (world placement kept), queues it and deactivates it.
    void RecycleObejct(engine::SceneObject& object);
    // As AvailableObejct, then moved under `parent` keeping its world placement.
    engine::SceneObject* PreparedObejct(engine::SceneObject* parent);
    // Forgets the holder and the queue; neither is destroyed here.
    void ClearPool();

private:
    void Initialize();

    engine::Ref<engine::SceneObject> poolRoot;
    std::deque<engine::Ref<engine::SceneObject>> queue;
};
