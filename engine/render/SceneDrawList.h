#pragma once
// What the scene pass draws in one frame, built on the CPU without any GL: the camera's matrices,
// one entry per mesh (capsules arrive as a cylinder and two spheres), the paint masks the meshes
// sample and the ground shadow blobs. The GL backend draws it as it stands.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Mesh.h"
#include "engine/anim/Visual.h"
#include "engine/render/Mat4.h"

namespace engine::render {

// A paint layer's mask as the GPU needs it: the GL side keeps one texture per `key` and uploads the
// values again when `revision` changes.
struct PaintMaskDraw {
    int key = 0;                               // the layer's instance id
    uint64_t revision = 0;
    int width = 0, height = 0;
    const std::vector<float>* values = nullptr; // row-major, width × height, 1 painted .. 0 erased
    Color erasedColor;
};

struct MeshDraw {
    VisualMesh mesh = VisualMesh::Box;         // never Capsule
    std::shared_ptr<const Mesh> objectMesh;    // a mesh filter's mesh, drawn in place of `mesh`
    Mat4 model;                                // the unit mesh (centred, extents 1) → world
    Color color;
    std::string texture;                       // resource path of an image, empty for none
    int mask = -1;                             // index into SceneDrawList::masks
    Mat4 maskFromMesh;                         // unit mesh point → (u, v) of the mask in x, y
    bool maskAllFaces = false;                 // a quad shows the mask on its face, others on top faces only
};

struct ShadowBlob {
    Vec3 center;   // on the ground under the object
    float radius = 0.5f;
};

struct SceneDrawList {
    bool hasCamera = false;
    Mat4 view, projection;
    Vec3 cameraPosition;
    Vec3 lightDirection = Vec3{-0.35f, -1.0f, 0.45f}.Normalized();  // the way the light travels
    float ambient = 0.45f;
    Color clearColor{0.55f, 0.75f, 0.62f, 1};
    std::vector<MeshDraw> meshes;
    std::vector<PaintMaskDraw> masks;
    std::vector<ShadowBlob> shadows;

    void Clear() {
        hasCamera = false;
        meshes.clear();
        masks.clear();
        shadows.clear();
    }
};

}  // namespace engine::render
