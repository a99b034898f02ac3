/*
 * Keeps a list of material slots that start out shared and turn private on first access for
 * change. OwnAt makes the copy and marks the slot, while the setters put in shared materials and
 * clear the mark.
 */
#include "engine/anim/Renderer.h"

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const { return slots_.empty() ? nullptr : slots_[0].material; }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (slots_.empty()) slots_.emplace_back();
    slots_[0] = {std::move(material), false};
}

std::vector<std::shared_ptr<Material>> Renderer::SharedMaterials() const {
    std::vector<std::shared_ptr<Material>> out;
    for (const Slot& s : slots_) out.push_back(s.material);
    return out;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    slots_.clear();
    for (auto& m : materials) slots_.push_back({std::move(m), false});
}

Material& Renderer::OwnAt(size_t slot) {
    Slot& s = slots_[slot];
    // The mark limits copying to once per slot, so later calls return the same material with
    // earlier changes intact.
    if (!s.own) {
        s.material = s.material ? s.material->Clone() : std::make_shared<Material>("Default-Material (Instance)");
        s.own = true;
    }
    return *s.material;
}

Material& Renderer::GetMaterial() {
    if (slots_.empty()) slots_.emplace_back();
    return OwnAt(0);
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    // The raw pointers rely on the slots for ownership, so don't keep them past a
    // SetSharedMaterial call. Without slots the list is empty; unlike GetMaterial, this adds none.
    for (size_t i = 0; i < slots_.size(); ++i) out.push_back(&OwnAt(i));
    return out;
}

bool Renderer::HasOwnMaterial(size_t slot) const { return slot < slots_.size() && slots_[slot].own; }

}  // namespace engine
