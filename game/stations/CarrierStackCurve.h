#pragma once
// How a player's stack sways: the shift per unit of speed, how strongly each relative stack height
// follows it, and the shape of the spring-back when the player stops.
#include <vector>

#include "engine/data/Reflection.h"

class CarrierStackCurve {
public:
    // A piecewise-linear curve; clamped to its first and last keys, 0 without keys.
    struct Curve {
        struct Key {
            float time = 0;
            float value = 0;
            static void Reflect(engine::Fields<Key>& f) { f.Field("time", &Key::time).Field("value", &Key::value); }
        };
        std::vector<Key> keys;  // in rising time

        float Evaluate(float time) const;
        static void Reflect(engine::Fields<Curve>& f) { f.Field("keys", &Curve::keys); }
    };

    float ShiftMultiplier = 0.1f;
    Curve YCurve;       // over relative stack height 0 to 1
    Curve SpringCurve;  // over spring-back time

    static void Reflect(engine::Fields<CarrierStackCurve>& f) {
        f.Field("ShiftMultiplier", &CarrierStackCurve::ShiftMultiplier)
            .Field("YCurve", &CarrierStackCurve::YCurve)
            .Field("SpringCurve", &CarrierStackCurve::SpringCurve);
    }
};
