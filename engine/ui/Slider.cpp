/*
 * Keeps a slider's value within its range and mirrors it in the fill bar's anchors before telling
 * listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetRange(float min, float max) {
    min_ = min;
    // std::clamp in Clamp requires min_ <= max_.
    max_ = std::max(min, max);
    SetValue(value_);
    UpdateFill();  // the same value may sit elsewhere in the new range
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    float v = Clamp(value);
    if (v == value_) return;
    // Stored before the listeners run, so one that reads Value sees the new value.
    value_ = v;
    UpdateFill();
    onValueChanged_.Invoke(v);
}

// In a range of 10 to 30, the value 15 gives 0.25.
float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

float Slider::Clamp(float value) const {
    float v = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::UpdateFill() {
    if (RectTransform* fill = fillRect.Get()) {
        fill->SetAnchorMin({0, fill->AnchorMin().y});
        fill->SetAnchorMax({NormalizedValue(), fill->AnchorMax().y});
    }
}

}  // namespace engine
