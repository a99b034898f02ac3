/*
 * Keeps clips in a map by name and hands them out as shared pointers to const, so a clip outlives
 * its entry while a holder remains.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <stdexcept>

#include "engine/core/Application.h"

namespace engine {

AudioClipLibrary& AudioClipLibrary::Current() { return Application::Current().GetOrAddService<AudioClipLibrary>(); }

std::shared_ptr<const AudioClip> AudioClipLibrary::Register(const std::string& name, float length) {
    auto clip = std::make_shared<const AudioClip>(name, length);
    // Replacing an entry affects later lookups only; whoever holds the earlier clip keeps that
    // one.
    clips_[name] = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::TryGet(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(const std::string& name) const {
    if (auto clip = TryGet(name)) return clip;
    throw std::out_of_range("no audio clip named '" + name + "'");
}

}  // namespace engine
