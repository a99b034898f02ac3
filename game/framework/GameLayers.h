#pragma once
// The game's named object layers. Scene files carry layers as numbers; code asks for them by name.
#include <string_view>

namespace GameLayers {

constexpr int kDefault = 0;
constexpr int kGrass = 9;
constexpr int kCustomer = 10;

// The layer of that name, or -1 for a name the game does not use.
constexpr int NameToLayer(std::string_view name) {
    if (name == "Default") return kDefault;
    if (name == "Grass") return kGrass;
    if (name == "Customer") return kCustomer;
    return -1;
}

}  // namespace GameLayers
