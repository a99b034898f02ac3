#include "engine/render/UiDrawListBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ICanvasCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleBurst.h"
#include "engine/ui/UIScreen.h"

namespace engine::render {

namespace {

// Canvas units on screen, in pixels, below which a text is not worth drawing.
constexpr float kSmallestTextPixels = 2;
// A particle's size when its object has no rect of its own, canvas units.
constexpr float kParticleSize = 40;

enum class Space { World, Camera, Overlay };

// A canvas that draws as a unit: a root canvas, or a nested one with its own sorting.
struct Group {
    Canvas* canvas;
    Space space;
    int sortingOrder;
    float farness;  // world space: drawn far to near
    size_t sceneIndex;
};

bool StartsOwnGroup(Canvas& canvas) { return canvas.IsRootCanvas() || canvas.overrideSorting; }

// Maps world points of one group's objects to window pixels (top-left origin).
class Projector {
public:
    Projector(const Group& group, const Camera* mainCamera, Vec2 screen) : space_(group.space), screen_(screen) {
        Canvas& root = group.canvas->RootCanvas();
        if (space_ == Space::Camera) camera_ = root.WorldCamera().get();
        if (space_ != Space::World) return;
        // World-space canvases face the camera: the root's position is projected and everything
        // below it is laid out flat on the screen around it, sized by its distance.
        const Transform& t = root.GetTransform();
        if (!mainCamera) return;
        Vec3 view = mainCamera->WorldToViewportPoint(t.Position());
        if (!(view.z > mainCamera->nearClipPlane) || !(view.z < mainCamera->farClipPlane)) return;
        anchor_ = {view.x * screen.x, (1 - view.y) * screen.y};
        float halfHeight = mainCamera->orthographic
                               ? mainCamera->orthographicSize
                               : view.z * std::tan(mainCamera->fieldOfView * kDeg2Rad * 0.5f);
        if (!(halfHeight > 0)) return;
        pixelsPerUnit_ = screen.y / (2 * halfHeight);
        rootPosition_ = t.Position();
        rootRotation_ = t.Rotation();
        visible_ = true;
    }

    // False for a world-space canvas behind the camera (or with no camera to see it).
    bool Visible() const { return space_ != Space::World || visible_; }

    bool ToScreen(Vec3 world, Vec2& out) const {
        switch (space_) {
            case Space::Overlay:
                out = {world.x, screen_.y - world.y};
                return true;
            case Space::Camera: {
                Vec3 s = camera_->WorldToScreenPoint(world);
                if (!(s.z > 0)) return false;
                out = {s.x, screen_.y - s.y};
                return true;
            }
            case Space::World: {
                // The offset from the root in the root's own axes, scale kept: a canvas scaled to 0
                // (a bubble popping in) shrinks to its point instead of dividing by zero.
                Vec3 q = rootRotation_.Inverse() * (world - rootPosition_);
                out = {anchor_.x + q.x * pixelsPerUnit_, anchor_.y - q.y * pixelsPerUnit_};
                return true;
            }
        }
        return false;
    }

private:
    Space space_;
    Vec2 screen_;
    const ICanvasCamera* camera_ = nullptr;
    Vec3 rootPosition_{};
    Quat rootRotation_{};
    Vec2 anchor_{};
    float pixelsPerUnit_ = 1;
    bool visible_ = false;
};

struct Corner {
    Vec3 local;  // in the graphic's object space
    float u, v;
};

class GroupDrawer {
public:
    GroupDrawer(const Group& group, const Projector& projector, Font& font, DrawList2D& out)
        : group_(group), projector_(projector), font_(font), out_(out) {}

    void Visit(SceneObject& object) {
        if (!object.ActiveInHierarchy()) return;
        if (Canvas* c = object.TryGetComponent<Canvas>(); c && c != group_.canvas) {
            if (StartsOwnGroup(*c) || !c->Enabled()) return;
        }
        for (size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (!c.Enabled()) continue;
            if (auto* image = dynamic_cast<Image*>(&c)) DrawImage(*image);
            else if (auto* text = dynamic_cast<Text*>(&c)) DrawText(*text);
            else if (auto* burst = dynamic_cast<UIParticleBurst*>(&c)) DrawBurst(*burst);
        }
        for (size_t i = 0; i < object.ChildCount(); ++i) Visit(object.GetChild(i));
    }

private:
    static uint32_t Tint(const Graphic& g, float alpha) {
        Color c = g.color;
        c.a *= alpha;
        return PackColor(c);
    }

    // Corners clockwise from the top left, in the object's local space.
    bool EmitQuad(const Transform& t, TextureKind texture, const std::string& path, const Corner (&corners)[4],
                  uint32_t rgba, bool snap = false) {
        Vertex2D v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p;
            if (!projector_.ToScreen(t.TransformPoint(corners[i].local), p)) return false;
            v[i] = {p.x, p.y, corners[i].u, corners[i].v, rgba};
        }
        if (snap) {
            // Glyphs drawn between pixels blur; shifting the whole quad keeps its size.
            float dx = std::round(v[0].x) - v[0].x, dy = std::round(v[0].y) - v[0].y;
            for (auto& c : v) c.x += dx, c.y += dy;
        }
        out_.AddQuad(texture, path, v);
        return true;
    }

    void DrawImage(Image& image) {
        RectTransform* rt = image.TryGetRectTransform();
        if (!rt) return;
        float groupAlpha = CanvasGroup::EffectiveAlpha(image.Owner());
        if (!(image.color.a * groupAlpha > 0)) return;
        UIRect r = rt->SyncLayout();
        if (!(r.width > 0) || !(r.height > 0)) return;
        const Transform& t = image.GetTransform();
        TextureKind texture = image.sprite.empty() ? TextureKind::White : TextureKind::Image;
        uint32_t rgba = Tint(image, groupAlpha);
        float x0 = r.XMin(), x1 = r.XMax(), y0 = r.YMin(), y1 = r.YMax();
        float u1 = 1, vTop = 0;
        if (image.type == ImageType::Filled) {
            float f = image.FillAmount();
            if (!(f > 0)) return;
            if (image.fillMethod == ImageFillMethod::Radial360) {
                if (f < 1) return DrawRadial(t, texture, image.sprite, r, f, rgba);
            } else if (image.fillMethod == ImageFillMethod::Horizontal) {
                x1 = x0 + r.width * f;
                u1 = f;
            } else {
                y1 = y0 + r.height * f;
                vTop = 1 - f;
            }
        }
        Corner c[4] = {{{x0, y1, 0}, 0, vTop}, {{x1, y1, 0}, u1, vTop}, {{x1, y0, 0}, u1, 1}, {{x0, y0, 0}, 0, 1}};
        EmitQuad(t, texture, image.sprite, c, rgba);
    }

    // A pie clockwise from the top: one triangle per stretch of the outline between corner angles.
    void DrawRadial(const Transform& t, TextureKind texture, const std::string& path, const UIRect& r, float f,
                    uint32_t rgba) {
        Vec2 centre = r.Center();
        auto edgePoint = [&](float angle, Corner& c) {
            // Along the direction in a square, then stretched onto the rect.
            float dx = std::sin(angle), dy = std::cos(angle);
            float m = std::max(std::fabs(dx), std::fabs(dy));
            float sx = dx / m, sy = dy / m;
            c = {{centre.x + sx * r.width * 0.5f, centre.y + sy * r.height * 0.5f, 0}, 0.5f + sx * 0.5f, 0.5f - sy * 0.5f};
        };
        float end = f * 2 * kPi;
        float step = kPi / 4;
        Corner mid{{centre.x, centre.y, 0}, 0.5f, 0.5f};
        // The outline bends at odd multiples of 45 degrees; stepping from 0 by 45 lands on each bend.
        for (float a = 0; a < end - 1e-6f; a += step) {
            Corner p0, p1;
            edgePoint(a, p0);
            edgePoint(std::min(a + step, end), p1);
            Corner c[4] = {mid, mid, p0, p1};
            EmitQuad(t, texture, path, c, rgba);
        }
    }

    void DrawText(Text& text) {
        if (!font_.Loaded() || text.text.empty() || text.fontSize <= 0) return;
        RectTransform* rt = text.TryGetRectTransform();
        if (!rt) return;
        float groupAlpha = CanvasGroup::EffectiveAlpha(text.Owner());
        if (!(text.color.a * groupAlpha > 0)) return;
        UIRect r = rt->SyncLayout();
        const Transform& t = text.GetTransform();
        // Screen pixels per canvas unit along the rect's height decide the size glyphs bake at.
        Vec2 a, b;
        if (!projector_.ToScreen(t.TransformPoint({r.XMin(), r.YMin(), 0}), a) ||
            !projector_.ToScreen(t.TransformPoint({r.XMin(), r.YMin() + 1, 0}), b))
            return;
        float pixelsPerUnit = std::hypot(b.x - a.x, b.y - a.y);
        float pixels = static_cast<float>(text.fontSize) * pixelsPerUnit;
        if (!(pixels >= kSmallestTextPixels)) return;
        float bake = std::min(std::round(pixels), 256.0f);
        float unitsPerPixel = static_cast<float>(text.fontSize) / bake;
        uint32_t rgba = Tint(text, groupAlpha);
        for (const GlyphQuad& g : font_.Layout(text.text, bake, r.width / unitsPerPixel, r.height / unitsPerPixel,
                                               text.alignment)) {
            float x0 = r.XMin() + g.x0 * unitsPerPixel, x1 = r.XMin() + g.x1 * unitsPerPixel;
            float y0 = r.YMax() - g.y0 * unitsPerPixel, y1 = r.YMax() - g.y1 * unitsPerPixel;
            Corner c[4] = {{{x0, y0, 0}, g.u0, g.v0}, {{x1, y0, 0}, g.u1, g.v0}, {{x1, y1, 0}, g.u1, g.v1},
                           {{x0, y1, 0}, g.u0, g.v1}};
            EmitQuad(t, TextureKind::FontAtlas, std::string(), c, rgba, true);
        }
    }

    void DrawBurst(UIParticleBurst& burst) {
        float alpha = CanvasGroup::EffectiveAlpha(burst.Owner());
        if (!(alpha > 0)) return;
        Vec2 size{kParticleSize, kParticleSize};
        if (RectTransform* rt = burst.TryGetComponent<RectTransform>()) size = rt->SyncLayout().Size();
        const Transform& t = burst.GetTransform();
        Vec3 scale = t.LossyScale();
        Vec3 right = t.Right() * (size.x * 0.5f * scale.x), up = t.Up() * (size.y * 0.5f * scale.y);
        TextureKind texture = burst.sprite.empty() ? TextureKind::White : TextureKind::Image;
        uint32_t rgba = PackColor({1, 1, 1, alpha});
        for (const UIParticleBurst::Particle& p : burst.Particles()) {
            if (!p.emitted || p.landed) continue;
            Vec3 w[4] = {p.position - right + up, p.position + right + up, p.position + right - up, p.position - right - up};
            Vertex2D v[4];
            bool ok = true;
            static constexpr float kU[4] = {0, 1, 1, 0}, kV[4] = {0, 0, 1, 1};
            for (int i = 0; i < 4 && ok; ++i) {
                Vec2 s;
                ok = projector_.ToScreen(w[i], s);
                v[i] = {s.x, s.y, kU[i], kV[i], rgba};
            }
            if (ok) out_.AddQuad(texture, burst.sprite, v);
        }
    }

    const Group& group_;
    const Projector& projector_;
    Font& font_;
    DrawList2D& out_;
};

void Build(const Camera* mainCamera, Vec2 screen, Font& font, DrawList2D& out) {
    std::vector<Group> groups;
    for (SceneObject* o : SceneObject::AllObjects(false)) {
        Canvas* c = o->TryGetComponent<Canvas>();
        if (!c || !StartsOwnGroup(*c) || !c->IsDrawn()) continue;
        Canvas& root = c->RootCanvas();
        Space space = root.renderMode == CanvasRenderMode::WorldSpace ? Space::World
                      : root.renderMode == CanvasRenderMode::ScreenSpaceCamera && root.WorldCamera() ? Space::Camera
                                                                                                     : Space::Overlay;
        float farness = 0;
        if (space == Space::World && mainCamera)
            farness = mainCamera->WorldToViewportPoint(root.GetTransform().Position()).z;
        groups.push_back({c, space, c->EffectiveSortingOrder(), farness, groups.size()});
    }
    // The reverse of the pointer's order: world labels under everything, then camera canvases,
    // then overlays; within each, by sorting order and scene order.
    auto key = [](const Group& g) { return std::tuple(static_cast<int>(g.space), g.sortingOrder, -g.farness, g.sceneIndex); };
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) { return key(a) < key(b); });

    for (const Group& g : groups) {
        Projector projector(g, mainCamera, screen);
        if (!projector.Visible()) continue;
        GroupDrawer(g, projector, font, out).Visit(g.canvas->Owner());
    }
}

}  // namespace

void BuildUiDrawList(Application& app, int screenWidth, int screenHeight, Font& font, DrawList2D& out) {
    Vec2 screen{static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    app.GetOrAddService<UIScreen>().size = screen;
    const Camera* mainCamera = Camera::Main();
    // A glyph baked part way through can grow the atlas under quads already built; once more finds
    // every glyph in place.
    for (int pass = 0; pass < 2; ++pass) {
        out.Clear();
        uint64_t layoutRevision = font.AtlasLayoutRevision();
        Build(mainCamera, screen, font, out);
        if (layoutRevision == font.AtlasLayoutRevision()) break;
    }
}

}  // namespace engine::render
