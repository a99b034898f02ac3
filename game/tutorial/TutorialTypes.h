#pragma once
// Registers the tutorial subsystem's components and enums by the names the data uses.
void RegisterTutorialTypes();
