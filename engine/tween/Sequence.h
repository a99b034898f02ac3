#pragma once
// A tween made of other tweens, intervals and callbacks placed on one timeline. A tween added to a
// sequence is driven by it alone. Entries are added before the sequence starts (in the frame it is
// created); it plays on linear time and does not loop.
//   auto s = Sequence::Create();
//   s.Append(Tween::Move(t, p, 1.0f)).AppendCallback(onArrived).AppendInterval(hold).AppendCallback(onDone);
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the current end of the sequence.
    Sequence& Append(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    // At the same start as the entry added last.
    Sequence& Join(const Tween& tween);
    // At `at` seconds from the start of the sequence.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& InsertCallback(float at, std::function<void()> callback);
};

}  // namespace engine
