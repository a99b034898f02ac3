#include "game/simulation/FillingObject.h"

#include <algorithm>

#include "engine/data/Reflection.h"

void FillingObject::Show(bool show) {
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(show);
}

void FillingObject::SetFill(float value) {
    // A NaN (a zero-length timer) must not reach the image: it would fail every later comparison.
    if (!(value >= 0)) value = 0;
    if (engine::Image* image = fill.Get()) image->SetFillAmount(std::min(value, 1.0f));
}

void FillingObject::Reflect(engine::Fields<FillingObject>& f) {
    f.Field("fill", &FillingObject::fill).Field("canvas", &FillingObject::canvas);
}
