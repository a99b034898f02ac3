#pragma once
// A timeline of tweens and callbacks. Entries are kept by start time (insertion order among equal
// times) and brought up to the sequence's time one after another, so a tween that follows another
// reads its start values after the first has finished, even within one long frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/internal/TweenCore.h"

namespace engine::internal {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    float Duration() const override { return duration_; }
    float LastStart() const { return lastStart_; }
    // False (and nothing added) once the sequence has started or when `tween` cannot be nested.
    bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
    bool InsertCallback(float at, std::function<void()> callback);
    bool Extend(float seconds);

    void Rewind() override;
    int KillTarget(const ObjectLife* life, bool complete) override;

protected:
    void Begin() override {}
    void Evaluate(float position) override;

private:
    struct Entry {
        float at;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    bool CanChange() const;
    void Place(Entry entry, float end);

    std::vector<Entry> entries_;
    float duration_ = 0;
    float lastStart_ = 0;
};

}  // namespace engine::internal
