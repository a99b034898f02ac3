#pragma once
// Makes the services' components known to scenes and templates by their type names.
void RegisterServicesTypes();
