#pragma once
namespace engine {
// Lets templates name "AudioSource"; its "clip" is a clip name in the clip library.
void RegisterAudioTypes();
}  // namespace engine
