#pragma once
// The layer generated zone objects and zone grounds sit on ("Grass").
constexpr int kGrassLayer = 9;
constexpr int kGrassLayerMask = 1 << kGrassLayer;
