#pragma once
// Registers the skin components that scenes and templates may name.
void RegisterSkinTypes();
