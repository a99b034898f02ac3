#pragma once
// A weak handle to a scene object or component. It reads as empty once the target is destroyed
// (at the end of the frame in which Destroy was called). A handle made with TrackGeneration also
// reads as empty once a pool hands the target out again.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

enum class TrackGeneration { No, Yes };

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, TrackGeneration track = TrackGeneration::No) { Reset(target, track); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.target_), life_(other.life_), generation_(other.generation_),
                               trackGeneration_(other.trackGeneration_) {}

    void Reset(T* target = nullptr, TrackGeneration track = TrackGeneration::No) {
        target_ = target;
        life_ = target ? static_cast<const Object*>(target)->Life() : nullptr;
        generation_ = target ? life_->generation : 0;
        trackGeneration_ = track == TrackGeneration::Yes;
    }

    T* Get() const {
        if (!life_ || !life_->alive) return nullptr;
        if (trackGeneration_ && life_->generation != generation_) return nullptr;
        return target_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    template <class U>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
    uint32_t generation_ = 0;
    bool trackGeneration_ = false;
};

}  // namespace engine
