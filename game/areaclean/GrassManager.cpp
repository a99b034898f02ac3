/*
 * Keeps a field of tufts in two parallel lists, objects and their renderers, which must stay equal
 * in length and order. Start scatters the tufts and starts the Interaction loop, which writes the
 * player's position into the renderers' blocks; Update removes the tufts near the player. Tufts
 * enter both lists through Adopt, which also clears pushed_ so that the loop writes to the
 * newcomer even if the player stands still.
 */
#include "game/areaclean/GrassManager.h"

#include "engine/anim/MaterialPropertyBlock.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/task/Routines.h"
#include "game/areaclean/ZoneRandom.h"

void GrassManager::Start() {
    Generate();
    engine::StartRoutine(*this, Interaction());
}

void GrassManager::Adopt(engine::SceneObject& tuft) {
    grassList_.emplace_back(&tuft);
    renderers_.emplace_back(tuft.TryGetComponentInChildren<engine::Renderer>(true));
    pushed_ = false;
}

void GrassManager::Generate() {
    // Tufts adopted before this runs count towards grassCount: with 30 adopted and 100 wanted, 70
    // are scattered.
    if (grassPrefabs.empty() || grassCount <= 0) return;
    // Where tufts stand changes only the look: the draws come from the look's own stream.
    ZoneRandom& random = ZoneRandom::Scenery();
    const engine::Vec3 origin = Owner().GetTransform().Position();
    // Capped like zone generation, so a field covered by its exclusions cannot hang the level.
    const long long maxAttempts = static_cast<long long>(grassCount) * 200;
    // Rejected spots use up attempts as well: 100 wanted tufts get at most 20000.
    for (long long attempt = 0; static_cast<int>(grassList_.size()) < grassCount && attempt < maxAttempts; ++attempt) {
        const std::string& path = grassPrefabs[random.RangeInt(0, static_cast<int>(grassPrefabs.size()))];
        float x = random.Range(-areaSize.x / 2, areaSize.x / 2), z = random.Range(-areaSize.z / 2, areaSize.z / 2);
        engine::Vec3 p = origin + engine::Vec3{x, 0, z};
        bool excluded = false;
        for (const auto& zone : exclusionZones)
            if (zone && zone->WorldBounds().Contains(p)) excluded = true;
        if (excluded) continue;
        engine::SceneObject* tuft = engine::Resources::Current().TryInstantiate(path);
        // A template that cannot be created ends the scattering; the warning below reports the
        // shortfall.
        if (!tuft) break;
        tuft->GetTransform().SetPosition(p);
        tuft->GetTransform().SetEulerAngles({0, static_cast<float>(random.RangeInt(0, 360)), 0});
        Adopt(*tuft);
    }
    if (static_cast<int>(grassList_.size()) < grassCount)
        engine::Log::Warning("GrassManager: placed " + std::to_string(grassList_.size()) + " of " + std::to_string(grassCount) + " tufts");
}

void GrassManager::Update() {
    if (!player) return;
    const engine::Vec3 at = player->GetTransform().Position();
    // Collect first, then remove: kept tufts stay in their order, in place.
    size_t kept = 0;
    // Compacts both lists in step: if tuft 1 of 0 to 3 is removed, 2 moves to 1 and 3 to 2, and
    // the resize cuts the tail. A tuft already destroyed elsewhere is dropped the same way.
    for (size_t i = 0; i < grassList_.size(); ++i) {
        engine::SceneObject* tuft = grassList_[i].Get();
        if (!tuft) continue;
        // A tuft at exactly removeRadius is removed; the distance includes height.
        if (engine::Vec3::Distance(tuft->GetTransform().Position(), at) > removeRadius) {
            if (kept != i) {
                grassList_[kept] = grassList_[i];
                renderers_[kept] = renderers_[i];
            }
            ++kept;
            continue;
        }
        if (!grassEffectPrefab.empty())
            if (engine::SceneObject* fx = engine::Resources::Current().TryInstantiate(grassEffectPrefab)) {
                fx->GetTransform().SetPosition(tuft->GetTransform().Position());
                if (auto* ps = fx->TryGetComponent<engine::ParticleSystem>())
                    ps->DestroyAfter(ps->Duration() + ps->StartLifetime());
                else
                    engine::SceneObject::Destroy(fx);
            }
        engine::SceneObject::Destroy(tuft);
    }
    grassList_.resize(kept);
    renderers_.resize(kept);
}

// Looks for a change every 0.01 s; pushedAt_ and pushedRadius_ remember what was last written, so
// a player at rest costs one comparison instead of a pass over the renderers.
engine::Task<void> GrassManager::Interaction() {
    for (;;) {
        if (player) {
            const engine::Vec3 p = player->GetTransform().Position();
            const engine::Vec4 at{p.x, p.y, p.z, 0};
            // Every block already holds these inputs when neither the character nor the radius moved.
            if (!pushed_ || at != pushedAt_ || interactionRadius != pushedRadius_) {
                for (auto& renderer : renderers_) {
                    if (!renderer) continue;
                    engine::MaterialPropertyBlock& block = renderer->PropertyBlock();
                    block.SetVector("_PlayerPos", at);
                    block.SetFloat("_PushRadius", interactionRadius);
                }
                pushed_ = true;
                pushedAt_ = at;
                pushedRadius_ = interactionRadius;
            }
        }
        co_await engine::WaitSeconds(0.01);
    }
}
