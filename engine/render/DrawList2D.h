#pragma once
// Screen-space triangles for the UI pass, built on the CPU without any GL. Coordinates are pixels
// with (0, 0) at the window's top left; texture coordinates address the command's texture. The GL
// backend draws the commands in order with alpha blending and a scissor rectangle when one is set.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine::render {

struct Vertex2D {
    float x = 0, y = 0;   // pixels, top left origin
    float u = 0, v = 0;
    uint32_t rgba = 0xffffffff;  // straight alpha, R in the low byte (PackColor)
};

// Which texture a command samples: plain white, the font atlas, or an image loaded by resource path.
enum class TextureKind : uint8_t { White, FontAtlas, Image };

struct DrawCommand2D {
    TextureKind texture = TextureKind::White;
    std::string imagePath;        // TextureKind::Image: a resource path ("Icons/Icon_Money")
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool scissor = false;
    float clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // pixels, top left origin
};

struct DrawList2D {
    std::vector<Vertex2D> vertices;
    std::vector<uint32_t> indices;
    std::vector<DrawCommand2D> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    // Appends a quad (corners in clockwise order from the top left) to the last command, starting a
    // new one when the texture differs.
    void AddQuad(TextureKind texture, const std::string& imagePath, const Vertex2D corners[4]);
};

inline uint32_t PackColor(const Color& c) {
    auto b = [](float f) { return static_cast<uint32_t>((f < 0 ? 0 : f > 1 ? 1 : f) * 255.0f + 0.5f); };
    return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
}

inline void DrawList2D::AddQuad(TextureKind texture, const std::string& imagePath, const Vertex2D corners[4]) {
    if (commands.empty() || commands.back().texture != texture || commands.back().imagePath != imagePath ||
        commands.back().scissor) {
        DrawCommand2D cmd;
        cmd.texture = texture;
        cmd.imagePath = imagePath;
        cmd.firstIndex = static_cast<uint32_t>(indices.size());
        commands.push_back(std::move(cmd));
    }
    auto base = static_cast<uint32_t>(vertices.size());
    for (int i = 0; i < 4; ++i) vertices.push_back(corners[i]);
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + i);
    commands.back().indexCount += 6;
}

}  // namespace engine::render
