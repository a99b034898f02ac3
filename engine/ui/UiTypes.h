#pragma once
namespace engine {
// Lets dialog templates name the UI components ("Canvas", "RectTransform", "Image", "Button", ...).
void RegisterUiTypes();
}  // namespace engine
