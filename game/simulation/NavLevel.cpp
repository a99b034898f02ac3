#include "game/simulation/NavLevel.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"

namespace {

struct CurrentNavLevel {
    engine::Ref<NavLevel> level;
};

engine::nav::NavPoint ToNav(engine::Vec3 v) { return {v.x, v.y, v.z}; }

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
    if (current.level.Get() == this) current.level.Reset();
}

NavLevel* NavLevel::Current() {
    if (!engine::Application::HasCurrent()) return nullptr;
    auto* current = engine::Application::Current().TryGetService<CurrentNavLevel>();
    return current ? current->level.Get() : nullptr;
}

void NavLevel::Build() {
    // One system for the level's life: seekers bound to it keep working across rebuilds.
    if (!system_) system_ = std::make_unique<engine::nav::NavSystem>();
    engine::nav::NavMesh& mesh = system_->Mesh();
    for (engine::nav::NavFloorId id : floors_) mesh.DeleteFloorIfPresent(id);
    for (engine::nav::NavObstacleId id : obstacles_) mesh.DeleteObstacleIfPresent(id);
    floors_.clear();
    obstacles_.clear();
    for (engine::SceneObject* ground : engine::SceneObject::FindAllWithTag("Ground"))
        for (engine::BoxCollider* box : ground->GetComponents<engine::BoxCollider>()) {
            const engine::Bounds bounds = box->WorldBounds();
            floors_.push_back(mesh.AddFloor({{ToNav(bounds.center), ToNav(bounds.extents)}}));
        }
    if (engine::SceneObject* root = engine::SceneObject::Find("Obstacles"))
        for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>())
            obstacles_.push_back(mesh.AddObstacle(ObstacleOf(*box)));
}
