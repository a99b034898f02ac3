#pragma once
// What the ad-mediation client tells about an advert: who served it and what it paid.
#include <string>

namespace engine {

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;     // "REWARDED" for rewarded videos
    std::string networkName;  // the network that served the impression
    std::string placement;
    double revenue = 0.0;     // US dollars; 0 until the impression is paid
};

struct AdError {
    int code = 0;
    std::string message;
};

}  // namespace engine
