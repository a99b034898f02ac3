/*
 * Shows a run's statistics in a Dear ImGui window drawn over the frame. Init builds the ImGui
 * context with its SDL2 and OpenGL parts, and Shutdown takes them down; `initialised_` turns a
 * repeated call of either into a no-op. While the overlay is visible, ProcessEvent passes input on
 * to ImGui and Draw builds and renders one whole ImGui frame.
 */
#include "engine/render/DevOverlay.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

namespace engine::render {

void DevOverlay::Init(SDL_Window* window, void* glContext) {
    if (initialised_) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Nothing of the overlay is kept between runs: no imgui.ini in the working folder.
    io.IniFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    initialised_ = true;
}

void DevOverlay::Shutdown() {
    if (!initialised_) return;
    // The reverse of Init: both backends keep their state in the ImGui context, so the context
    // goes last.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    initialised_ = false;
}

bool DevOverlay::ProcessEvent(const SDL_Event& event) {
    // Checked ahead of the visibility test, or F1 could not bring a hidden overlay back. Key
    // repeats are swallowed without toggling, so holding the key does not make it flicker.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1) {
        if (!event.key.repeat) visible = !visible;
        return true;
    }
    if (!initialised_ || !visible) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_MOUSEMOTION: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void DevOverlay::Draw(const DevOverlayStats& stats) {
    if (!initialised_ || !visible) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowBgAlpha(0.75f);
    if (ImGui::Begin("Developer (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        // A frame time of 20 ms shows as 50 fps; the test keeps zero out of the division.
        ImGui::Text("Frame %.2f ms (%.0f fps)", stats.frameMs, stats.frameMs > 0 ? 1000.0 / stats.frameMs : 0.0);
        ImGui::Text("Entities %zu", stats.entityCount);
        ImGui::Text("Objects %zu", stats.objectCount);
        if (!stats.counters.empty()) {
            ImGui::Separator();
            if (ImGui::BeginTable("counters", 2, ImGuiTableFlags_SizingFixedFit)) {
                for (const auto& [name, value] : stats.counters) {
                    ImGui::TableNextRow();
                    ImGui::TableNextColumn();
                    ImGui::TextUnformatted(name.c_str());
                    ImGui::TableNextColumn();
                    ImGui::TextUnformatted(value.c_str());
                }
                ImGui::EndTable();
            }
        }
    }
    // ImGui wants End after every Begin, even one that returned false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine::render
