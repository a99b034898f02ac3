#pragma once
// The currency icons shown by reward cells, rewards and dialogs (sprite names under "Icons/").
#include <string>

#include "engine/data/Reflection.h"

struct IconConfig {
    std::string moneyIcon;
    std::string gemIcon;
    std::string expIcon;
    std::string ticketIcon;

    static void Reflect(engine::Fields<IconConfig>& f) {
        f.Field("moneyIcon", &IconConfig::moneyIcon)
            .Field("gemIcon", &IconConfig::gemIcon)
            .Field("expIcon", &IconConfig::expIcon)
            .Field("ticketIcon", &IconConfig::ticketIcon);
    }
};
