#pragma once
// Makes the stations' components and enums readable by name in scenes and templates. Safe to call
// more than once.
void RegisterStationsTypes();
