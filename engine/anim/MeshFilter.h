#pragma once
// Gives a Visual on the same object its mesh: the window draws `sharedMesh` in place of the Visual's
// primitive, with the Visual's size, offset, rotation and colour. Scripts that change a mesh copy it
// first, as the primitive meshes are shared by every filter that names them.
#include <memory>

#include "engine/anim/Mesh.h"
#include "engine/core/Component.h"

namespace engine {

class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh;
};

}  // namespace engine
