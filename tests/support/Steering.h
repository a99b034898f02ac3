#pragma once
// How the test bots steer the player to a point of the level: straight at it, sliding along the solids
// in the way. A solid that holds the player up near the point counts as there (the player stands in
// the station's volume); one that holds it up further away is walked round by the corners of its
// ground box. Only physics queries are asked: a path search would share the navigation's query with
// the walkers' searches and change what they find, so a recorded run would not replay.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace steering {

class Steerer {
public:
    enum class Verdict { Go, Arrived };

    Steerer(float x, float z) : x_(x), z_(z) {}

    // Called once a frame with the player's position: the stick direction to hold (ux, uz), or Arrived.
    Verdict Next(engine::Vec3 at, float reach, float& ux, float& uz) {
        const float dx = x_ - at.x, dz = z_ - at.z, d = std::sqrt(dx * dx + dz * dz);
        if (d <= reach) return Verdict::Arrived;
        const float moved = std::hypot(at.x - last_.x, at.z - last_.z);
        held_ = started_ && moved < kStill ? held_ + 1 : 0;
        started_ = true;
        last_ = at;
        if (held_ >= kHeldFrames) {
            if (d <= kNear) return Verdict::Arrived;
            held_ = 0;
            if (!PlanRound(at)) {
                aside_ = kAsideFrames;
                side_ = -side_;
            }
        }
        while (!round_.empty() && std::hypot(round_.front().x - at.x, round_.front().z - at.z) < 0.3f)
            round_.erase(round_.begin());
        float tx = x_, tz = z_;
        if (!round_.empty()) tx = round_.front().x, tz = round_.front().z;
        float hx = tx - at.x, hz = tz - at.z;
        const float h = std::sqrt(hx * hx + hz * hz);
        if (h < 1e-4f) {
            hx = dx, hz = dz;
        } else {
            hx /= h, hz /= h;
        }
        if (aside_ > 0) {
            --aside_;
            const float sx = -hz * side_, sz = hx * side_;
            hx = sx, hz = sz;
        }
        ux = hx, uz = hz;
        return Verdict::Go;
    }

private:
    // Frames without headway that count as held up, and how near the point a hold counts as there.
    static constexpr int kHeldFrames = 8;
    static constexpr float kStill = 0.004f;
    static constexpr float kNear = 2.0f;
    static constexpr int kAsideFrames = 20;

    struct Point {
        float x, z;
    };
    struct Box {
        float x0, x1, z0, z1;
        // Whether the segment from a to b passes through the box (slab test on the ground).
        bool Crosses(Point a, Point b) const {
            float t0 = 0, t1 = 1;
            const float d[2] = {b.x - a.x, b.z - a.z}, p[2] = {a.x, a.z}, lo[2] = {x0, z0}, hi[2] = {x1, z1};
            for (int k = 0; k < 2; ++k) {
                if (std::fabs(d[k]) < 1e-6f) {
                    if (p[k] <= lo[k] || p[k] >= hi[k]) return false;
                    continue;
                }
                float ta = (lo[k] - p[k]) / d[k], tb = (hi[k] - p[k]) / d[k];
                if (ta > tb) std::swap(ta, tb);
                t0 = std::max(t0, ta);
                t1 = std::min(t1, tb);
                if (t0 >= t1) return false;
            }
            return true;
        }
    };

    // The solid holding the player up, as a ground box grown by the player's reach, and the shortest
    // way round it by its corners (a search over the four of them).
    bool PlanRound(engine::Vec3 at) {
        using namespace engine;
        const Bounds* held = nullptr;
        Bounds found;
        for (Collider* c : PhysicsWorld::Current().OverlapCapsule(at + Vec3{0, 0.5f, 0}, at + Vec3{0, 1.5f, 0}, 0.6f,
                                                                  PhysicsWorld::kAllLayers, QueryTriggers::Ignore)) {
            bool body = false;
            for (const SceneObject* p = &c->Owner(); p && !body; p = p->Parent()) body = p->TryGetComponent<Rigidbody>();
            const Bounds b = c->WorldBounds();
            if (body || b.Max().y < 0.05f) continue;  // the floor
            found = b;
            held = &found;
            break;
        }
        if (!held) return false;
        const float grow = 0.45f, corner = 0.7f;  // the held player stands 0.5 off the face
        const Box box{held->Min().x - grow, held->Max().x + grow, held->Min().z - grow, held->Max().z + grow};
        std::vector<Point> nodes{{at.x, at.z},
                                 {held->Min().x - corner, held->Min().z - corner},
                                 {held->Max().x + corner, held->Min().z - corner},
                                 {held->Max().x + corner, held->Max().z + corner},
                                 {held->Min().x - corner, held->Max().z + corner},
                                 {x_, z_}};
        const size_t n = nodes.size();
        std::vector<float> dist(n, 1e30f);
        std::vector<int> from(n, -1);
        std::vector<bool> done(n, false);
        dist[0] = 0;
        for (size_t round = 0; round < n; ++round) {
            size_t u = n;
            for (size_t i = 0; i < n; ++i)
                if (!done[i] && (u == n || dist[i] < dist[u])) u = i;
            if (u == n || dist[u] >= 1e30f) break;
            done[u] = true;
            for (size_t v = 0; v < n; ++v) {
                if (done[v] || box.Crosses(nodes[u], nodes[v])) continue;
                const float w = std::hypot(nodes[v].x - nodes[u].x, nodes[v].z - nodes[u].z);
                if (dist[u] + w < dist[v]) dist[v] = dist[u] + w, from[v] = static_cast<int>(u);
            }
        }
        if (from[n - 1] < 0) return false;
        round_.clear();
        for (int v = from[n - 1]; v > 0; v = from[v]) round_.insert(round_.begin(), nodes[v]);
        return !round_.empty();
    }

    float x_, z_;
    std::vector<Point> round_;  // corners of a solid in the way, walked to first
    engine::Vec3 last_{};
    bool started_ = false;
    int held_ = 0, aside_ = 0;
    float side_ = 1;
};

}  // namespace steering
