/*
 * Runs the desktop side of the game: a window with its OpenGL context, input, sound, frame pacing
 * and drawing. TryOpen builds the window and overlay, and Attach then adds the renderer, font and
 * speakers, which Draw needs. PumpEvents feeds SDL events first to the overlay and then to the
 * game's input, while WaitForStep and StepTaken share one pacer and one clock. Draw fills scene_,
 * which Locate later reads to find where an object without a RectTransform appeared on the screen.
 */
#include "engine/render/DesktopFrontend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/camera/Camera.h"
#include "engine/anim/Visual.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/render/Font.h"
#include "engine/render/GlBackend.h"
#include "engine/render/SdlAudioDevice.h"
#include "engine/render/UiDrawListBuilder.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIScreen.h"

namespace engine::render {

DesktopFrontend::DesktopFrontend() = default;

std::unique_ptr<DesktopFrontend> DesktopFrontend::TryOpen(std::string& whyNot, int width, int height) {
    auto window = Window::TryOpen("Restaurant", width, height, whyNot);
    if (!window) return nullptr;
    std::unique_ptr<DesktopFrontend> f(new DesktopFrontend());
    f->window_ = std::move(window);
    // A drawable larger than the context can draw into would be drawn cut off: the window shrinks
    // to the largest size the context reports.
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    const int maxWidth = std::min(viewport[0], renderbuffer), maxHeight = std::min(viewport[1], renderbuffer);
    // Limits still at zero skip the cap. Each side is capped on its own, so a 5000x3000 request
    // under a limit of 4096 becomes 4096x3000 and its proportions change.
    if (maxWidth > 0 && maxHeight > 0 && (f->Width() > maxWidth || f->Height() > maxHeight)) {
        const int w = std::min(width, maxWidth), h = std::min(height, maxHeight);
        SDL_SetWindowSize(f->window_->Handle(), w, h);
        Log::Info("the window of " + std::to_string(width) + "x" + std::to_string(height) + " is capped at " +
                  std::to_string(w) + "x" + std::to_string(h) + ", the largest the OpenGL context draws");
    }
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    f->overlay_.Init(f->window_->Handle(), f->window_->GlContext());
    return f;
}

DesktopFrontend::~DesktopFrontend() {
    // The overlay and the renderer were set up on the window's context, so both are released while
    // that context still exists.
    overlay_.Shutdown();
    gl_.reset();
    window_.reset();
    // Everything SDL opened on the way (the desktop bus connection among it) is let go here; the
    // speakers belong to the application and are closed before the window goes.
    SDL_Quit();
}

int DesktopFrontend::Width() const { return window_->Width(); }
int DesktopFrontend::Height() const { return window_->Height(); }

void DesktopFrontend::Attach(Application& app, const std::filesystem::path& resourceRoot) {
    gl_ = std::make_unique<GlBackend>(resourceRoot);
    gl_->Init();
    font_ = std::make_unique<Font>();
    std::string whyNot;
    // A missing audio device is not fatal: the game runs on without the service, and the reason is
    // logged.
    if (auto speakers = SdlAudioDevice::TryOpen(resourceRoot, whyNot))
        app.SetService<AudioDevice>(speakers);
    else
        Log::Info("sound is off: " + whyNot);
    SizeScreen(app);
}

void DesktopFrontend::SizeScreen(Application& app) {
    app.GetOrAddService<UIScreen>().size = {static_cast<float>(Width()), static_cast<float>(Height())};
}

bool DesktopFrontend::PumpEvents(Application& app) {
    SizeScreen(app);
    // SDL reports mouse positions in window units, while drawing uses pixels. A window 800 units
    // wide with a 1600-pixel drawable gives a scale of 2; a zero width falls back to 1.
    const float pixelScale = [&] {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_->Handle(), &w, &h);
        return w > 0 ? static_cast<float>(Width()) / static_cast<float>(w) : 1.0f;
    }();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // SDL sends no input events for a controller until it is opened. This happens before the
        // overlay sees the event, so the overlay cannot swallow it.
        if (e.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(e.cdevice.which);
        if (overlay_.ProcessEvent(e)) continue;
        input_.Handle(app, e, pixelScale, Width(), Height());
    }
    // Runs once per pump after the queue is drained, even when no event arrived.
    input_.Update(app);
    return !input_.QuitRequested();
}

void DesktopFrontend::Tap(Application& app, Vec2 referencePoint) {
    SizeScreen(app);
    input_.Pointer().TapAtReference(app, referencePoint);
}

namespace {

double WallSeconds() {
    // The steady clock never jumps when the system time is changed. Its epoch is arbitrary, so
    // only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void DesktopFrontend::WaitForStep(double stepSeconds) {
    // The pacer is built on the first call and again whenever the step length changes, which
    // discards its timing state. The display rate is read only at that moment.
    if (!pacer_ || pacer_->GetSettings().stepSeconds != stepSeconds)
        pacer_.emplace(FramePacer::Settings{.stepSeconds = stepSeconds, .displayHz = static_cast<double>(window_->RefreshRate())});
    const double wait = pacer_->WaitBeforeStep(WallSeconds());
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Until WaitForStep has created a pacer, this reports true.
bool DesktopFrontend::StepTaken() { return !pacer_ || pacer_->StepTaken(WallSeconds()); }

void DesktopFrontend::Draw(Application& app, const DevOverlayStats& stats, bool keepPixels) {
    const int w = Width(), h = Height();
    if (Camera* camera = Camera::Main()) {
        // Set before the scene is built, so that the build sees the camera with the current
        // drawable size.
        camera->pixelWidth = w;
        camera->pixelHeight = h;
    }
    sceneBuilder_.Build(w, h, scene_);
    BuildUiDrawList(app, w, h, *font_, ui_);
    input_.AppendStick(ui_, h);
    gl_->DrawScene(scene_, w, h);
    gl_->DrawUi(ui_, font_.get(), w, h);
    overlay_.Draw(stats);
    // Read before the swap, because the back buffer's contents are undefined afterwards. The image
    // stays in kept_ until another frame is kept.
    if (keepPixels) kept_ = gl_->ReadPixels(w, h);
    window_->Swap();
}

bool DesktopFrontend::WriteScreenshot(const std::filesystem::path& file) const {
    // False when no frame has been kept yet, as well as when writing fails.
    return kept_ && ImageFile::WritePng(file, *kept_);
}

}  // namespace engine::render

namespace engine::render {

std::optional<DesktopFrontend::ScreenRect> DesktopFrontend::Locate(const SceneObject& object) const {
    const float h = static_cast<float>(Height()), w = static_cast<float>(Width());
    const Mat4 viewProj = scene_.projection * scene_.view;
    auto project = [&](Vec3 world) {
        // Maps -1..1 with y up to pixels with y down: on an 800x600 drawable, (0.5, 0.5) lands at
        // (600, 150).
        Vec3 ndc = viewProj.Project(world);
        return Vec2{(ndc.x * 0.5f + 0.5f) * w, (0.5f - ndc.y * 0.5f) * h};
    };
    if (auto* rect = object.TryGetComponent<RectTransform>()) {
        Canvas* canvas = object.TryGetComponentInParent<Canvas>();
        if (!canvas) return std::nullopt;
        Canvas& root = canvas->RootCanvas();
        // The root canvas decides the mode, so a nested canvas follows its root.
        const bool world = root.renderMode == CanvasRenderMode::WorldSpace;
        // A world-space canvas is drawn flat on the screen around its root's projection, sized by
        // its distance, as the UI pass lays it out.
        Vec2 anchor;
        float pixelsPerUnit = 1;
        const Transform& rootTransform = root.GetTransform();
        if (world) {
            const Camera* camera = Camera::Main();
            if (!camera) return std::nullopt;
            Vec3 view = camera->WorldToViewportPoint(rootTransform.Position());
            // Half the height visible at the canvas's distance, in world units. With a 60 degree
            // view at distance 10 it is about 5.77, so a 600-pixel drawable gives about 52 pixels
            // per unit.
            float halfHeight = camera->orthographic ? camera->orthographicSize
                                                    : view.z * std::tan(camera->fieldOfView * kDeg2Rad * 0.5f);
            // Written as negated comparisons so that a NaN is rejected too, along with a canvas at
            // or before the near plane.
            if (!(view.z > camera->nearClipPlane) || !(halfHeight > 0)) return std::nullopt;
            anchor = {view.x * w, (1 - view.y) * h};
            pixelsPerUnit = h / (2 * halfHeight);
        }
        // Starts inverted, so the first corner replaces all four bounds.
        ScreenRect r{1e30f, 1e30f, -1e30f, -1e30f};
        for (Vec3 corner : rect->GetWorldCorners()) {
            Vec2 p;
            if (world) {
                // Undoing the root's rotation measures the corner in the canvas's own plane, so a
                // turned canvas still yields its flat, unturned rectangle.
                Vec3 q = rootTransform.Rotation().Inverse() * (corner - rootTransform.Position());
                p = {anchor.x + q.x * pixelsPerUnit, anchor.y - q.y * pixelsPerUnit};
            } else {
                Vec2 s = RectTransform::WorldToScreenPoint(canvas->EventCamera(), corner);
                // Screen points count y from the bottom, while the returned rectangle counts it
                // from the top.
                p = {s.x, h - s.y};
            }
            r = {std::min(r.x0, p.x), std::min(r.y0, p.y), std::max(r.x1, p.x), std::max(r.y1, p.y)};
        }
        return r;
    }
    const Visual* visual = object.TryGetComponentInChildren<Visual>();
    // Without a camera in the last built scene there are no usable matrices to project with.
    if (!visual || !scene_.hasCamera) return std::nullopt;
    Vec3 centre = visual->GetTransform().TransformPoint(visual->offset);
    Vec2 p = project(centre);
    // A visual yields only its centre, as a rectangle of zero size.
    return ScreenRect{p.x, p.y, p.x, p.y};
}

}  // namespace engine::render
