#pragma once
// Keeps one cleaner on detergent: the cleaner works only while the detergent house is built and its
// receive storage holds detergent, and one unit is used up every consumeItemInterval seconds. When
// supply runs out the cleaner stops and, a second later, asks for detergent with its need bubble, two
// camera shots and the house's arrow.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "game/stations/Cleaner.h"
#include "game/stations/DetergentProductHouse.h"

class BarCleanerRequestHandler : public engine::Component {
public:
    engine::Ref<DetergentProductHouse> productHouse;
    engine::Ref<EatInSystem::Cleaner> cleaner;
    float consumeItemInterval = 500;  // seconds per unit used up
    float consumeItemTimer = 0;
    float orderCheckTimeInterval = 1;  // seconds between two supply checks
    float orderCheckTimer = 0;

    void Update() override;

    bool CheckOrderEnough() const;
    void SetCleanerState(bool isEnough);
    // Whether the cleaner works (its home starts it when hired; this handler stops it without supply).
    bool CleanerWorking() const { return cleaner && cleaner->IsProgressing(); }

    static void Reflect(engine::Fields<BarCleanerRequestHandler>& f) {
        f.Field("productHouse", &BarCleanerRequestHandler::productHouse)
            .Field("cleaner", &BarCleanerRequestHandler::cleaner)
            .Field("consumeItemInterval", &BarCleanerRequestHandler::consumeItemInterval)
            .Field("orderCheckTimeInterval", &BarCleanerRequestHandler::orderCheckTimeInterval);
    }

private:
    void AskForSupply();

    engine::RoutineHandle ask_;
};
