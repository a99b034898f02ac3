/*
 * Builds a quadtree over a box collider's ground rectangle and passes operations on to it. Until
 * Initialize has run there is no tree, so inserts and removals do nothing and queries return an
 * empty list.
 */
#include "game/areaclean/QuadtreeContainer.h"

#include "engine/log/Log.h"

void QuadtreeContainer::Initialize() {
    bounds_ = GetBounds();
    quadtree_ = std::make_unique<Quadtree>(bounds_, maxObjectsPerNode, maxDepth);
}

ZoneRect QuadtreeContainer::GetBounds() const {
    const engine::BoxCollider* box = boxBounds ? boxBounds.Get() : Owner().TryGetComponent<engine::BoxCollider>();
    if (!box) {
        engine::Log::Error("QuadtreeContainer: " + Owner().Name() + " has no box collider; its rectangle is empty");
        return {};
    }
    engine::Vec3 centre = Owner().GetTransform().TransformPoint(box->Center());
    engine::Vec3 size = box->Size();
    // The rectangle's y axis carries world z. A centre of (10, 0, 4) and a size of (6, 2, 8) give
    // xMin 7, yMin 0, width 6 and height 8.
    return {centre.x - size.x / 2, centre.z - size.z / 2, size.x, size.z};
}

void QuadtreeContainer::Insert(engine::SceneObject& object, engine::Vec3 position, int depth) {
    if (quadtree_) quadtree_->Insert(object, position, depth);
}

void QuadtreeContainer::Remove(engine::SceneObject& object, engine::Vec3 position) {
    if (quadtree_) quadtree_->Remove(object, position);
}

std::vector<engine::SceneObject*> QuadtreeContainer::Query(const ZoneRect& rect) const {
    return quadtree_ ? quadtree_->Query(rect) : std::vector<engine::SceneObject*>{};
}

void QuadtreeContainer::RemoveAll() {
    if (quadtree_) quadtree_->RemoveAll();
}
