/*
 * Discards the message and reads the config only for the load.
 */
#include "game/framework/EditorDebug.h"

#include "game/config/Config.h"

void EditorDebug::Log(const std::string&) { (void)Config::SundryConfig(); }
