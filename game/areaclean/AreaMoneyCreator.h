#pragma once
// Throws a zone's money bursts; a burst nobody touched is collected for the player after a delay.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/data/Reflection.h"
#include "engine/task/Task.h"

class MoneyBurst;

class AreaMoneyCreator : public engine::Component {
public:
    int flyMoneyCount = 5;         // bills per burst
    double flyMoneyValue = 10;     // cash a burst holds in total
    float moneyBurstRadius = 1.5f; // radius of the burst's pickup sphere
    float lateToCollectTime = 3;   // seconds before the automatic pickup

    MoneyBurst& CreateMoneyBurstCollector(engine::Vec3 position);

    static void Reflect(engine::Fields<AreaMoneyCreator>& f) {
        f.Field("flyMoneyCount", &AreaMoneyCreator::flyMoneyCount)
            .Field("flyMoneyValue", &AreaMoneyCreator::flyMoneyValue)
            .Field("moneyBurstRadius", &AreaMoneyCreator::moneyBurstRadius)
            .Field("lateToCollectTime", &AreaMoneyCreator::lateToCollectTime);
    }
};
