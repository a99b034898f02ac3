#pragma once
// A point quadtree of zone objects on the ground plane. It holds handles only: it never creates,
// moves or destroys objects, and reads each object's position at the time of each operation, so an
// object must be removed before it is moved or destroyed.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/areaclean/ZoneRect.h"


class Quadtree {
public:
    using ObjectRef = engine::Ref<engine::SceneObject>;

    struct Node {
        ZoneRect bounds;
        std::vector<ObjectRef> objects;
        std::unique_ptr<std::array<Node, 4>> children;  // none for a leaf
        bool IsLeaf() const { return !children; }
    };

    Quadtree(ZoneRect bounds, int maxObjectsPerNode, int maxDepth);

    // `depth` counts recursion steps, not node levels: callers pass 0.
    void Insert(engine::SceneObject& object, engine::Vec3 position, int depth = 0);
    void Remove(engine::SceneObject& object, engine::Vec3 position);
    // Objects whose current position lies in the rectangle, in child order.
    std::vector<engine::SceneObject*> Query(const ZoneRect& rect) const;
    // Empties every node and drops the children; the root keeps its rectangle.
    void RemoveAll();

    const Node& Root() const { return root_; }
    int MaxObjectsPerNode() const { return maxObjectsPerNode_; }
    int MaxDepth() const { return maxDepth_; }

    void Insert(Node& node, engine::SceneObject& object, engine::Vec3 position, int depth);
    void Remove(Node& node, engine::SceneObject& object, engine::Vec3 position);
    void Query(const Node& node, const ZoneRect& rect, std::vector<engine::SceneObject*>& out) const;
    static void Clear(Node& node);

private:
    static void Subdivide(Node& node);

    Node root_;
    int maxObjectsPerNode_;
    int maxDepth_;
};

