// The GL side of the window: every GL call is in this file.
//
// [SECTION] shaders
// [SECTION] meshes
// [SECTION] textures
// [SECTION] scene pass
// [SECTION] UI pass
#include "engine/render/GlBackend.h"

#include <epoxy/gl.h>

#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Mesh.h"
#include "engine/log/Log.h"
#include "engine/render/Font.h"

namespace engine::render {

namespace {

// [SECTION] shaders

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat4 uMaskFromMesh;
out vec3 vNormal;
out vec2 vUv;
out vec2 vMaskUv;
out float vUp;
void main() {
    vNormal = mat3(transpose(inverse(uModel))) * aNormal;
    vUv = aUv;
    vMaskUv = (uMaskFromMesh * vec4(aPos, 1.0)).xy;
    vUp = aNormal.y;
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec2 vMaskUv;
in float vUp;
uniform vec4 uColor;
uniform vec4 uErased;
uniform vec3 uLightDir;
uniform float uAmbient;
uniform int uMaskMode;   // 0 none, 1 faces pointing up, 2 every face
uniform int uTwoSided;
uniform sampler2D uImage;
uniform sampler2D uMask;
out vec4 fragColor;
void main() {
    vec4 c = uColor * texture(uImage, vUv);
    bool inside = all(greaterThanEqual(vMaskUv, vec2(0.0))) && all(lessThanEqual(vMaskUv, vec2(1.0)));
    if (inside && (uMaskMode == 2 || (uMaskMode == 1 && vUp > 0.5)))
        c = mix(uErased, c, texture(uMask, vMaskUv).r);
    if (c.a < 0.01) discard;
    float d = dot(normalize(vNormal), -uLightDir);
    if (uTwoSided == 1) d = abs(d);
    float light = uAmbient + (1.0 - uAmbient) * max(d, 0.0);
    fragColor = vec4(c.rgb * light, c.a);
}
)";

// Lays the quad mesh flat, its y becoming world z. A corner at 0.5 gets a vLocal of 1 and lies
// uRadius from the centre along both axes.
const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
uniform vec3 uCenter;
uniform float uRadius;
out vec2 vLocal;
void main() {
    vLocal = aPos.xy * 2.0;
    gl_Position = uViewProj * vec4(uCenter + vec3(aPos.x, 0.0, aPos.y) * 2.0 * uRadius, 1.0);
}
)";

// Full darkness up to a quarter of the radius, then a smooth fade to nothing at the radius. The
// quad's corners lie beyond that and are discarded, which leaves a round blob.
const char* kShadowFragment = R"(#version 330 core
in vec2 vLocal;
out vec4 fragColor;
void main() {
    float a = 0.38 * (1.0 - smoothstep(0.25, 1.0, length(vLocal)));
    if (a <= 0.0) discard;
    fragColor = vec4(0.0, 0.0, 0.0, a);
}
)";

// Converts pixels from the top left to clip space, flipping y: in a window 400 wide x = 100
// becomes -0.5, and y = 0 becomes 1, the top edge.
const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0, 1.0 - aPos.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// The font atlas has one channel, read as red: it scales the vertex alpha and leaves the colour
// alone. Other textures are multiplied by the vertex colour.
const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uAlphaOnly;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTexture, vUv);
    fragColor = uAlphaOnly == 1 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
}
)";

// Needs a current GL context. A failure deletes the shader and throws with the driver's log, cut
// to the buffer's size.
GLuint Compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        glDeleteShader(s);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return s;
}

GLuint Link(const char* vertex, const char* fragment) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // The shaders are still attached, so GL only marks them here and frees them together with the
    // program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        glDeleteProgram(p);
        throw std::runtime_error(std::string("shader program does not link: ") + log);
    }
    return p;
}

// [SECTION] meshes

struct MeshVertex {
    // Upload takes its attribute offsets from this struct, and the locations 0, 1 and 2 match the
    // inputs of the mesh vertex shader.
    Vec3 position;
    Vec3 normal;
    float u = 0, v = 0;
};

// A mesh's GL objects. A `vao` of 0 means nothing is uploaded, `revision` is that of the uploaded
// data, and `used` marks an object mesh as drawn in the current frame. Copies share the GL names,
// so they are freed explicitly through Delete.
struct GpuMesh {
    GLuint vao = 0, vbo = 0, ebo = 0;
    GLsizei count = 0;
    uint64_t revision = 0;
    bool used = false;
};

void Delete(GpuMesh& g) {
    glDeleteVertexArrays(1, &g.vao);
    glDeleteBuffers(1, &g.vbo);
    glDeleteBuffers(1, &g.ebo);
    // Back to zeros, so that MeshFor sees an empty entry and uploads again.
    g = {};
}

// Interleaves the mesh's per-vertex arrays; a vertex without a normal or uv gets zeros.
GpuMesh Upload(const Mesh& mesh) {
    std::vector<MeshVertex> vertices(mesh.vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i].position = mesh.vertices[i];
        if (i < mesh.normals.size()) vertices[i].normal = mesh.normals[i];
        if (i < mesh.uv.size()) {
            vertices[i].u = mesh.uv[i].x;
            vertices[i].v = mesh.uv[i].y;
        }
    }
    GpuMesh g;
    // Counts indices, not triangles, as glDrawElements expects.
    g.count = static_cast<GLsizei>(mesh.triangles.size());
    g.revision = mesh.Revision();
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    // The vertex array records the attribute pointers and the element buffer bound while it is
    // active, so drawing later needs no more than binding it.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)),
                 mesh.triangles.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    // Unbound so that a later element buffer binding does not end up in this mesh's vertex array.
    glBindVertexArray(0);
    return g;
}

// [SECTION] textures

GLuint MakeTexture(GLint internalFormat, GLenum format, int w, int h, const void* pixels, GLint filter) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are tightly packed. With GL's default alignment of 4, a one-byte mask 5 wide would be
    // read as if its rows took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
    // There are no mipmaps, so the default minifying filter would leave the texture incomplete;
    // `filter` has to be one without mipmaps. Clamping keeps the opposite edge from bleeding in.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Sets the uniform on the program in use, so `program` must be the current one. GL ignores a name
// that the program lacks.
void Uniform(GLuint program, const char* name, const Mat4& m) {
    glUniformMatrix4fv(glGetUniformLocation(program, name), 1, GL_FALSE, m.m.data());
}
void Uniform(GLuint program, const char* name, const Color& c) {
    glUniform4f(glGetUniformLocation(program, name), c.r, c.g, c.b, c.a);
}

}  // namespace

// The GL objects and the caches around them, all belonging to one context. The white texture
// stands in for missing images, so several cache entries may hold the same name.
struct GlBackend::Impl {
    std::filesystem::path resourceRoot;
    bool ready = false;
    GLuint meshProgram = 0, shadowProgram = 0, uiProgram = 0;
    // The built-in shapes: uploaded by Init, kept until the destructor and not part of the
    // clean-up after each scene.
    std::map<VisualMesh, GpuMesh> meshes;
    // Meshes of mesh filters by mesh id; uploaded again when their revision changes.
    std::map<uint64_t, GpuMesh> objectMeshes;
    GLuint white = 0;
    // Images by resource path; a missing one maps to the white texture and is reported once.
    std::map<std::string, GLuint> images;
    struct Mask {
        GLuint texture = 0;
        uint64_t revision = 0;
        int width = 0, height = 0;
        bool used = false;
    };
    // Keyed by the draw's `key`. An entry that goes unused for one scene pass is dropped and
    // uploaded afresh when it returns.
    std::map<int, Mask> masks;
    // Scratch space for the conversion to bytes, kept between calls to save allocations.
    std::vector<uint8_t> maskBytes;
    GLuint fontTexture = 0;
    uint64_t fontRevision = 0;
    int fontWidth = 0, fontHeight = 0;
    GLuint uiVao = 0, uiVbo = 0, uiEbo = 0;

    // Loads an image on first use: "Icons/Icon_Money" is read from Icons/Icon_Money.png below the
    // resource root. Loading binds the new texture to the active unit, so callers bind the result
    // afterwards.
    GLuint Image(const std::string& path) {
        if (path.empty()) return white;
        auto it = images.find(path);
        if (it != images.end()) return it->second;
        GLuint t = white;
        std::filesystem::path file = resourceRoot / (path + ".png");
        if (auto image = ImageFile::Load(file))
            t = MakeTexture(GL_RGBA8, GL_RGBA, image->width, image->height, image->rgba.data(), GL_LINEAR);
        else
            Log::Warning("image '" + path + "' not found at " + file.string() + ": drawn white");
        // A failure is remembered too, which keeps a missing file from being looked up and
        // reported again in every frame.
        images[path] = t;
        return t;
    }

    GLuint MaskTexture(const PaintMaskDraw& draw) {
        Mask& m = masks[draw.key];
        m.used = true;
        // Unchanged since the last upload: neither converted nor sent again.
        if (m.texture && m.revision == draw.revision && m.width == draw.width && m.height == draw.height) return m.texture;
        maskBytes.resize(static_cast<size_t>(draw.width) * draw.height);
        for (size_t i = 0; i < maskBytes.size() && i < draw.values->size(); ++i) {
            float v = (*draw.values)[i];
            // Clamped to 0..1 and rounded to the nearest byte: 0.5 becomes 128.
            maskBytes[i] = static_cast<uint8_t>((v < 0 ? 0 : v > 1 ? 1 : v) * 255.0f + 0.5f);
        }
        if (m.texture && m.width == draw.width && m.height == draw.height) {
            // The same size reuses the texture's storage; a new size needs a new texture.
            glBindTexture(GL_TEXTURE_2D, m.texture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, draw.width, draw.height, GL_RED, GL_UNSIGNED_BYTE, maskBytes.data());
        } else {
            if (m.texture) glDeleteTextures(1, &m.texture);
            m.texture = MakeTexture(GL_R8, GL_RED, draw.width, draw.height, maskBytes.data(), GL_LINEAR);
        }
        m.revision = draw.revision;
        m.width = draw.width;
        m.height = draw.height;
        return m.texture;
    }

    GLuint FontTexture(const Font& font) {
        if (!font.AtlasPixels() || font.AtlasWidth() <= 0 || font.AtlasHeight() <= 0) return white;
        // Any newly baked glyph changes the revision and sends the whole atlas once more;
        // otherwise the texture is current.
        if (fontTexture && fontRevision == font.AtlasRevision()) return fontTexture;
        if (fontTexture && fontWidth == font.AtlasWidth() && fontHeight == font.AtlasHeight()) {
            glBindTexture(GL_TEXTURE_2D, fontTexture);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, fontWidth, fontHeight, GL_RED, GL_UNSIGNED_BYTE, font.AtlasPixels());
        } else {
            // The atlas grew or started over at another height, so the storage no longer fits.
            if (fontTexture) glDeleteTextures(1, &fontTexture);
            fontWidth = font.AtlasWidth();
            fontHeight = font.AtlasHeight();
            fontTexture = MakeTexture(GL_R8, GL_RED, fontWidth, fontHeight, font.AtlasPixels(), GL_LINEAR);
        }
        fontRevision = font.AtlasRevision();
        return fontTexture;
    }

    // Finds the GPU copy of a draw's mesh: an object's own mesh wins over the built-in shape. Null
    // when the shape was not uploaded. The pointer lasts until the entry is erased at the end of
    // DrawScene.
    const GpuMesh* MeshFor(const MeshDraw& d) {
        if (!d.objectMesh) {
            auto it = meshes.find(d.mesh);
            return it == meshes.end() ? nullptr : &it->second;
        }
        // A mesh seen for the first time gets an empty entry here, which the upload below fills.
        GpuMesh& g = objectMeshes[d.objectMesh->Id()];
        // A changed mesh is deleted first and then takes the same upload path as a new one.
        if (g.vao && g.revision != d.objectMesh->Revision()) Delete(g);
        if (!g.vao) g = Upload(*d.objectMesh);
        g.used = true;
        return &g;
    }

    // Expects the mesh program in use with the camera and light uniforms set, as DrawScene leaves
    // it. Unit 0 carries the image and unit 1 the mask.
    void DrawMesh(const SceneDrawList& scene, const MeshDraw& d) {
        const GpuMesh* gpu = MeshFor(d);
        if (!gpu) return;
        Uniform(meshProgram, "uModel", d.model);
        Uniform(meshProgram, "uColor", d.color);
        glUniform1i(glGetUniformLocation(meshProgram, "uTwoSided"), d.mesh == VisualMesh::Quad ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, Image(d.texture));
        glActiveTexture(GL_TEXTURE1);
        // A negative index means no mask; one past the list, or a mask without values, is drawn
        // unmasked as well.
        if (d.mask >= 0 && static_cast<size_t>(d.mask) < scene.masks.size() && scene.masks[d.mask].values) {
            const PaintMaskDraw& mask = scene.masks[d.mask];
            glBindTexture(GL_TEXTURE_2D, MaskTexture(mask));
            Uniform(meshProgram, "uMaskFromMesh", d.maskFromMesh);
            Uniform(meshProgram, "uErased", mask.erasedColor);
            glUniform1i(glGetUniformLocation(meshProgram, "uMaskMode"), d.maskAllFaces ? 2 : 1);
        } else {
            glBindTexture(GL_TEXTURE_2D, white);
            // Uniforms keep their value between draws, so the mode is reset or the previous mesh's
            // mask mode would carry over.
            glUniform1i(glGetUniformLocation(meshProgram, "uMaskMode"), 0);
        }
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->count, GL_UNSIGNED_INT, nullptr);
    }
};

// Makes no GL call; the context is first needed by Init.
GlBackend::GlBackend(std::filesystem::path resourceRoot) : impl_(std::make_unique<Impl>()) {
    impl_->resourceRoot = std::move(resourceRoot);
}

// After Init the context must still be current here, since GL objects are deleted.
GlBackend::~GlBackend() {
    Impl& s = *impl_;
    if (!s.ready) return;
    for (auto& [kind, m] : s.meshes) Delete(m);
    for (auto& [id, m] : s.objectMeshes) Delete(m);
    // Missing images share the white texture's name, so the names go through a set to be deleted
    // once each. Zero stands for "never created".
    std::set<GLuint> textures{s.white, s.fontTexture};
    for (auto& [path, t] : s.images) textures.insert(t);
    for (auto& [key, m] : s.masks) textures.insert(m.texture);
    textures.erase(0);
    for (GLuint t : textures) glDeleteTextures(1, &t);
    glDeleteVertexArrays(1, &s.uiVao);
    glDeleteBuffers(1, &s.uiVbo);
    glDeleteBuffers(1, &s.uiEbo);
    glDeleteProgram(s.meshProgram);
    glDeleteProgram(s.shadowProgram);
    glDeleteProgram(s.uiProgram);
}

// Needs a current context and must run before anything but the background is drawn. Throws when a
// shader does not compile or link; `ready` is set last, so the draw calls stay off until
// everything exists.
void GlBackend::Init() {
    Impl& s = *impl_;
    s.meshProgram = Link(kMeshVertex, kMeshFragment);
    s.shadowProgram = Link(kShadowVertex, kShadowFragment);
    s.uiProgram = Link(kUiVertex, kUiFragment);
    for (VisualMesh kind : {VisualMesh::Box, VisualMesh::Quad, VisualMesh::Cylinder, VisualMesh::Cone, VisualMesh::Sphere,
                            VisualMesh::Wedge})
        s.meshes[kind] = Upload(*Mesh::Primitive(kind));
    // One opaque white texel: multiplying by it changes nothing, so untextured draws share the
    // shaders of the textured ones.
    const uint8_t white[4] = {255, 255, 255, 255};
    s.white = MakeTexture(GL_RGBA8, GL_RGBA, 1, 1, white, GL_NEAREST);

    // The layout is recorded once. DrawUi refills the same buffer names every time, so the
    // recorded pointers stay valid.
    glGenVertexArrays(1, &s.uiVao);
    glGenBuffers(1, &s.uiVbo);
    glGenBuffers(1, &s.uiEbo);
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiEbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, u)));
    glEnableVertexAttribArray(2);
    // Normalised, so the byte 255 reaches the shader as 1.0. The bytes are read in memory order,
    // which gives R first on a little-endian machine, as PackColor packs them.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex2D), reinterpret_cast<void*>(offsetof(Vertex2D, rgba)));
    glBindVertexArray(0);

    // Texture units are part of a program's state, so they are set once, but glUniform needs the
    // program in use.
    glUseProgram(s.meshProgram);
    glUniform1i(glGetUniformLocation(s.meshProgram, "uImage"), 0);
    glUniform1i(glGetUniformLocation(s.meshProgram, "uMask"), 1);
    glUseProgram(s.uiProgram);
    glUniform1i(glGetUniformLocation(s.uiProgram, "uTexture"), 0);
    glUseProgram(0);
    s.ready = true;
}

// [SECTION] scene pass

void GlBackend::DrawScene(const SceneDrawList& scene, int width, int height) {
    Impl& s = *impl_;
    glViewport(0, 0, width, height);
    // glClear obeys both the scissor box and the depth mask, so they are put in order before
    // clearing.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(scene.clearColor.r, scene.clearColor.g, scene.clearColor.b, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Leaves after the clear, so a scene without a camera shows the plain background rather than
    // an old frame.
    if (!s.ready || !scene.hasCamera) return;

    // The world's handedness flips the winding, and quads are seen from both sides: no culling.
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Applied from right to left: the view first, then the projection.
    const Mat4 viewProj = scene.projection * scene.view;

    glUseProgram(s.meshProgram);
    Uniform(s.meshProgram, "uViewProj", viewProj);
    glUniform3f(glGetUniformLocation(s.meshProgram, "uLightDir"), scene.lightDirection.x, scene.lightDirection.y,
                scene.lightDirection.z);
    glUniform1f(glGetUniformLocation(s.meshProgram, "uAmbient"), scene.ambient);
    // Begins a new round of use marks; MeshFor and MaskTexture set them again as the meshes are
    // drawn.
    for (auto& [key, m] : s.masks) m.used = false;
    for (auto& [id, m] : s.objectMeshes) m.used = false;
    // Opaque meshes first, then the shadows over the ground, then what lets the scene show through.
    auto translucent = [](const MeshDraw& d) { return d.color.a < 0.999f || d.mask >= 0; };
    // A masked mesh counts as translucent even at full alpha, because its erased colour may let
    // the scene through.
    for (const MeshDraw& d : scene.meshes)
        if (!translucent(d)) s.DrawMesh(scene, d);

    if (!scene.shadows.empty()) {
        // Blobs are still tested against the opaque meshes but write no depth, so overlapping ones
        // do not cut holes into each other.
        glDepthMask(GL_FALSE);
        glUseProgram(s.shadowProgram);
        Uniform(s.shadowProgram, "uViewProj", viewProj);
        glBindVertexArray(s.meshes[VisualMesh::Quad].vao);
        for (const ShadowBlob& b : scene.shadows) {
            glUniform3f(glGetUniformLocation(s.shadowProgram, "uCenter"), b.center.x, b.center.y, b.center.z);
            glUniform1f(glGetUniformLocation(s.shadowProgram, "uRadius"), b.radius);
            glDrawElements(GL_TRIANGLES, s.meshes[VisualMesh::Quad].count, GL_UNSIGNED_INT, nullptr);
        }
        glDepthMask(GL_TRUE);
        // DrawMesh sets its uniforms on the program in use, so the mesh program has to be back
        // before the translucent meshes.
        glUseProgram(s.meshProgram);
    }
    // Drawn in list order without sorting and with depth writes on: a near mesh listed before a
    // far one hides it.
    for (const MeshDraw& d : scene.meshes)
        if (translucent(d)) s.DrawMesh(scene, d);

    // Meshes and masks that were not drawn this frame are let go.
    for (auto it = s.objectMeshes.begin(); it != s.objectMeshes.end();) {
        if (it->second.used) {
            ++it;
            continue;
        }
        // Erasing the entry alone would leak the GL objects, since GpuMesh has no destructor.
        Delete(it->second);
        it = s.objectMeshes.erase(it);
    }
    for (auto it = s.masks.begin(); it != s.masks.end();) {
        if (it->second.used) {
            ++it;
            continue;
        }
        if (it->second.texture) glDeleteTextures(1, &it->second.texture);
        it = s.masks.erase(it);
    }
    glBindVertexArray(0);
    glUseProgram(0);
}

// [SECTION] UI pass

void GlBackend::DrawUi(const DrawList2D& list, const Font* font, int width, int height) {
    // Later commands cover earlier ones, because the depth test is off and the list is drawn in
    // order. Changes the GL state without saving it, apart from what the end of the function
    // resets.
    Impl& s = *impl_;
    if (!s.ready || list.commands.empty()) return;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colour blends as in the scene, while alpha adds up as coverage: half-opaque over opaque
    // gives 0.5 + 0.5 = 1. The scene's function would give 0.25 + 0.5 = 0.75 and make the frame
    // partly transparent.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(s.uiProgram);
    glUniform2f(glGetUniformLocation(s.uiProgram, "uScreen"), static_cast<float>(width), static_cast<float>(height));
    glBindVertexArray(s.uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.uiVbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(Vertex2D)), list.vertices.data(),
                 GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s.uiEbo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    GLint alphaOnly = glGetUniformLocation(s.uiProgram, "uAlphaOnly");
    for (const DrawCommand2D& cmd : list.commands) {
        // A command reaching past the indices would have GL read outside the buffer, so it is
        // skipped like an empty one.
        if (cmd.indexCount == 0 || cmd.firstIndex + cmd.indexCount > list.indices.size()) continue;
        GLuint texture = s.white;
        bool atlas = false;
        if (cmd.texture == TextureKind::FontAtlas && font) {
            // Uploads the atlas as it is now, so the texts must have been laid out against this
            // same layout revision.
            texture = s.FontTexture(*font);
            atlas = texture != s.white;
        } else if (cmd.texture == TextureKind::Image) {
            texture = s.Image(cmd.imagePath);
        }
        // Fetching the texture may have bound another one while uploading, so the binding comes
        // last.
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(alphaOnly, atlas ? 1 : 0);
        if (cmd.scissor) {
            // In a window 720 high, a clip at y = 100 with height 50 starts at 720 - 100 - 50 =
            // 570 from the bottom.
            glEnable(GL_SCISSOR_TEST);
            // GL's scissor box runs from the bottom left.
            glScissor(static_cast<GLint>(std::floor(cmd.clipX)), static_cast<GLint>(std::floor(height - cmd.clipY - cmd.clipH)),
                      static_cast<GLsizei>(std::ceil(cmd.clipW)), static_cast<GLsizei>(std::ceil(cmd.clipH)));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        // The last argument is a byte offset into the element buffer: a firstIndex of 6 starts at
        // byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint32_t)));
    }
    // Left on, the last command's box would also cut off whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    glUseProgram(0);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// Reads the back buffer, so it belongs after drawing and before the swap, which leaves that
// buffer's contents undefined.
Image GlBackend::ReadPixels(int width, int height) const {
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    std::vector<uint8_t> rows(image.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads from the bottom row up; files start at the top.
    const size_t stride = static_cast<size_t>(width) * 4;
    // With a height of 3, output row 0 takes GL's row 2 and output row 2 takes GL's row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(rows.data() + static_cast<size_t>(height - 1 - y) * stride, stride, image.rgba.data() + y * stride);
    // Blending can leave alpha below 1 in the framebuffer; the kept image is made opaque so that
    // it looks like the window.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace engine::render
