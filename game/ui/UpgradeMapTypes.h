#pragma once
// Registers the upgrade station, the upgrade panel and the world map's components.
void RegisterUpgradeAndMapTypes();
