#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/HeadlessLevel.h"

using namespace engine;

namespace {

class PlayerInsideTheLevel : public HeadlessLevel {
protected:
    PlayerInsideTheLevel() : HeadlessLevel("inside-the-level") {}

    struct Rect {
        float x0, x1, z0, z1;
    };
    // The level's outline: the ground rectangles of its floors.
    static std::vector<Rect> Outline() {
        std::vector<Rect> out;
        for (SceneObject* ground : SceneObject::FindAllWithTag("Ground"))
            for (BoxCollider* box : ground->GetComponents<BoxCollider>()) {
                const Bounds b = box->WorldBounds();
                out.push_back({b.Min().x, b.Max().x, b.Min().z, b.Max().z});
            }
        return out;
    }
    static bool OnTheFloors(const std::vector<Rect>& outline, Vec3 p) {
        return std::any_of(outline.begin(), outline.end(),
                           [p](const Rect& r) { return p.x >= r.x0 && p.x <= r.x1 && p.z >= r.z0 && p.z <= r.z1; });
    }
    static bool PartOfABody(const SceneObject& o) {
        for (const SceneObject* p = &o; p; p = p->Parent())
            if (p->TryGetComponent<Rigidbody>()) return true;
        return false;
    }
    // A station built around the player standing on its spot appears (or scales in) in a frame's update
    // and pushes the player out at the next fixed steps: its solid is judged from a second after it
    // came up near the player or was last seen growing.
    static bool Growing(const Collider& c) {
        const Vec3 s = c.GetTransform().LossyScale();
        return std::fabs(s.x - 1) > 1e-3f || std::fabs(s.y - 1) > 1e-3f || std::fabs(s.z - 1) > 1e-3f;
    }
    std::map<const Collider*, double> grownAt_;
    std::map<const Collider*, bool> nearBefore_;  // the solids within reach of the player a frame ago

    // The solid the player's capsule sinks into by more than a hair, if any.
    const Collider* SolidAround(const SceneObject& player, double now) {
        const auto& capsule = player.GetComponent<CapsuleCollider>();
        const Vec3 center = player.GetTransform().TransformPoint(capsule.Center());
        const float half = std::max(0.0f, capsule.Height() * 0.5f - capsule.Radius());
        const Vec3 axis{0, half, 0};
        std::map<const Collider*, bool> near;
        for (Collider* c : PhysicsWorld::Current().OverlapCapsule(center - axis, center + axis, capsule.Radius() + 1.0f,
                                                                  PhysicsWorld::kAllLayers, QueryTriggers::Ignore)) {
            near[c] = true;
            if (!nearBefore_.count(c)) grownAt_[c] = now;
        }
        nearBefore_.swap(near);
        for (Collider* c : PhysicsWorld::Current().OverlapCapsule(center - axis, center + axis, capsule.Radius() - 0.01f,
                                                                  PhysicsWorld::kAllLayers, QueryTriggers::Ignore)) {
            if (PartOfABody(c->Owner()) || !c->Filter().Accepts(player) || !capsule.Filter().Accepts(c->Owner())) continue;
            if (Growing(*c)) grownAt_[c] = now;
            if (auto it = grownAt_.find(c); it != grownAt_.end() && now - it->second < 1.0) continue;
            return c;
        }
        return nullptr;
    }
};

std::string PathOf(const SceneObject& o) {
    std::string path = o.Name();
    for (const SceneObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return path;
}

}  // namespace

// The scripted roads of the first level walk the player into counters, tables, the sink and the
// level's edges: at the end of every frame it stands outside every solid and on the level's floors.
TEST_F(PlayerInsideTheLevel, TheRoadsKeepThePlayerOutOfSolidsAndOnTheFloors) {
    for (const char* script : {"whole-road", "kitchen-road"}) {
        SCOPED_TRACE(script);
        grownAt_.clear();
        nearBefore_.clear();
        auto runner = Start(script == std::string("whole-road") ? 640 : 1200,
                            {"--input", std::string(RESTAURANT_SOURCE_DIR "/tests/data/inputs/") + script + ".txt"});
        ASSERT_TRUE(RunUntil(*runner, 8, LevelStarted));
        const SceneObject& player = ThePlayer().Owner();
        const std::vector<Rect> outline = Outline();
        ASSERT_FALSE(outline.empty());
        int faults = 0;
        while (runner->Step() && faults < 5) {
            const Vec3 p = player.GetTransform().Position();
            const double now = runner->App().GetTime().time;
            if (const Collider* solid = SolidAround(player, now)) {
                ADD_FAILURE() << "at " << now << " s the player at (" << p.x << ", " << p.z << ") is inside "
                              << PathOf(solid->Owner());
                ++faults;
            }
            if (!OnTheFloors(outline, p)) {
                ADD_FAILURE() << "at " << now << " s the player at (" << p.x << ", " << p.z << ") left the level";
                ++faults;
            }
        }
        runner->Finish();
    }
}
