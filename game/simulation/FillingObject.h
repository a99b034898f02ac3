#pragma once
// The world-space progress bar over characters and stations: a filled image on a canvas of its own.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
template <class T>
class Fields;
}

class FillingObject : public engine::Component {
public:
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Canvas> canvas;

    // Enables or disables the bar's canvas.
    void Show(bool show);
    // Clamped to 0..1.
    void SetFill(float value);

    static void Reflect(engine::Fields<FillingObject>& f);
};
