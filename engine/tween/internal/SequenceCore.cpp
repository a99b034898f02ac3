/*
 * Collects tweens and callbacks on one timeline, then plays them from the sequence's own time.
 * Insert, InsertCallback and Extend ask CanChange first, so the entry list is frozen once playback
 * begins. Evaluate then walks the entries in start order and hands each nested tween its local
 * time, while Rewind and KillTarget pass down to the same entries.
 */
#include "engine/tween/internal/SequenceCore.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine::internal {

bool SequenceCore::CanChange() const {
    if (begun || !IsActive()) {
        Log::Warning("Sequence: entries can only be added before the sequence starts; ignored");
        return false;
    }
    return true;
}

// upper_bound places the entry after those with an equal time: a new entry at 1 among 0, 1, 2 goes
// between 1 and 2.
void SequenceCore::Place(Entry entry, float end) {
    auto at = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                               [](float t, const Entry& e) { return t < e.at; });
    entries_.insert(at, std::move(entry));
    duration_ = std::max(duration_, end);
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) return false;
    if (!tween || tween.get() == this || tween->parent || tween->begun || !tween->IsActive()) {
        Log::Warning("Sequence: only a fresh tween that is in no other sequence can be added; ignored");
        return false;
    }
    if (tween->loops < 0) {
        Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
        tween->loops = 1;
    }
    // From here the manager neither steps nor keeps the tween, and a second Insert refuses it.
    tween->parent = this;
    at = std::max(at, 0.0f);
    Place(Entry{at, tween, nullptr}, at + tween->Span());
    lastStart_ = at;
    return true;
}

bool SequenceCore::InsertCallback(float at, std::function<void()> callback) {
    if (!CanChange()) return false;
    at = std::max(at, 0.0f);
    Place(Entry{at, nullptr, std::move(callback)}, at);
    lastStart_ = at;
    return true;
}

bool SequenceCore::Extend(float seconds) {
    if (!CanChange()) return false;
    duration_ += std::max(seconds, 0.0f);
    return true;
}

void SequenceCore::Evaluate(float position) {
    // No entry is added once begun, so indices stay valid while callbacks run.
    for (Entry& e : entries_) {
        // Entries are sorted, so all later ones are still ahead too.
        if (position < e.at) break;
        if (e.tween) {
            e.tween->GoTo(position - e.at);
        } else if (!e.fired) {
            // Set before the call: a callback that kills this sequence with completion re-enters
            // Evaluate and must not fire again.
            e.fired = true;
            if (e.callback) e.callback();
        }
        // A nested tween or callback may have ended this sequence.
        if (!IsActive()) return;
    }
}

void SequenceCore::Rewind() {
    TweenCore::Rewind();
    for (Entry& e : entries_) {
        e.fired = false;
        if (e.tween && !e.tween->killed) e.tween->Rewind();
    }
}

int SequenceCore::KillTarget(const ObjectLife* life, bool complete) {
    int killed = TweenCore::KillTarget(life, complete);
    if (killed) return killed;
    for (Entry& e : entries_)
        if (e.tween) killed += e.tween->KillTarget(life, complete);
    return killed;
}

}  // namespace engine::internal
