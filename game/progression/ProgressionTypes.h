#pragma once
// Registers the progression components that scenes and templates may name.
void RegisterProgressionTypes();
