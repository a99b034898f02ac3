/*
 * Awake publishes this level as the current one and builds the mesh, Update drives the path
 * searches, and OnDestroy withdraws the level. Build gathers boxes from the scene, converts them
 * to navigation shapes and keeps the ids the mesh returns, so the next Build can remove exactly
 * what the last one added. The helpers above the class methods do the conversion, choose the tile
 * cache file and describe a refused box for the log.
 */
#include "game/simulation/NavLevel.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"

namespace {

// Held as an application service, so Current can find the level without a scene search. The
// reference does not own the level.
struct CurrentNavLevel {
    engine::Ref<NavLevel> level;
};

engine::nav::NavPoint ToNav(engine::Vec3 v) { return {v.x, v.y, v.z}; }

// Only the yaw is kept; any tilt of the box is ignored. The extents are measured along the box's
// own axes, before the yaw. Mirrored scales are negative, hence fabs: size (2, 1, 4) at scale (1,
// 1, -3) gives half extents (1, 0.5, 6).
engine::nav::NavObstacle ObstacleOf(const engine::BoxCollider& box) {
    const engine::Transform& t = box.GetTransform();
    const engine::Vec3 scale = t.LossyScale();
    engine::nav::NavObstacle obstacle;
    obstacle.box.center = ToNav(t.TransformPoint(box.Center()));
    const engine::Vec3 half = engine::Vec3::Scale(box.Size(), scale) * 0.5f;
    obstacle.box.halfExtents = {std::fabs(half.x), std::fabs(half.y), std::fabs(half.z)};
    obstacle.yawDegrees = t.EulerAngles().y;
    return obstacle;
}

// Walks up the parents and puts each name in front, giving for example "Obstacles/Yard/Wall".
std::string PathOf(const engine::SceneObject& object) {
    std::string path = object.Name();
    for (const engine::SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

std::string FileOf(const engine::SceneObject& object) {
    const engine::Scene* scene = object.GetScene();
    if (!scene) return "no scene";
    if (!engine::Application::Current().TryGetService<engine::Resources>()) return "scene " + scene->Name();
    return engine::Resources::Current().SceneFile(scene->Name()).string();
}

// Built tiles are kept beside the level's scene file ("LEVEL_1.json" -> "LEVEL_1.navtiles"), so a boot
// whose floors and obstacles are unchanged copies its tiles instead of running Recast.
std::optional<std::filesystem::path> TileCacheOf(const engine::SceneObject& object) {
    const engine::Scene* scene = object.GetScene();
    if (!scene || !engine::Application::Current().TryGetService<engine::Resources>()) return std::nullopt;
    std::filesystem::path file = engine::Resources::Current().SceneFile(scene->Name());
    std::error_code error;
    // The error_code overload reports a failed lookup as false instead of throwing, so the level
    // then builds without a cache.
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    return file.replace_extension(".navtiles");
}

// A box the mesh refuses (an absurd size in the level's data) is reported and left out, so one bad
// object cannot stall the load or take the rest of the level's navigation with it.
template <class Add>
void AddOrReport(const engine::SceneObject& object, const char* what, Add&& add) {
    // Only invalid_argument is treated as a refused box; any other exception still ends the build.
    try {
        add();
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string("Navigation ") + what + " '" + PathOf(object) + "' in " + FileOf(object) +
                           " left out: " + e.what());
    }
}

}  // namespace

void NavLevel::Awake() {
    engine::Application::Current().GetOrAddService<CurrentNavLevel>().level.Reset(this);
    Build();
}

void NavLevel::Update() {
    if (system_) system_->Update();
}

void NavLevel::OnDestroy() {
    auto& current = engine::Application::Current().GetOrAddService<CurrentNavLevel>();
    // If another level has already registered itself, its entry must stay.
    if (current.level.Get() == this) current.level.Reset();
}

NavLevel* NavLevel::Current() {
    if (!engine::Application::HasCurrent()) return nullptr;
    // TryGetService, so that asking does not create the service.
    auto* current = engine::Application::Current().TryGetService<CurrentNavLevel>();
    return current ? current->level.Get() : nullptr;
}

void NavLevel::Build() {
    // One system for the level's life: seekers bound to it keep working across rebuilds.
    if (!system_) {
        system_ = std::make_unique<engine::nav::NavSystem>();
        if (auto cache = TileCacheOf(Owner())) system_->Mesh().UseTileCache(*cache);
    }
    engine::nav::NavMesh& mesh = system_->Mesh();
    // The old shapes go first; otherwise a rebuild would add every floor and obstacle a second
    // time.
    for (engine::nav::NavFloorId id : floors_) mesh.DeleteFloorIfPresent(id);
    for (engine::nav::NavObstacleId id : obstacles_) mesh.DeleteObstacleIfPresent(id);
    floors_.clear();
    obstacles_.clear();
    for (engine::SceneObject* ground : engine::SceneObject::FindAllWithTag("Ground"))
        for (engine::BoxCollider* box : ground->GetComponents<engine::BoxCollider>()) {
            // Floors go in as world bounds without a yaw, unlike obstacles.
            const engine::Bounds bounds = box->WorldBounds();
            AddOrReport(*ground, "floor", [&] {
                // The id is stored only after AddFloor returns, so a refused box leaves no entry
                // behind.
                floors_.push_back(mesh.AddFloor({{ToNav(bounds.center), ToNav(bounds.extents)}}));
            });
        }
    // A level without this object simply has no obstacles.
    if (engine::SceneObject* root = engine::SceneObject::Find("Obstacles"))
        for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>())
            AddOrReport(box->Owner(), "obstacle", [&] { obstacles_.push_back(mesh.AddObstacle(ObstacleOf(*box))); });
}
