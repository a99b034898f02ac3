#pragma once
// The desktop window with its OpenGL 3.3 core context (vsync on where the driver allows it).
#include <memory>
#include <string>

struct SDL_Window;

namespace engine::render {

class Window {
public:
    // Null when there is no display or no GL 3.3 context; `whyNot` then says why.
    static std::unique_ptr<Window> TryOpen(const std::string& title, int width, int height, std::string& whyNot);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }
    // The drawable size in pixels, read again after every resize.
    int Width() const;
    int Height() const;
    // The refresh rate of the display the window is on, in Hz; 0 when the display does not say.
    int RefreshRate() const;
    void Swap();

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine::render
