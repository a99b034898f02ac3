#pragma once
// The zones of a level (no value 0).
#include <string>

enum class Area {
    StartArea = 1, Area1, Area2, Area3, Area4, Area5, Area6, Area7, Area8, Area9, Area10,
    Area11, Area12, Area13, Area14, Area15, Area16, Area17, Area18, Area19, Area20,
};

std::string AreaName(Area area);
// Makes areas readable by name in scenes and designer assets.
void RegisterAreaNames();
