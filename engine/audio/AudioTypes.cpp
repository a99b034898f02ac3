/*
 * Registers AudioSource under its name with the fields that data may set. Volume, pitch, loop and
 * mute go through the setters, so clamping applies to loaded values too.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Reflection.h"

namespace engine {

void RegisterAudioTypes() {
    ComponentTypes::Register<AudioSource>("AudioSource", [](Fields<AudioSource>& f) {
        f.Field("playOnAwake", &AudioSource::playOnAwake)
            .Setter("volume", &AudioSource::SetVolume)
            .Setter("pitch", &AudioSource::SetPitch)
            .Setter("loop", &AudioSource::SetLoop)
            .Setter("mute", &AudioSource::SetMute)
            .Custom("clip", [](const Json& j, AudioSource& s, ReadContext& ctx) {
                // An explicit null leaves the source's clip as it is.
                if (j.is_null()) return;
                // Looked up while the data is read, so clips must be registered before a source
                // that names them is loaded.
                auto clip = AudioClipLibrary::Current().TryGet(j.get<std::string>());
                if (!clip) ctx.Fail("clip", "no audio clip named '" + j.get<std::string>() + "'");
                s.SetClip(clip);
            });
    });
}

}  // namespace engine
