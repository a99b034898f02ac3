#pragma once
// A value between a minimum and a maximum (progress bars, volume settings).
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable {
public:
    // The bar that shows the value: its right anchor follows the normalised value, its left anchor
    // stays at 0 (so a fill stretched over the slider's width shows the fraction).
    Ref<RectTransform> fillRect;

    void Awake() override { UpdateFill(); }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // Reclamps the value (notifying when that changes it); `max` below `min` is raised to `min`.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); listeners hear the value when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value) {
        value_ = Clamp(value);
        UpdateFill();
    }
    // The value as a fraction of the range; 0 for an empty range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(math::Lerp(min_, max_, math::Clamp01(t))); }

    int AddValueChangedListener(std::function<void(float)> listener) {
        return onValueChanged_.AddListener(std::move(listener));
    }
    void RemoveValueChangedListener(int id) { onValueChanged_.RemoveListener(id); }
    void RemoveAllValueChangedListeners() { onValueChanged_.RemoveAllListeners(); }

private:
    float Clamp(float value) const;
    void UpdateFill();

    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    UIEvent<float> onValueChanged_;
};

}  // namespace engine
