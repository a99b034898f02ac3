#pragma once
// Draws its object with one material per slot. The slots hold shared materials; GetMaterial() (or
// GetMaterials()) replaces a slot's material by a copy the first time it is called, so changing it
// touches this object only, and from then on SharedMaterial() returns that copy too. Setting a shared
// material again drops the copy. Drawn while enabled on an active object.
#include <memory>
#include <vector>

#include "engine/anim/Material.h"
#include "engine/anim/MaterialPropertyBlock.h"
#include "engine/core/Component.h"

namespace engine {

class Renderer : public Component {
public:
    // Slot 0, or null when the renderer has no material.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    std::vector<std::shared_ptr<Material>> SharedMaterials() const;
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);

    // This object's own material of slot 0, copied on first access (a renderer without one gets a new
    // empty material).
    Material& GetMaterial();
    std::vector<Material*> GetMaterials();
    bool HasOwnMaterial(size_t slot = 0) const;
    size_t MaterialCount() const { return slots_.size(); }

    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // The block itself, to change a few inputs without copying the whole block out and back.
    MaterialPropertyBlock& PropertyBlock() { return block_; }
    bool HasPropertyBlock() const { return !block_.Empty(); }

    bool IsVisible() const { return IsActiveAndEnabled(); }

private:
    struct Slot {
        std::shared_ptr<Material> material;
        bool own = false;
    };
    Material& OwnAt(size_t slot);

    std::vector<Slot> slots_;
    MaterialPropertyBlock block_;
};

}  // namespace engine
