#pragma once
// Marks a button the templates want to draw the eye to; it does nothing by itself.
#include "engine/core/Component.h"
#include "engine/data/Reflection.h"

class ButtonBreathe : public engine::Component {
public:
    static void Reflect(engine::Fields<ButtonBreathe>&) {}
};
