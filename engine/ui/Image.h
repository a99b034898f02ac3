#pragma once
// A sprite drawn in its rectangle; a filled image shows only `FillAmount` of it (progress bars,
// cool-down rings).
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    // A resource path under the icons or atlases; empty draws a plain colour.
    std::string sprite;
    ImageType type = ImageType::Simple;
    ImageFillMethod fillMethod = ImageFillMethod::Horizontal;
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    // Clamped to [0, 1].
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1;
};

}  // namespace engine
