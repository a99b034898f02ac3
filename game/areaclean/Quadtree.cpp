/*
 * Keeps object handles in leaves that split into quarters when full. The public calls start at the
 * root and recurse, and each node turns away points or rectangles outside its own bounds. Insert
 * and Remove find their leaf from the position passed in, so Remove needs one that leads to the
 * leaf holding the object, while Query tests where objects are now.
 */
#include "game/areaclean/Quadtree.h"

#include <algorithm>


Quadtree::Quadtree(ZoneRect bounds, int maxObjectsPerNode, int maxDepth)
    : maxObjectsPerNode_(maxObjectsPerNode), maxDepth_(maxDepth) {
    root_.bounds = bounds;
}

void Quadtree::Insert(engine::SceneObject& object, engine::Vec3 position, int depth) { Insert(root_, object, position, depth); }

void Quadtree::Remove(engine::SceneObject& object, engine::Vec3 position) { Remove(root_, object, position); }

std::vector<engine::SceneObject*> Quadtree::Query(const ZoneRect& rect) const {
    std::vector<engine::SceneObject*> out;
    Query(root_, rect, out);
    return out;
}

void Quadtree::RemoveAll() { Clear(root_); }

void Quadtree::Insert(Node& node, engine::SceneObject& object, engine::Vec3 position, int depth) {
    // At the root this drops an object outside the whole rectangle without any report.
    if (!node.bounds.Contains(position.x, position.z)) return;
    if (!node.IsLeaf()) {
        for (Node& child : *node.children) Insert(child, object, position, depth + 1);
        return;
    }
    // The depth limit stops objects at one spot from splitting leaves forever. With both limits at
    // 5, a sixth object splits a leaf at depth 0, but a leaf reached at depth 5 just grows.
    if (static_cast<int>(node.objects.size()) < maxObjectsPerNode_ || depth >= maxDepth_) {
        node.objects.emplace_back(&object);
        return;
    }
    Subdivide(node);
    std::vector<ObjectRef> moved;
    moved.swap(node.objects);
    for (ObjectRef& o : moved)
        if (o) Insert(node, *o, o->GetTransform().Position(), depth + 1);
    // The node now has children, so this call passes through it and reaches them at depth + 2.
    Insert(node, object, position, depth + 1);
}

void Quadtree::Remove(Node& node, engine::SceneObject& object, engine::Vec3 position) {
    if (!node.bounds.Contains(position.x, position.z)) return;
    if (node.IsLeaf()) {
        auto it = std::find_if(node.objects.begin(), node.objects.end(), [&](const ObjectRef& o) { return o.Get() == &object; });
        if (it != node.objects.end()) node.objects.erase(it);
        return;
    }
    for (Node& child : *node.children) Remove(child, object, position);
    // Four empty leaves fold back into their parent. This runs as the recursion returns, so one
    // removal can fold several levels.
    for (const Node& child : *node.children)
        if (!child.IsLeaf() || !child.objects.empty()) return;
    node.children.reset();
}

void Quadtree::Query(const Node& node, const ZoneRect& rect, std::vector<engine::SceneObject*>& out) const {
    if (!node.bounds.Overlaps(rect)) return;
    if (node.IsLeaf()) {
        for (const ObjectRef& o : node.objects) {
            // A handle emptied by a destroy elsewhere (a level unload) is skipped, not a fault.
            if (!o) continue;
            engine::Vec3 p = o->GetTransform().Position();
            if (rect.Contains(p.x, p.z)) out.push_back(o.Get());
        }
        return;
    }
    for (const Node& child : *node.children) Query(child, rect, out);
}

void Quadtree::Clear(Node& node) {
    node.objects.clear();
    node.children.reset();
}

void Quadtree::Subdivide(Node& node) {
    const ZoneRect& b = node.bounds;
    // Bounds {0, 0, 8, 4} give quarters 4 by 2 starting at (0, 0), (4, 0), (0, 2) and (4, 2).
    float w = b.width / 2, h = b.height / 2;
    node.children = std::make_unique<std::array<Node, 4>>();
    (*node.children)[0].bounds = {b.xMin, b.yMin, w, h};
    (*node.children)[1].bounds = {b.xMin + w, b.yMin, w, h};
    (*node.children)[2].bounds = {b.xMin, b.yMin + h, w, h};
    (*node.children)[3].bounds = {b.xMin + w, b.yMin + h, w, h};
}

