#pragma once
// The layer generated zone objects and zone grounds sit on ("Grass").
constexpr int kGrassLayer = 9;
constexpr int kGrassLayerMask = 1 << kGrassLayer;
// The layer of the solid obstacles inside zones (boulders, pool rails); the levels' zone managers name
// it in `forbiddenLayers`, so generation keeps clear of the ground under them.
constexpr int kZoneObstacleLayer = 12;
constexpr int kZoneObstacleLayerMask = 1 << kZoneObstacleLayer;
