#pragma once
// Plays every tween of an application. Made on first use as a service of the current application,
// where it installs an Update frame hook: tweens advance after the components' Update, on each
// tween's own clock (game time by default, real time when asked). A tween made during a frame
// before the hook runs advances in that same frame; one made while tweens are updating (from a
// tween's callback) waits for the next frame.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Application;
class Object;
class Transform;

namespace internal {
class TweenCore;
}

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager of the current application, made when first asked for.
    static TweenManager& Current();

    // Kills every tween acting on `target` (also inside sequences). Returns how many.
    int Kill(const Object& target, bool complete = false);
    // The tweens of a transform act on its scene object.
    int Kill(const Transform& target, bool complete = false);
    void KillAll(bool complete = false);

    // Advances every tween by the frame's scaled or real time; the frame hook calls it.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Tweens neither finished nor killed, sequences counted once.
    size_t ActiveCount() const;

    // Seeds the random stream that shakes draw from.
    void SetRandomSeed(uint64_t seed) { random_ = seed; }
    uint64_t NextRandom();

    // [SECTION] used by tween handles
    void Add(const std::shared_ptr<internal::TweenCore>& tween);

private:
    Application* app_ = nullptr;
    int hookId_ = 0;
    std::vector<std::shared_ptr<internal::TweenCore>> tweens_;
    std::vector<std::shared_ptr<internal::TweenCore>> added_;
    bool updating_ = false;
    uint64_t random_ = 0x5EED;
};

}  // namespace engine
