#pragma once
// A tween of one value read and written through functions: from the value found when it starts
// (or a fixed start) to an end value, or by an amount when relative.
#include <functional>
#include <optional>
#include <utility>

#include "engine/tween/internal/TweenCore.h"

namespace engine::internal {

template <class T>
class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Mix = T (*)(const T& from, const T& to, float t);
    using Combine = T (*)(const T& from, const T& by);

    ValueTween(Getter get, Setter set, T end, float duration, Mix mix, Combine combine)
        : get_(std::move(get)), set_(std::move(set)), end_(end), duration_(duration), mix_(mix),
          combine_(combine) {}

    void SetFixedStart(T from) { fixedStart_ = from; }
    float Duration() const override { return duration_; }

protected:
    void Begin() override {
        from_ = fixedStart_ ? *fixedStart_ : get_();
        to_ = relative ? combine_(from_, end_) : end_;
    }
    void Evaluate(float position) override {
        float t = duration_ > 0 ? position / duration_ : 1.0f;
        set_(mix_(from_, to_, EvaluateEase(ease, t)));
    }

private:
    Getter get_;
    Setter set_;
    T end_;
    float duration_;
    Mix mix_;
    Combine combine_;
    std::optional<T> fixedStart_;
    T from_{};
    T to_{};
};

}  // namespace engine::internal
