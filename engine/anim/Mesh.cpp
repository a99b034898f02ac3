/*
 * Builds the primitive meshes from code and gives every Mesh object its own id. Flat shapes are
 * put together with AddFace, while the round ones push vertices with smooth normals and index them
 * by hand. Primitive builds the whole set once and hands out shared const meshes. Copying makes a
 * new id, whereas assigning keeps the id and raises the revision.
 */
#include "engine/anim/Mesh.h"

#include <atomic>
#include <map>
#include <tuple>

namespace engine {

namespace {

// Atomic, so meshes made on several threads get different ids. Counting starts at 1, so 0 is not
// handed out.
uint64_t NextMeshId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Faces are wound so their normals (from the cross product) point outward.
Mesh BoxMesh() {
    Mesh m;
    const float h = 0.5f;
    // Each side brings its own four corners, 24 vertices in all, because a shared corner could
    // hold only one normal.
    auto quad = [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { m.AddFace({a, b, c, d}, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}); };
    quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // -Z
    quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // +Z
    quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // -X
    quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // +X
    quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // +Y
    quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // -Y
    return m;
}

Mesh QuadMesh() {
    Mesh m;
    const float h = 0.5f;
    // Faces -Z: the side a camera looking along +Z sees, upright with +X to its right.
    m.AddFace({{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}});
    return m;
}

constexpr int kSegments = 24;

// Point i of a circle around the Y axis, 15 degrees per step. Passing kSegments lands back on
// point 0, up to rounding.
Vec3 Ring(int i, float radius, float y) {
    float a = 2 * kPi * static_cast<float>(i) / kSegments;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// Keeps positions, normals and texture coordinates the same length; a vertex added any other way
// must fill all three.
void Push(Mesh& m, Vec3 p, Vec3 n, Vec2 t) {
    m.vertices.push_back(p);
    m.normals.push_back(n);
    m.uv.push_back(t);
}

// Sides from radius r0 at y -0.5 to r1 at +0.5, smooth normals, and the caps that have a radius.
Mesh LatheMesh(float r0, float r1) {
    Mesh m;
    // The side has height 1, so the normal leans up by the difference of the radii: 0 for a
    // cylinder, 0.5 against 1 outward for the cone.
    float slope = r0 - r1;  // outward lean of the side's normal
    for (int i = 0; i < kSegments; ++i) {
        auto base = static_cast<uint32_t>(m.vertices.size());
        // Neighbouring segments repeat their shared edge, so u can run to 1 at the seam instead of
        // jumping back to 0.
        for (int k : {i, i + 1}) {
            Vec3 dir = Ring(k, 1, 0);
            Vec3 n = Vec3{dir.x, slope, dir.z}.Normalized();
            float u = static_cast<float>(k) / kSegments;
            Push(m, Ring(k, r0, -0.5f), n, {u, 1});
            Push(m, Ring(k, r1, 0.5f), n, {u, 0});
        }
        // The four vertices are bottom and top at i, then bottom and top at i + 1.
        m.triangles.insert(m.triangles.end(), {base, base + 1, base + 3, base, base + 3, base + 2});
    }
    for (auto [r, y, up] : {std::tuple{r0, -0.5f, -1.0f}, std::tuple{r1, 0.5f, 1.0f}}) {
        // Skips the cone's tip, where the division by 2 * r below would also fail.
        if (r <= 0) continue;
        auto centre = static_cast<uint32_t>(m.vertices.size());
        Push(m, {0, y, 0}, {0, up, 0}, {0.5f, 0.5f});
        for (int k = 0; k <= kSegments; ++k) {
            Vec3 p = Ring(k, r, y);
            Push(m, p, {0, up, 0}, {0.5f + p.x / (2 * r), 0.5f + p.z / (2 * r)});
        }
        for (uint32_t k = 0; k < kSegments; ++k) m.triangles.insert(m.triangles.end(), {centre, centre + 1 + k, centre + 2 + k});
    }
    return m;
}

Mesh SphereMesh() {
    Mesh m;
    const int stacks = 12;
    // Rows run from the bottom pole to the top, 13 of them with 25 vertices each; the last column
    // repeats the first position with u at 1.
    for (int s = 0; s <= stacks; ++s) {
        float phi = kPi * static_cast<float>(s) / stacks;
        for (int k = 0; k <= kSegments; ++k) {
            float theta = 2 * kPi * static_cast<float>(k) / kSegments;
            Vec3 n{std::sin(phi) * std::cos(theta), -std::cos(phi), std::sin(phi) * std::sin(theta)};
            Push(m, n * 0.5f, n, {static_cast<float>(k) / kSegments, 1 - static_cast<float>(s) / stacks});
        }
    }
    for (uint32_t s = 0; s < stacks; ++s)
        for (uint32_t k = 0; k < kSegments; ++k) {
            // With 25 vertices per row, s = 1 and k = 2 give a = 27 and b = 52, the vertex right
            // above it.
            uint32_t a = s * (kSegments + 1) + k, b = a + kSegments + 1;
            m.triangles.insert(m.triangles.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    return m;
}

// A ramp rising along +Z: full bottom, upright back face at +Z, sloped top.
Mesh WedgeMesh() {
    Mesh m;
    const float h = 0.5f;
    Vec3 bfl{-h, -h, -h}, bfr{h, -h, -h}, bbl{-h, -h, h}, bbr{h, -h, h}, tbl{-h, h, h}, tbr{h, h, h};
    m.AddFace({bbl, bfl, bfr, bbr}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}});  // bottom
    m.AddFace({bbr, tbr, tbl, bbl}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}});  // back
    m.AddFace({bfl, tbl, tbr, bfr}, {{0, 1}, {0, 0}, {1, 0}, {1, 1}});  // slope
    m.AddFace({bfl, bbl, tbl}, {{0, 1}, {1, 1}, {1, 0}});              // left
    m.AddFace({bfr, tbr, bbr}, {{0, 1}, {1, 0}, {1, 1}});              // right
    return m;
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

// The copy starts at revision 0, whatever the source's revision is.
Mesh::Mesh(const Mesh& other)
    : vertices(other.vertices), normals(other.normals), uv(other.uv), tangents(other.tangents),
      triangles(other.triangles), id_(NextMeshId()) {}

Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    vertices = other.vertices;
    normals = other.normals;
    uv = other.uv;
    tangents = other.tangents;
    triangles = other.triangles;
    // The id stays the same on assignment, so the raised revision is what tells a renderer that
    // the contents changed.
    MarkChanged();
    return *this;
}

// Needs at least three corners, as the normal comes from the first three. Missing texture
// coordinates are filled with a default Vec2.
void Mesh::AddFace(std::initializer_list<Vec3> corners, std::initializer_list<Vec2> uvs) {
    std::vector<Vec3> p(corners);
    std::vector<Vec2> t(uvs);
    Vec3 n = Vec3::Cross(p[1] - p[0], p[2] - p[0]).Normalized();
    auto base = static_cast<uint32_t>(vertices.size());
    for (size_t i = 0; i < p.size(); ++i) Push(*this, p[i], n, i < t.size() ? t[i] : Vec2{});
    // A fan around the first corner: four corners give the triangles 0, 1, 2 and 0, 2, 3.
    for (uint32_t i = 1; i + 1 < p.size(); ++i) triangles.insert(triangles.end(), {base, base + i, base + i + 1});
}

std::shared_ptr<const Mesh> Mesh::Primitive(VisualMesh kind) {
    // Built on the first call, which is thread-safe for a function-local static, and then kept, so
    // each kind keeps one id for a renderer to key on.
    static const std::map<VisualMesh, std::shared_ptr<const Mesh>> meshes{
        {VisualMesh::Box, std::make_shared<const Mesh>(BoxMesh())},
        {VisualMesh::Quad, std::make_shared<const Mesh>(QuadMesh())},
        {VisualMesh::Cylinder, std::make_shared<const Mesh>(LatheMesh(0.5f, 0.5f))},
        {VisualMesh::Cone, std::make_shared<const Mesh>(LatheMesh(0.5f, 0))},
        {VisualMesh::Sphere, std::make_shared<const Mesh>(SphereMesh())},
        {VisualMesh::Wedge, std::make_shared<const Mesh>(WedgeMesh())},
    };
    auto it = meshes.find(kind);
    // A kind without an entry gives null, which callers have to check for.
    return it == meshes.end() ? nullptr : it->second;
}

}  // namespace engine
