#pragma once
// The developer overlay (F1): frame time, object counts and the run's counters in a Dear ImGui
// window over the frame. Only the window's frame uses it.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace engine::render {

struct DevOverlayStats {
    double frameMs = 0;
    size_t entityCount = 0;
    size_t objectCount = 0;
    std::vector<std::pair<std::string, std::string>> counters;
};

class DevOverlay {
public:
    // With the window's GL context current.
    void Init(SDL_Window* window, void* glContext);
    void Shutdown();
    // F1 toggles `visible`. True when the overlay used the event (keep it from the game).
    bool ProcessEvent(const SDL_Event& event);
    // Renders into the current framebuffer; nothing while hidden.
    void Draw(const DevOverlayStats& stats);

    bool visible = false;

private:
    bool initialised_ = false;
};

}  // namespace engine::render
