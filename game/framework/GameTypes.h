#pragma once
// Registers every game component and enum that scenes, templates and designer assets may name.
void RegisterGameTypes();
