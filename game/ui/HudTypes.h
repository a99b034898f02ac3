#pragma once
// Registers the HUD's components for the templates.
void RegisterHudTypes();
