#pragma once
// Fills a SceneDrawList from the live scene after the frame: every enabled Visual on an active
// object, seen from the main camera with the window's aspect. Reads the scene, never changes it.
#include "engine/render/SceneDrawList.h"

namespace engine::render {

class SceneDrawListBuilder {
public:
    // `out` is cleared first. Without a main camera nothing is drawn (hasCamera stays false).
    void Build(int screenWidth, int screenHeight, SceneDrawList& out);
};

}  // namespace engine::render
