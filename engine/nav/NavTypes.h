#pragma once
// Plain values shared by the navigation types. World space: Y up, metres; a yaw is in degrees about
// +Y, 0 facing +Z and growing clockwise seen from above (yaw 90 faces +X).
#include <cstdint>
#include <vector>

namespace engine::nav {

struct NavPoint {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// An axis-aligned box given by its centre and half sizes (metres, half sizes > 0).
struct NavBox {
    NavPoint center;
    NavPoint halfExtents{0.5f, 0.5f, 0.5f};
};

// A walkable floor: agents walk on the top face of the box.
struct NavFloor {
    NavBox box;
};

// A blocking box turned by `yawDegrees` about its centre's vertical axis. It blocks every floor whose
// walker (agent height tall) would overlap it; a box high above the floor lets walkers pass beneath.
struct NavObstacle {
    NavBox box;
    float yawDegrees = 0.0f;
};

// Ids are never reused, so an id kept after its floor or obstacle is gone stays invalid.
struct NavFloorId {
    std::uint32_t value = 0;
    friend bool operator==(NavFloorId, NavFloorId) = default;
};

struct NavObstacleId {
    std::uint32_t value = 0;
    friend bool operator==(NavObstacleId, NavObstacleId) = default;
};

enum class NavPathStatus {
    Complete,  // the corners end at the target (projected onto the mesh)
    Partial,   // the target is not reachable; the corners end at the closest reachable point
    Failed,    // start or target is off the mesh; at most the start is given
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Failed;
    // The first corner is the requested start exactly as given; empty when the start is off the mesh.
    std::vector<NavPoint> corners;
};

}  // namespace engine::nav
