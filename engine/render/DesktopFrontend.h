#pragma once
// The game on the desktop: the window, its GL backend, the font, input, speakers and the developer
// overlay, driven by the runner around each frame. Input is fed before the frame and the picture
// drawn after it, so the simulation computes the same as in a headless run.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DevOverlay.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/FramePacer.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SceneDrawList.h"
#include "engine/render/SceneDrawListBuilder.h"
#include "engine/render/WindowInput.h"

namespace engine {
class Application;
class SceneObject;
}  // namespace engine

namespace engine::render {

class Font;
class GlBackend;
class Window;

class DesktopFrontend {
public:
    static constexpr int kDefaultWidth = 405;   // a phone's shape that fits a 720-pixel-high screen
    static constexpr int kDefaultHeight = 720;

    // Null when no window opens (no display, no GL 3.3); `whyNot` says why.
    static std::unique_ptr<DesktopFrontend> TryOpen(std::string& whyNot, int width = kDefaultWidth,
                                                    int height = kDefaultHeight);
    ~DesktopFrontend();

    // Before the first scene loads: the speakers become the audio device (the silent one stays when
    // none opens) and images and sounds are read from `resourceRoot`.
    void Attach(engine::Application& app, const std::filesystem::path& resourceRoot);
    // Window, key, pointer and gamepad events into the joystick and the UI; false once the window closed.
    bool PumpEvents(engine::Application& app);
    // A scripted tap through the UI pointer, at a point of the UI's reference screen (units from its
    // bottom left) stretched over the window.
    void Tap(engine::Application& app, Vec2 referencePoint);
    // Game time keeps to the wall clock: waits until the next fixed step of `stepSeconds` is due
    // (the first at once). Then, after the step, StepTaken says whether its frame is drawn: frames
    // come at most at the display's rate, and not while the steps catch up with the clock.
    void WaitForStep(double stepSeconds);
    bool StepTaken();
    // Draws the scene and the UI after the frame and shows them; with `keepPixels` the frame is also
    // kept for Screenshot.
    void Draw(engine::Application& app, const DevOverlayStats& stats, bool keepPixels = false);
    // The last kept frame as a PNG; false when there is none or the file cannot be written.
    bool WriteScreenshot(const std::filesystem::path& file) const;

    // Where `object` was drawn in the last frame, in pixels from the top left: a UI object's rect, or
    // the centre of a 3D object's first visual as a point (x0 = x1, y0 = y1). Empty when neither.
    struct ScreenRect {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    std::optional<ScreenRect> Locate(const engine::SceneObject& object) const;

    int Width() const;
    int Height() const;

private:
    DesktopFrontend();
    void SizeScreen(engine::Application& app);

    std::unique_ptr<Window> window_;
    std::unique_ptr<GlBackend> gl_;
    std::unique_ptr<Font> font_;
    WindowInput input_;
    DevOverlay overlay_;
    SceneDrawListBuilder sceneBuilder_;
    SceneDrawList scene_;
    DrawList2D ui_;
    std::optional<Image> kept_;
    std::optional<FramePacer> pacer_;
};

}  // namespace engine::render
