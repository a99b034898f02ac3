#pragma once
// Makes the framework's components (and the platform components its templates use) known to scenes
// and templates by their type names. Safe to call more than once.
void RegisterFrameworkTypes();
