#pragma once
// The clips the game can play, by name (a resource path). Registering a name again replaces it.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipLibrary {
public:
    // The current application's library, created empty on first use.
    static AudioClipLibrary& Current();

    std::shared_ptr<const AudioClip> Register(const std::string& name, float length);
    // Null for an unknown name; callers log it in their own words.
    std::shared_ptr<const AudioClip> TryGet(const std::string& name) const;
    // Throws std::out_of_range for an unknown name.
    std::shared_ptr<const AudioClip> Get(const std::string& name) const;

private:
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
