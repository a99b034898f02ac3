#include "engine/render/DevOverlay.h"

#include <SDL.h>

namespace engine::render {

void DevOverlay::Init(SDL_Window*, void*) { initialised_ = true; }

void DevOverlay::Shutdown() { initialised_ = false; }

bool DevOverlay::ProcessEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) {
        visible = !visible;
        return true;
    }
    return false;
}

void DevOverlay::Draw(const DevOverlayStats&) {}

}  // namespace engine::render
