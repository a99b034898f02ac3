/*
 * Looks properties up by name in four separate maps, one per kind. The Get methods go through
 * Require, which throws with the kind and name in the message, and the TryGet methods through
 * TryFind, which gives null.
 */
#include "engine/anim/MaterialProperties.h"

#include <stdexcept>

namespace engine {

namespace {

// The pointer leads into the map itself, so it stays valid while other properties are added, until
// this entry is removed.
template <class Map>
auto* TryFind(const Map& map, std::string_view name) {
    auto it = map.find(name);
    return it == map.end() ? nullptr : &it->second;
}

template <class Map>
const auto& Require(const Map& map, std::string_view name, const char* kind) {
    auto it = map.find(name);
    if (it == map.end()) throw std::out_of_range(std::string("no ") + kind + " property '" + std::string(name) + "'");
    return it->second;
}

}  // namespace

Color MaterialProperties::GetColor(std::string_view name) const { return Require(colors_, name, "colour"); }
float MaterialProperties::GetFloat(std::string_view name) const { return Require(floats_, name, "float"); }
Vec4 MaterialProperties::GetVector(std::string_view name) const { return Require(vectors_, name, "vector"); }
const std::string& MaterialProperties::GetTexture(std::string_view name) const {
    return Require(textures_, name, "texture");
}

const Color* MaterialProperties::TryGetColor(std::string_view name) const { return TryFind(colors_, name); }
const float* MaterialProperties::TryGetFloat(std::string_view name) const { return TryFind(floats_, name); }
const Vec4* MaterialProperties::TryGetVector(std::string_view name) const { return TryFind(vectors_, name); }
const std::string* MaterialProperties::TryGetTexture(std::string_view name) const { return TryFind(textures_, name); }

// The kinds are separate, so a name may be present in more than one map; one match is enough.
bool MaterialProperties::HasProperty(std::string_view name) const {
    return TryGetColor(name) || TryGetFloat(name) || TryGetVector(name) || TryGetTexture(name);
}

// Pointers and references handed out earlier by the getters dangle after this.
void MaterialProperties::ClearProperties() {
    colors_.clear();
    floats_.clear();
    vectors_.clear();
    textures_.clear();
}

}  // namespace engine
