/*
 * Supplies the main colour, white when unset, and makes renamed copies of a material.
 */
#include "engine/anim/Material.h"

namespace engine {

Color Material::GetMainColor() const {
    const Color* c = TryGetColor("_Color");
    return c ? *c : Color::White();
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name_ = name_ + " (Instance)";
    return copy;
}

}  // namespace engine
