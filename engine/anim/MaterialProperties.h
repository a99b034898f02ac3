/*
 * Keeps each kind of shader input in its own ordered map, written by the setters and read by name
 * or as a whole map. The setters replace an existing value of the same kind and name, and leave
 * the other kinds alone.
 */
#pragma once
// Named shader inputs: colours, floats, vectors and textures (by resource name). Get requires the
// property (std::out_of_range otherwise); TryGet returns null.
#include <map>
#include <string>
#include <string_view>

#include "engine/anim/Vec4.h"
#include "engine/core/Math.h"

namespace engine {

class MaterialProperties {
public:
    // Setting a name again overwrites the value in place, so a pointer from an earlier TryGetColor
    // stays valid and sees the new colour. A float of the same name is a separate entry.
    void SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    void SetVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }
    void SetTexture(std::string_view name, std::string texture) { textures_[std::string(name)] = std::move(texture); }

    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    const std::string& GetTexture(std::string_view name) const;
    const Color* TryGetColor(std::string_view name) const;
    const float* TryGetFloat(std::string_view name) const;
    const Vec4* TryGetVector(std::string_view name) const;
    const std::string* TryGetTexture(std::string_view name) const;
    // Any kind of property of that name.
    bool HasProperty(std::string_view name) const;
    bool Empty() const { return colors_.empty() && floats_.empty() && vectors_.empty() && textures_.empty(); }
    void ClearProperties();

    // The whole maps are for reading only; iteration runs in name order.
    const std::map<std::string, Color, std::less<>>& Colors() const { return colors_; }
    const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }
    const std::map<std::string, Vec4, std::less<>>& Vectors() const { return vectors_; }
    const std::map<std::string, std::string, std::less<>>& Textures() const { return textures_; }

private:
    // std::less<> lets find take a string_view directly, without building a std::string for each
    // lookup. A plain std::less<std::string> would break the lookups by string_view.
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, std::string, std::less<>> textures_;
};

}  // namespace engine
