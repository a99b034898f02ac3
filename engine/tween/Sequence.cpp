/*
 * Builds a timeline by passing each call on to the core that Create makes and hands to the tween
 * manager. Append calls place an entry at the duration reached so far, so their order sets the
 * playback order. On a default-built Sequence the calls do nothing but return it.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/SequenceCore.h"

namespace engine {

namespace {

// The cast is unchecked: it holds because Create stores a SequenceCore in core_.
internal::SequenceCore* Timeline(const std::shared_ptr<internal::TweenCore>& core) {
    return static_cast<internal::SequenceCore*>(core.get());
}

}  // namespace

Sequence Sequence::Create() {
    Sequence s;
    s.core_ = std::make_shared<internal::SequenceCore>();
    TweenManager::Current().Add(s.core_);
    return s;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) Timeline(core_)->Insert(core_->Duration(), tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) Timeline(core_)->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) Timeline(core_)->InsertCallback(core_->Duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // After a 1 s tween appended at 0 and a second one appended behind it, a join starts at 1.
    if (core_) Timeline(core_)->Insert(Timeline(core_)->LastStart(), tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (core_) Timeline(core_)->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (core_) Timeline(core_)->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
