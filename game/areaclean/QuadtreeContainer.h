#pragma once
// The zone-side owner of a Quadtree: takes its rectangle from a box collider (centre moved by the
// object's transform, size neither scaled nor turned) and forwards the tree's operations.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "game/areaclean/Quadtree.h"

class QuadtreeContainer : public engine::Component {
public:
    int maxObjectsPerNode = 5;
    int maxDepth = 5;
    int gridSize = 10;  // world units per cell of the grass interaction, at least 1
    engine::Ref<engine::BoxCollider> boxBounds;  // the box on the same object when not set

    // A new empty tree for the box's current rectangle; the old one is dropped with its content.
    void Initialize();
    ZoneRect GetBounds() const;
    ZoneRect Bounds() const { return bounds_; }
    void Insert(engine::SceneObject& object, engine::Vec3 position, int depth = 0);
    void Remove(engine::SceneObject& object, engine::Vec3 position);
    std::vector<engine::SceneObject*> Query(const ZoneRect& rect) const;
    void RemoveAll();
    // Null before Initialize.
    const Quadtree* Tree() const { return quadtree_.get(); }

    static void Reflect(engine::Fields<QuadtreeContainer>& f) {
        f.Field("maxObjectsPerNode", &QuadtreeContainer::maxObjectsPerNode)
            .Field("maxDepth", &QuadtreeContainer::maxDepth)
            .Field("gridSize", &QuadtreeContainer::gridSize)
            .Field("boxBounds", &QuadtreeContainer::boxBounds);
    }

private:
    ZoneRect bounds_;
    std::unique_ptr<Quadtree> quadtree_;
};
