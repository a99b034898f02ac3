#pragma once
// A triangle mesh in object-local units: positions with their normals, texture coordinates and
// tangents, one entry per vertex, and triangles as index triples. The primitive meshes the window
// draws (unit size, centred) come from `Primitive`; a mesh filter may share one or own a copy.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Vec4.h"
#include "engine/anim/Visual.h"
#include "engine/core/Math.h"

namespace engine {

class Mesh {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;    // one per vertex, unit length (or zero)
    std::vector<Vec2> uv;         // one per vertex
    std::vector<Vec4> tangents;   // one per vertex, or empty
    std::vector<uint32_t> triangles;

    Mesh();
    // A copy is another mesh: it gets its own id, so a renderer never mistakes it for the original.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    // Unique per mesh object in this process; a renderer keys its uploaded copy by it.
    uint64_t Id() const { return id_; }
    // Grows on every `MarkChanged`, for a renderer that uploads the mesh again.
    uint64_t Revision() const { return revision_; }
    void MarkChanged() { ++revision_; }

    // Adds a flat convex face (corners in order, triangulated as a fan) whose normal is the
    // corners' cross product.
    void AddFace(std::initializer_list<Vec3> corners, std::initializer_list<Vec2> uvs);

    // The shared unit mesh of a primitive (a capsule has none: it is drawn as a cylinder and two spheres).
    static std::shared_ptr<const Mesh> Primitive(VisualMesh kind);

private:
    uint64_t id_ = 0;
    uint64_t revision_ = 0;
};

}  // namespace engine
