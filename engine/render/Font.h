#pragma once
// A TrueType font (a .ttf, or the first face of a .ttc) whose glyphs are baked on demand into one
// 8-bit alpha atlas, and the layout of UTF-8 strings into textured quads. Glyphs are baked per
// whole pixel size; the atlas grows when full and, past its largest size, starts over (every
// earlier glyph is baked again on its next use). A missing or unreadable font file is logged once;
// then nothing is measured or laid out.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine::render {

// One glyph placed by Layout: pixels with y growing downwards, texture coordinates into the atlas.
struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    explicit Font(std::string path = kDefaultPath);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool Loaded() const;
    const std::string& Path() const { return path_; }

    // Row-major, AtlasWidth() × AtlasHeight() bytes of coverage.
    const uint8_t* AtlasPixels() const;
    int AtlasWidth() const;
    int AtlasHeight() const;
    // Changes whenever the atlas pixels change (a glyph baked, the atlas grown or started over).
    uint64_t AtlasRevision() const;
    // Changes when quads laid out earlier stop matching the atlas (it grew or started over); a
    // caller that laid out several strings lays them out again.
    uint64_t AtlasLayoutRevision() const;

    // Pixels from one baseline to the next at `pixelSize`.
    float LineHeight(float pixelSize) const;
    // The advance width of the widest line and the height of all lines, in pixels.
    Vec2 Measure(std::string_view utf8, float pixelSize);
    // Places the string's glyphs in a box of `boxWidth` × `boxHeight` pixels (origin at its top left,
    // y down) by `alignment`; lines break at '\n' only. Text wider than the box overflows it evenly
    // around the alignment point.
    std::vector<GlyphQuad> Layout(std::string_view utf8, float pixelSize, float boxWidth, float boxHeight,
                                  TextAlignment alignment) {
        return LayoutPass(utf8, pixelSize, boxWidth, boxHeight, alignment, true);
    }

    // Decodes UTF-8; a malformed sequence yields U+FFFD and resynchronises at the next byte.
    static std::vector<char32_t> DecodeUtf8(std::string_view utf8);

private:
    std::vector<GlyphQuad> LayoutPass(std::string_view utf8, float pixelSize, float boxWidth, float boxHeight,
                                  TextAlignment alignment, bool retry);

    struct Impl;
    std::string path_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine::render
