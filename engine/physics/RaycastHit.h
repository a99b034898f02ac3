#pragma once
#include "engine/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
    // Boxes: 0..1 over the face hit (top and bottom: x then z; sides: the two other axes). Spheres:
    // longitude and latitude. Capsules: zero.
    Vec2 textureCoord;
};

enum class QueryTriggers { Collide, Ignore };

}  // namespace engine
