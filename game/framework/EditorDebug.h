#pragma once
// A log call that writes nothing in the game; it only makes sure the tuning asset is loaded.
#include <string>

class EditorDebug {
public:
    static void Log(const std::string& message);
};
