#pragma once
// Every GL call of the window lives behind this class: shaders, the primitive meshes, textures, the
// scene pass (lit meshes, paint masks, shadow blobs), the UI pass and reading the frame back.
// Callers keep the window's GL 3.3 core context current.
#include <filesystem>
#include <memory>

#include "engine/render/DrawList2D.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SceneDrawList.h"

namespace engine::render {

class Font;

class GlBackend {
public:
    // `resourceRoot` is where images named by resource path live ("<root>/<path>.png").
    explicit GlBackend(std::filesystem::path resourceRoot);
    ~GlBackend();
    GlBackend(const GlBackend&) = delete;
    GlBackend& operator=(const GlBackend&) = delete;

    // Compiles the shaders and builds the meshes; throws std::runtime_error when the GL refuses.
    void Init();

    // Clears the `width` × `height` framebuffer and draws the scene; nothing but the clear without a camera.
    void DrawScene(const SceneDrawList& scene, int width, int height);
    // The UI's triangles over the scene, in order; `font` may be null (no text).
    void DrawUi(const DrawList2D& list, const Font* font, int width, int height);
    // The framebuffer being drawn (before the swap), top row first.
    Image ReadPixels(int width, int height) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
