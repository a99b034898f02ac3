#pragma once
// What the outside-service reports say about the player: level, stars, experience level, play time
// and the device identity. Every such read of the services goes through here.
#include <string>

class PlayerFacts {
public:
    static int Level();
    static int StarCount();
    // The star count as at least three digits with leading zeros ("007").
    static std::string StarText();
    static int ExpLevel();
    // Whole seconds of play in real time and in game time.
    static int AppOpenTime();
    static int AppOpenTimeScaled();
    static std::string DeviceIdentifier();

    static std::string ThreeDigits(int value);
};
