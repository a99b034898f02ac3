/*
 * Turns UTF-8 text into textured quads by rasterising glyphs with stb_truetype into a
 * single-channel atlas the first time they are needed. Measure and LayoutPass decode the string
 * and ask Impl::Get for glyphs; Get looks in the cache and otherwise bakes the glyph where Place
 * finds room. Baking can move the atlas revisions, so a caller should upload the atlas after
 * laying out its texts, not before.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/log/Log.h"

// The packaged ImGui library links against stb's rectangle packer and TrueType rasteriser instead
// of carrying its own copies, so both are built here, once, with external linkage.
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine::render {

namespace {

constexpr int kAtlasWidth = 1024;
constexpr int kFirstAtlasHeight = 256;
constexpr int kLargestAtlasHeight = 2048;
// The empty column and row after a glyph keep linear filtering from picking up its neighbour.
constexpr int kPadding = 1;
constexpr int kLargestPixelSize = 256;

// Glyphs are cached per whole size, so nearby sizes share them: 17.6 bakes at 18, 0.2 at 1 and 400
// at 256.
int BakeSize(float pixelSize) { return std::clamp(static_cast<int>(std::lround(pixelSize)), 1, kLargestPixelSize); }

struct Glyph {
    int x = 0, y = 0, width = 0, height = 0;  // atlas pixels
    int xOffset = 0, yOffset = 0;             // from the pen on the baseline, y down
    float advance = 0;
};

}  // namespace

struct Font::Impl {
    // `info` points into these bytes, so they must stay in place and unchanged while the font is
    // used.
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    bool loaded = false;
    int ascent = 0, descent = 0, lineGap = 0;

    std::vector<uint8_t> pixels;
    int height = 0;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    uint64_t revision = 0;
    uint64_t layoutRevision = 0;
    std::unordered_map<uint64_t, Glyph> glyphs;

    // The size fills the high 32 bits and the code point the low ones, so 'A' at 18 and at 19
    // pixels are separate entries.
    static uint64_t Key(char32_t codepoint, int size) { return (static_cast<uint64_t>(size) << 32) | codepoint; }

    float Scale(int size) const { return stbtt_ScaleForPixelHeight(&info, static_cast<float>(size)); }

    // Empties the atlas and forgets its glyphs, which ends every reference Get returned. The
    // revisions count on rather than reset, so a holder of an older value notices the change.
    void StartOver() {
        height = kFirstAtlasHeight;
        pixels.assign(static_cast<size_t>(kAtlasWidth) * height, 0);
        shelfX = shelfY = shelfHeight = 0;
        glyphs.clear();
        ++revision;
        ++layoutRevision;
    }

    // Finds room for a w × h box on the shelves, growing the atlas or starting it over when full.
    bool Place(int w, int h, int& x, int& y) {
        // A box that would not fit even an empty atlas of the largest size is refused here; the
        // loop below would otherwise start over for ever.
        if (w + kPadding > kAtlasWidth || h + kPadding > kLargestAtlasHeight) return false;
        // The shelf is full: at shelfX 1010 a glyph 20 wide needs 1031 columns of 1024. The next
        // shelf begins below the tallest box of this one.
        if (shelfX + w + kPadding > kAtlasWidth) {
            shelfY += shelfHeight;
            shelfX = 0;
            shelfHeight = 0;
        }
        // Doubles the height until the box fits. At the largest height StartOver puts the shelf
        // back at the top, and the loop tests again with the small atlas.
        while (shelfY + h + kPadding > height) {
            if (height >= kLargestAtlasHeight) {
                StartOver();
                continue;
            }
            height *= 2;
            // The width is fixed, so added rows leave the baked pixels at their x and y. Their v
            // coordinates do change, being divided by the height, hence the new layout revision.
            pixels.resize(static_cast<size_t>(kAtlasWidth) * height, 0);
            ++revision;
            ++layoutRevision;
        }
        x = shelfX;
        y = shelfY;
        shelfX += w + kPadding;
        shelfHeight = std::max(shelfHeight, h + kPadding);
        return true;
    }

    // Returns the cached glyph or bakes it. The reference outlives later insertions into the map
    // but not a StartOver, which any later Get may cause.
    const Glyph& Get(char32_t codepoint, int size) {
        uint64_t key = Key(codepoint, size);
        if (auto it = glyphs.find(key); it != glyphs.end()) return it->second;
        Glyph g;
        float scale = Scale(size);
        int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        g.advance = static_cast<float>(advance) * scale;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        // A blank glyph such as the space keeps an empty box and still has its advance.
        if (!stbtt_IsGlyphEmpty(&info, index)) stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);
        g.width = x1 - x0;
        g.height = y1 - y0;
        g.xOffset = x0;
        g.yOffset = y0;
        if (g.width > 0 && g.height > 0 && Place(g.width, g.height, g.x, g.y)) {
            // Writes straight into the atlas, with the atlas width as the stride so that the
            // glyph's rows land one below the other.
            stbtt_MakeGlyphBitmap(&info, pixels.data() + static_cast<size_t>(g.y) * kAtlasWidth + g.x, g.width, g.height,
                                  kAtlasWidth, scale, scale, index);
            ++revision;
        } else {
            // Blank, or too large to place: a zero size makes LayoutPass emit no quad while the
            // pen still moves on.
            g.width = g.height = 0;
        }
        // Inserted after Place, which may have cleared the map; `g` is a local until then.
        return glyphs.emplace(key, g).first->second;
    }
};

Font::Font(std::string path) : path_(std::move(path)), impl_(std::make_unique<Impl>()) {
    // Comes before the file is read, so the atlas has pixels and a size even when loading fails.
    impl_->StartOver();
    std::ifstream in(path_, std::ios::binary);
    if (in) impl_->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (impl_->file.empty()) {
        Log::Error("Font: cannot read \"" + path_ + "\"; texts are not drawn");
        return;
    }
    int offset = stbtt_GetFontOffsetForIndex(impl_->file.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&impl_->info, impl_->file.data(), offset)) {
        Log::Error("Font: \"" + path_ + "\" is not a TrueType font; texts are not drawn");
        return;
    }
    stbtt_GetFontVMetrics(&impl_->info, &impl_->ascent, &impl_->descent, &impl_->lineGap);
    impl_->loaded = true;
}

Font::~Font() = default;

bool Font::Loaded() const { return impl_->loaded; }
const uint8_t* Font::AtlasPixels() const { return impl_->pixels.data(); }
int Font::AtlasWidth() const { return kAtlasWidth; }
int Font::AtlasHeight() const { return impl_->height; }
uint64_t Font::AtlasRevision() const { return impl_->revision; }
uint64_t Font::AtlasLayoutRevision() const { return impl_->layoutRevision; }

float Font::LineHeight(float pixelSize) const {
    if (!impl_->loaded) return 0;
    int size = BakeSize(pixelSize);
    // The descent is negative below the baseline, so subtracting it adds its depth. With no line
    // gap the result is the baked size itself.
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * impl_->Scale(size);
}

// Bakes the glyphs it measures, so it can change the atlas just as a layout does.
Vec2 Font::Measure(std::string_view utf8, float pixelSize) {
    if (!impl_->loaded) return {};
    int size = BakeSize(pixelSize);
    float widest = 0, line = 0;
    // An empty string therefore measures zero wide and one line high.
    int lines = 1;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        } else if (c != U'\r') {
            line += impl_->Get(c, size).advance;
        }
    }
    return {std::max(widest, line), static_cast<float>(lines) * LineHeight(pixelSize)};
}

std::vector<GlyphQuad> Font::LayoutPass(std::string_view utf8, float pixelSize, float boxWidth, float boxHeight,
                                    TextAlignment alignment, bool retry) {
    std::vector<GlyphQuad> quads;
    if (!impl_->loaded || utf8.empty()) return quads;
    int size = BakeSize(pixelSize);
    std::vector<char32_t> text = DecodeUtf8(utf8);

    std::vector<std::pair<size_t, size_t>> lines;  // [first, last) into text
    size_t start = 0;
    // Runs one past the end to close the last line: "ab\n" gives [0, 2) and the empty [3, 3).
    for (size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == U'\n') {
            lines.emplace_back(start, i);
            start = i + 1;
        }

    // Relies on TextAlignment being numbered row by row from the upper left: 5 gives column 2 and
    // row 1, right and middle.
    int column = static_cast<int>(alignment) % 3;  // left, centre, right
    int row = static_cast<int>(alignment) / 3;     // upper, middle, lower
    float lineHeight = LineHeight(pixelSize);
    float total = lineHeight * static_cast<float>(lines.size());
    float top = row == 0 ? 0 : row == 1 ? (boxHeight - total) * 0.5f : boxHeight - total;
    float scale = impl_->Scale(size);
    // Whole-pixel baselines and pens put the atlas texels exactly on screen pixels, which keeps
    // the glyphs sharp.
    float baseline = std::round(top + static_cast<float>(impl_->ascent) * scale);
    float invW = 1.0f / static_cast<float>(kAtlasWidth), invH = 1.0f / static_cast<float>(impl_->height);
    // Taken together with `invH`, before any glyph of this pass is baked, so the check at the end
    // notices when the height or the glyph places went stale.
    uint64_t layoutRevision = impl_->layoutRevision;

    for (auto [first, last] : lines) {
        float width = 0;
        for (size_t i = first; i < last; ++i)
            if (text[i] != U'\r') width += impl_->Get(text[i], size).advance;
        // In a box 100 wide, a line of 60 starts at 20 when centred and at 40 when right-aligned.
        float pen = column == 0 ? 0 : column == 1 ? (boxWidth - width) * 0.5f : boxWidth - width;
        pen = std::round(pen);
        for (size_t i = first; i < last; ++i) {
            if (text[i] == U'\r') continue;
            const Glyph& g = impl_->Get(text[i], size);
            if (g.width > 0) {
                GlyphQuad q;
                // The position is rounded but the pen keeps its fraction, so errors do not add up:
                // advances of 7.4 put glyphs at 0, 7, 15 and 22.
                q.x0 = std::round(pen) + static_cast<float>(g.xOffset);
                q.y0 = baseline + static_cast<float>(g.yOffset);
                q.x1 = q.x0 + static_cast<float>(g.width);
                q.y1 = q.y0 + static_cast<float>(g.height);
                q.u0 = static_cast<float>(g.x) * invW;
                q.v0 = static_cast<float>(g.y) * invH;
                q.u1 = static_cast<float>(g.x + g.width) * invW;
                q.v1 = static_cast<float>(g.y + g.height) * invH;
                quads.push_back(q);
            }
            pen += g.advance;
        }
        baseline += std::round(lineHeight);
    }
    // Baking grew or restarted the atlas half way: the texture coordinates above are stale. Once
    // more finds every glyph baked, unless the string alone overflows the largest atlas.
    if (layoutRevision != impl_->layoutRevision && retry) return LayoutPass(utf8, pixelSize, boxWidth, boxHeight, alignment, false);
    return quads;
}

std::vector<char32_t> Font::DecodeUtf8(std::string_view s) {
    std::vector<char32_t> out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte gives the number of continuation bytes: 0xE4 announces two. A stray
        // continuation byte such as 0x80 gives -1 and is malformed.
        int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The whole sequence must lie within the string. E4 BD A0 then collects 4, 0x3D and 0x20
        // into U+4F60.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            auto cont = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cont & 0xC0) != 0x80) ok = false;
            else c = (c << 6) | (cont & 0x3F);
        }
        // The smallest code point for each length turns away overlong forms: C0 AF would decode to
        // 0x2F, below 0x80. `ok` is tested first, so an `extra` of -1 never indexes the table.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (c < kSmallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (ok) {
            out.push_back(c);
            i += static_cast<size_t>(extra) + 1;
        } else {
            out.push_back(U'\uFFFD');
            // Steps over one byte only, so a valid character after a broken lead survives: E4 41
            // gives U+FFFD and then 'A'.
            ++i;
        }
    }
    return out;
}

}  // namespace engine::render
