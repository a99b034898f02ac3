#pragma once
// Makes the simulation's scene components readable by name in scenes and templates.
void RegisterSimulationTypes();
