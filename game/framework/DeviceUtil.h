#pragma once
// The device's identity as the engine reports it: the application's engine::DeviceInfo service, or,
// when none is installed, an identifier that lives for this run only.
#include <string>

class DeviceUtil {
public:
    static std::string DeviceIdentifier();
    static std::string DeviceModel();
};
