#pragma once
// A sound asset as the game sees it: a name and a length. The samples belong to the device.
#include <string>

namespace engine {

class AudioClip {
public:
    // `length` in seconds, >= 0.
    AudioClip(std::string name, float length) : name_(std::move(name)), length_(length < 0 ? 0 : length) {}

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }

private:
    std::string name_;
    float length_;
};

}  // namespace engine
