#pragma once
// The HUD is on screen from start-up, before the A/B groups and the first level's tables exist;
// its cells read those tables only once they do (the level load's loading-done notice refreshes them).
namespace HudTables {
bool Ready();
}
