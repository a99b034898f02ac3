#pragma once

namespace restaurant {

// Registers every component and enum type that scenes and templates may name.
void RegisterTypes();

}  // namespace restaurant
