#include "game/areaclean/SmoothNormals.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/anim/MeshFilter.h"
#include "engine/core/SceneObject.h"

void SmoothNormals::Awake() {
    auto* filter = Owner().TryGetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) return;
    // The shared mesh may be a primitive other objects draw too: only the copy is changed.
    auto copy = std::make_shared<engine::Mesh>(*filter->sharedMesh);
    Average(*copy);
    filter->sharedMesh = std::move(copy);
}

void SmoothNormals::Average(engine::Mesh& mesh) {
    const size_t count = mesh.vertices.size();
    mesh.normals.resize(count);
    // Equality, not nearness: vertices a hair apart keep their own normals (-0 equals 0).
    std::map<std::tuple<float, float, float>, std::vector<size_t>> groups;
    for (size_t i = 0; i < count; ++i) {
        const engine::Vec3 p = mesh.vertices[i];
        groups[{p.x, p.y, p.z}].push_back(i);
    }
    for (const auto& [position, members] : groups) {
        engine::Vec3 sum;
        for (size_t i : members) sum += mesh.normals[i];
        const engine::Vec3 mean = sum / static_cast<float>(members.size());
        const float length = mean.Length();
        const engine::Vec3 normal = length > 1e-5f ? mean / length : engine::Vec3{};
        for (size_t i : members) mesh.normals[i] = normal;
    }
    mesh.tangents.resize(count);
    for (size_t i = 0; i < count; ++i) mesh.tangents[i] = {mesh.normals[i].x, mesh.normals[i].y, mesh.normals[i].z, 1};
    mesh.MarkChanged();
}
