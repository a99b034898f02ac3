#pragma once
// Small level shapes shared by the navigation tests: thin floors whose top is at a given height and
// standing obstacles.
#include "engine/nav/NavTypes.h"

namespace engine::nav::test {

inline NavFloor FloorRect(float minX, float minZ, float maxX, float maxZ, float top = 0.0f) {
    return {{{(minX + maxX) * 0.5f, top - 0.05f, (minZ + maxZ) * 0.5f}, {(maxX - minX) * 0.5f, 0.05f, (maxZ - minZ) * 0.5f}}};
}

inline NavObstacle Wall(float x, float z, float halfX, float halfZ, float yawDegrees = 0.0f, float bottom = 0.0f,
                        float height = 1.0f) {
    return {{{x, bottom + height * 0.5f, z}, {halfX, height * 0.5f, halfZ}}, yawDegrees};
}

}  // namespace engine::nav::test
