#pragma once
// One row of the reward popup: an icon, an optional count text and an optional new-item mark.
#include <string>

struct RewardUIItemInfo {
    std::string sprite;
    bool showText = false;
    std::string content;
    bool showNew = false;
};
