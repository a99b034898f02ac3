#pragma once
// Registers the zone-clearing components and names for scenes and templates.
void RegisterAreacleanTypes();
