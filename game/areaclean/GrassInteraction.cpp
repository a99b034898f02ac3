/*
 * Bends the grass round a work point: the point becomes a grid cell, the container returns the
 * tufts of the cells about it, and each renderer gets the point and radius. Without a container,
 * set or found by Initialize, updates do nothing.
 */
#include "game/areaclean/GrassInteraction.h"

#include <cmath>

#include "engine/anim/Renderer.h"

void GrassInteraction::Initialize() {
    propertyBlock_ = engine::MaterialPropertyBlock();
    if (!quadtreeContainer) quadtreeContainer.Reset(Owner().TryGetComponent<QuadtreeContainer>());
}

int GrassInteraction::GridSize() const {
    int g = quadtreeContainer ? quadtreeContainer->gridSize : 10;
    // Keeps the divisions by the cell size away from zero.
    return g > 0 ? g : 1;
}

std::pair<int, int> GrassInteraction::GetGridPosition(engine::Vec3 position) const {
    const float g = static_cast<float>(GridSize());
    // Floor, not truncation: with cells of 10, x = -3 belongs to cell -1, not to cell 0.
    return {static_cast<int>(std::floor(position.x / g)), static_cast<int>(std::floor(position.z / g))};
}

void GrassInteraction::UpdateGrassInteraction(engine::Vec3 p) {
    if (!quadtreeContainer) return;
    const int g = GridSize();
    auto [cx, cz] = GetGridPosition(p);
    // Radius 3 with cells of 10 rounds up to 1, so 3 by 3 cells are queried.
    const int r = static_cast<int>(std::ceil(interactionRadius / static_cast<float>(g)));
    for (int i = cx - r; i <= cx + r; ++i) {
        for (int j = cz - r; j <= cz + r; ++j) {
            ZoneRect cell{static_cast<float>(i * g), static_cast<float>(j * g), static_cast<float>(g), static_cast<float>(g)};
            for (engine::SceneObject* tuft : quadtreeContainer->Query(cell)) {
                auto* renderer = tuft->TryGetComponentInChildren<engine::Renderer>(true);
                if (!renderer) continue;
                // Read first so that the renderer's other properties survive the write.
                renderer->GetPropertyBlock(propertyBlock_);
                propertyBlock_.SetVector("_PlayerPos", {p.x, p.y, p.z, 0});
                propertyBlock_.SetFloat("_PushRadius", interactionRadius);
                renderer->SetPropertyBlock(propertyBlock_);
            }
        }
    }
}
