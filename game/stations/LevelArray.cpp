/*
 * Reports an empty per-level array once, naming its owner and field, without stopping the load.
 */
#include "game/stations/LevelArray.h"

#include "engine/log/Log.h"

bool LevelArray::CheckNotEmpty(const std::string& owner, const char* field, size_t size) {
    if (size > 0) return true;
    engine::Log::Error(owner + ": " + field + " is empty, every build level reads its default");
    return false;
}
