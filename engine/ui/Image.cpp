/*
 * Limits the fill to [0, 1] as it is stored.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }

}  // namespace engine
