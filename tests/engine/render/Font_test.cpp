/*
 * Checks how Font turns UTF-8 text into positioned quads and bakes the glyphs they show into a
 * shared atlas. The FontTest cases use one Font for the whole suite, so the atlas and its revision
 * carry over from test to test, and checks compare against values read within the same test. They
 * are skipped when the default font is not installed. The last two tests need no installed font:
 * one loads a missing file, the other decodes bytes directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Sinks.h"
#include "engine/render/Font.h"

using namespace engine;
using namespace engine::render;

namespace {

// The coverage the atlas holds under a quad's texture coordinates.
long Coverage(const Font& font, const GlyphQuad& q) {
    // Texture coordinates are fractions of the atlas size. Adding 0.5 before the cast rounds to
    // the nearest pixel, so a product of 11.9999 gives 12 and not 11.
    int x0 = static_cast<int>(q.u0 * static_cast<float>(font.AtlasWidth()) + 0.5f);
    int x1 = static_cast<int>(q.u1 * static_cast<float>(font.AtlasWidth()) + 0.5f);
    int y0 = static_cast<int>(q.v0 * static_cast<float>(font.AtlasHeight()) + 0.5f);
    int y1 = static_cast<int>(q.v1 * static_cast<float>(font.AtlasHeight()) + 0.5f);
    // Right and bottom edges are exclusive. The sum is meaningful only while the atlas still holds
    // the glyph, so the tests call this right after the Layout that made the quad.
    long sum = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) sum += font.AtlasPixels()[y * font.AtlasWidth() + x];
    return sum;
}

struct Bounds {
    // Starts inside out so that the first quad sets all four sides; with no quads it stays that
    // way.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};

Bounds BoundsOf(const std::vector<GlyphQuad>& quads) {
    Bounds b;
    for (const GlyphQuad& q : quads) {
        b.minX = std::min(b.minX, q.x0);
        b.minY = std::min(b.minY, q.y0);
        b.maxX = std::max(b.maxX, q.x1);
        b.maxY = std::max(b.maxY, q.y1);
    }
    return b;
}

class FontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { font = std::make_unique<Font>(); }
    static void TearDownTestSuite() { font.reset(); }
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!font->Loaded()) GTEST_SKIP() << "the default font is not installed";
    }
    static std::unique_ptr<Font> font;
};
std::unique_ptr<Font> FontTest::font;

}  // namespace

TEST_F(FontTest, LatinAndChineseGlyphsAreBakedWhereTheirQuadsPoint) {
    auto quads = font->Layout("Hi 你好", 32, 400, 60, TextAlignment::MiddleLeft);
    ASSERT_EQ(quads.size(), 4u) << "the space takes room but draws nothing";
    for (const GlyphQuad& q : quads) {
        EXPECT_GT(q.x1, q.x0);
        EXPECT_GT(q.y1, q.y0);
        EXPECT_GT(Coverage(*font, q), 0);
    }
    // The space has no quad, so index 1 is "i" and index 2 is "你".
    EXPECT_GT(quads[2].x1 - quads[2].x0, quads[1].x1 - quads[1].x0) << "你 is wider than i";
    for (size_t i = 1; i < quads.size(); ++i) EXPECT_GE(quads[i].x0, quads[i - 1].x0) << "glyphs run left to right";
}

TEST_F(FontTest, RevisionMovesOnlyWhenSomethingNewIsBaked) {
    font->Layout("Qz", 21, 100, 40, TextAlignment::UpperLeft);
    // Read after the first layout, because an earlier test may or may not have baked these glyphs
    // already.
    uint64_t baked = font->AtlasRevision();
    font->Layout("zQ zz", 21, 100, 40, TextAlignment::LowerRight);
    font->Measure("QzQ", 21);
    EXPECT_EQ(font->AtlasRevision(), baked) << "the same glyphs at the same size are reused";
    font->Layout("Qz", 22, 100, 40, TextAlignment::UpperLeft);
    EXPECT_GT(font->AtlasRevision(), baked) << "another size is another glyph";
    uint64_t resized = font->AtlasRevision();
    font->Layout("饭", 22, 100, 40, TextAlignment::UpperLeft);
    EXPECT_GT(font->AtlasRevision(), resized);
}

TEST_F(FontTest, AlignmentPlacesTheTextInItsBox) {
    const float w = 300, h = 120, size = 30;
    float line = font->LineHeight(size);
    Bounds upperLeft = BoundsOf(font->Layout("HH", size, w, h, TextAlignment::UpperLeft));
    struct Case {
        TextAlignment alignment;
        int column;  // 0 left, 1 centre, 2 right
        int row;     // 0 upper, 1 middle, 2 lower
    };
    const Case cases[] = {
        {TextAlignment::UpperLeft, 0, 0},   {TextAlignment::UpperCenter, 1, 0}, {TextAlignment::UpperRight, 2, 0},
        {TextAlignment::MiddleLeft, 0, 1},  {TextAlignment::MiddleCenter, 1, 1}, {TextAlignment::MiddleRight, 2, 1},
        {TextAlignment::LowerLeft, 0, 2},   {TextAlignment::LowerCenter, 1, 2}, {TextAlignment::LowerRight, 2, 2},
    };
    float textWidth = upperLeft.maxX - upperLeft.minX;
    float advance = font->Measure("HH", size).x;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        Bounds b = BoundsOf(font->Layout("HH", size, w, h, c.alignment));
        // The free width is measured with the advance, not the drawn width. The gap before the
        // first H is the same in all alignments, so it cancels out in the differences below.
        float slack = w - advance;
        EXPECT_NEAR(b.minX - upperLeft.minX, slack * 0.5f * static_cast<float>(c.column), 1.0f);
        // Upper, middle and lower move the text by none, half or all of the free height: with a
        // line of 36 in a box of 120, that is 0, 42 or 84.
        float drop = (h - line) * 0.5f * static_cast<float>(c.row);
        EXPECT_NEAR(b.minY - upperLeft.minY, drop, 1.5f);
        EXPECT_FLOAT_EQ(b.maxX - b.minX, textWidth) << "alignment moves the text, never stretches it";
    }
    EXPECT_LT(upperLeft.minX, 5.0f);
    EXPECT_GT(upperLeft.minY, 0.0f);
    EXPECT_LT(upperLeft.maxY, line);
}

TEST_F(FontTest, LinesBreakAtNewlinesOnly) {
    Vec2 one = font->Measure("Cash 10", 20);
    Vec2 two = font->Measure("Cash\n10", 20);
    EXPECT_FLOAT_EQ(two.y, 2 * one.y);
    // The width is that of the widest line, here "Cash", not the sum of both.
    EXPECT_LT(two.x, one.x);
    Bounds b = BoundsOf(font->Layout("A\nA", 20, 100, 100, TextAlignment::UpperLeft));
    // From the top of the first A to the foot of the second is one line step plus the height of a
    // letter.
    EXPECT_GT(b.maxY - b.minY, font->LineHeight(20));
}

TEST_F(FontTest, QuadsStayValidWhileTheAtlasGrowsAndStartsOver) {
    // Large glyphs of many distinct characters overflow the largest atlas more than once.
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 120; ++c) {
        // Builds the three-byte UTF-8 form by hand: U+4E00 becomes E4 B8 80. The array has no
        // terminating zero, hence the length in append.
        char b[3] = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (c & 0x3F))};
        many.append(b, 3);
    }
    auto early = font->Layout("W", 150, 200, 200, TextAlignment::MiddleCenter);
    int firstHeight = font->AtlasHeight();
    // Each piece is 90 bytes, which is 30 whole characters, so the four calls cover all 120
    // without cutting one in half.
    for (int i = 0; i < 4; ++i) font->Layout(many.substr(static_cast<size_t>(i) * 90, 90), 150, 2000, 200, TextAlignment::UpperLeft);
    EXPECT_GE(font->AtlasHeight(), firstHeight);
    auto again = font->Layout("W" + many.substr(0, 30), 150, 2000, 200, TextAlignment::UpperLeft);
    // One W plus 30 bytes, which is ten characters, makes eleven quads.
    ASSERT_EQ(again.size(), 11u);
    for (const GlyphQuad& q : again) {
        EXPECT_GT(Coverage(*font, q), 0);
        EXPECT_LE(q.v1, 1.0f);
    }
    // Only the count is checked: the place these older quads point to may hold other glyphs by
    // now.
    ASSERT_EQ(early.size(), 1u);
}

TEST(FontFile, AMissingFileIsReportedOnceAndDrawsNothing) {
    auto sink = std::make_shared<MemorySink>();
    // Added before the Font is built, so an error logged while loading is caught too.
    Log::AddSink(sink);
    Font font("/nonexistent/font.ttf");
    EXPECT_FALSE(font.Loaded());
    EXPECT_TRUE(font.Layout("abc", 20, 100, 20, TextAlignment::MiddleCenter).empty());
    EXPECT_TRUE(font.Layout("abc", 20, 100, 20, TextAlignment::MiddleCenter).empty());
    EXPECT_EQ(font.Measure("abc", 20).x, 0);
    // Removed before the first ASSERT, which could leave the test early with the sink still
    // registered.
    Log::RemoveSink(sink);
    auto entries = sink->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].level, LogLevel::Error);
    EXPECT_NE(entries[0].text.find("/nonexistent/font.ttf"), std::string::npos);
}

TEST(FontUtf8, DecodesValidSequencesAndReplacesBrokenOnes) {
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    // Each byte that cannot be decoded gives one U+FFFD, and decoding resumes at the next byte: E4
    // BD before "a" gives two, then the "a". The literals are split because "a" and "b" are hex
    // digits and would otherwise join the escape before them.
    const Case cases[] = {
        {"a", U"a"},
        {"\xC3\xA9", U"é"},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", U"你好"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},                         // cut short at the end
        {"\xE4\xBD" "a", U"\uFFFD\uFFFDa"},          // cut short before an ASCII byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},               // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},     // a surrogate half
        {"\xFF" "b", U"\uFFFDb"},
    };
    for (const Case& c : cases) {
        auto decoded = Font::DecodeUtf8(c.bytes);
        EXPECT_EQ(std::u32string(decoded.begin(), decoded.end()), c.expected) << c.bytes;
    }
}
