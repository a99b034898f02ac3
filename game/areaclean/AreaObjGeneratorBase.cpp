/*
 * Scatters template objects at random free points of a zone. Generate prepares the zone's
 * container, gathers the blocked rectangles, then samples points, rejects blocked ones, and
 * creates and indexes an object at each accepted one. Derived generators supply the templates, the
 * height and any extra placement step. The container is both the source of the zone's bounds and
 * the index that receives the objects.
 */
#include "game/areaclean/AreaObjGeneratorBase.h"

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/areaclean/ZoneLayers.h"
#include "game/areaclean/ZoneRandom.h"

// The lookup on the owner is repeated until it finds a container; after that the stored handle
// answers.
QuadtreeContainer* AreaObjGeneratorBase::GetQuadtreeContainer() {
    if (!quadtreeContainer) quadtreeContainer.Reset(Owner().TryGetComponent<QuadtreeContainer>());
    return quadtreeContainer.Get();
}

void AreaObjGeneratorBase::ComputeForbiddenAreas() {
    QuadtreeContainer* container = GetQuadtreeContainer();
    const OriginalAreaCleanManager* manager = OriginalAreaCleanManager::Instance();
    // With no forbidden layers there is nothing to look for, and the list is left as it is.
    if (!container || !manager || manager->forbiddenLayers == 0) return;
    ZoneRect r = container->Bounds();
    // A ZoneRect lies on the ground, so its y is world z. For xMin 2, yMin 4, width 10 and height
    // 6 the box centre is (7, 0, 7) and the half size (5, 1, 3), which covers heights from -1 to
    // 1.
    engine::Vec3 centre{r.xMin + r.width / 2, 0, r.yMin + r.height / 2};
    engine::Vec3 half{r.width / 2, 1, r.height / 2};
    for (engine::Collider* c : engine::PhysicsWorld::Current().OverlapBox(centre, half, engine::Quat::Identity(),
                                                                          static_cast<uint32_t>(manager->forbiddenLayers))) {
        engine::Bounds b = c->WorldBounds();
        forbiddenAreas.push_back({b.center.x - b.extents.x, b.center.z - b.extents.z, 2 * b.extents.x, 2 * b.extents.z});
    }
}

bool AreaObjGeneratorBase::IsForbidden(float x, float z) const {
    for (const ZoneRect& r : forbiddenAreas)
        if (r.Contains(x, z)) return true;
    return false;
}

int AreaObjGeneratorBase::Generate(int objCount) {
    QuadtreeContainer* container = GetQuadtreeContainer();
    if (!container) {
        engine::Log::Error("AreaObjGenerator: " + Owner().Name() + " has no QuadtreeContainer; nothing is generated");
        return 0;
    }
    container->Initialize();
    ComputeForbiddenAreas();
    // This test follows the preparation, so a request for zero objects still initializes the
    // container and gathers the blocked ground.
    if (objCount <= 0) return 0;
    const std::vector<std::string>& templates = Templates();
    if (templates.empty()) {
        engine::Log::Error("AreaObjGenerator: " + Owner().Name() + " names no template; nothing is generated");
        return 0;
    }
    const ZoneRect r = container->Bounds();
    ZoneRandom& random = ZoneRandom::Current();
    // The sampling is capped so a zone whose ground is all taken cannot hang the level.
    const long long maxAttempts = static_cast<long long>(objCount) * kAttemptsPerObject;
    int placed = 0;
    // A rejected point uses up an attempt but places nothing. The counter is 64-bit like its cap:
    // 20,000,000 objects at 200 attempts each allow 4,000,000,000 rounds, more than a 32-bit int
    // holds.
    for (long long attempt = 0; placed < objCount && attempt < maxAttempts; ++attempt) {
        float x = random.Range(r.xMin, r.xMin + r.width);
        float z = random.Range(r.yMin, r.yMin + r.height);
        if (IsForbidden(x, z)) continue;
        const std::string& path = templates[random.RangeInt(0, static_cast<int>(templates.size()))];
        engine::SceneObject* object = engine::Resources::Current().TryInstantiate(path, rootParent ? rootParent.Get() : &Owner());
        // A missing template ends the whole run; objects placed before it stay and are counted in
        // the result.
        if (!object) {
            engine::Log::Error("AreaObjGenerator: template " + path + " does not exist; generation stops");
            break;
        }
        object->GetTransform().SetPosition({x, GenerateHeight(), z});
        object->GetTransform().SetRotation(engine::Quat::Identity());
        Place(*object);
        object->SetLayer(kGrassLayer);
        // The position is read back after Place, so an override that moves the object has it
        // indexed where it ends up.
        container->Insert(*object, object->GetTransform().Position(), 0);
        ++placed;
    }
    if (placed < objCount)
        engine::Log::Warning("AreaObjGenerator: " + Owner().Name() + " placed " + std::to_string(placed) + " of " +
                             std::to_string(objCount) + " objects; the zone has no more free ground");
    return placed;
}

void AreaObjGeneratorBase::ReadTemplates(const engine::Json& j, std::vector<std::string>& out, engine::ReadContext& ctx,
                                         const std::string& field) {
    if (!j.is_array() || j.empty()) ctx.Fail(field, "needs a list of at least one template");
    // Clearing first makes a second read replace the list instead of extending it.
    out.clear();
    for (const auto& e : j) {
        if (!e.is_string()) ctx.Fail(field, "expected template paths");
        out.push_back(e.get<std::string>());
    }
}
