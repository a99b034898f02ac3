/*
 * Opens an SDL window with an OpenGL context and gives out its pixel size, refresh rate and buffer
 * swap. TryOpen goes in a fixed order, video subsystem, GL attributes, window, context, since each
 * step relies on the one before. A failure at any step returns null with the reason in whyNot.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>

namespace engine::render {

namespace {

bool DisplayPresent() {
    // A variable that is set but empty counts as no display.
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

std::unique_ptr<Window> Window::TryOpen(const std::string& title, int width, int height, std::string& whyNot) {
    if (!DisplayPresent()) {
        whyNot = "no display (DISPLAY and WAYLAND_DISPLAY are unset)";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL applies these attributes when it creates the window and context, so they have to be set
    // before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // From here the destructor undoes the subsystem init and whatever handles exist, so the
    // failure returns below need no cleanup of their own.
    std::unique_ptr<Window> w(new Window());
    w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        whyNot = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        whyNot = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // Adaptive vsync first, then plain vsync; software GL may refuse both, and then the frame pacer
    // alone keeps frames to the display's rate.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    return w;
}

Window::~Window() {
    // The context goes before its window, and the video subsystem last.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int Window::Width() const {
    int w = 0, h = 0;
    // On a high-DPI display this can be larger than the window size that SDL_GetWindowSize
    // reports.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace engine::render
