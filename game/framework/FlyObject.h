#pragma once
// The flight of an item, bill or icon from where it is to where it goes. A giver adds the component
// (or reuses the one the object has) and starts a flight; at most one flight runs on it, and a new one
// replaces the running one without calling the replaced flight's callback. Arc flights follow rendered
// frames and scaled time; the scatter-then-home flight of collected bills follows fixed steps.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/task/Routines.h"

class FlyObject : public engine::Component {
public:
    // The object's flight component that is not being removed, or a new one.
    static FlyObject& Of(engine::SceneObject& object);

    // Onto a target that may move: its current world position plus localOffset (world axes), read every
    // frame, ending in its rotation. Starts in the frame of the call. A target that goes away ends the
    // flight with an error log and no callback.
    void FlyToTransform(engine::SceneObject& target, engine::Vec3 localOffset, float jumpTime, float jumpHeight,
                        std::function<void()> onJumpComplete, bool autoDestory = true);
    // To a fixed world position and rotation; starts on the next frame.
    void FlyToPosition(engine::Vec3 position, engine::Quat rotation, float jumpTime, float jumpHeight,
                       std::function<void()> onJumpComplete, bool AutoDestory = true);
    // As FlyToPosition, in the parent's space.
    void FlyToLocalPosition(engine::Vec3 localPosition, engine::Quat localRotation, float jumpTime, float jumpHeight,
                            std::function<void()> onJumpComplete, bool AutoDestory = true);
    // Scatters to a random point up to exploreRange away (never below the start), then homes in on the
    // target spinning and shrinking to half size; speed in units per second.
    void ExploreFlyTo(engine::SceneObject& to, float exploreRange, float speed, std::function<void()> OnAnimDone);

    bool IsFlying() const { return flight_.IsRunning(); }
    // Stops the running flight without its callback.
    void Stop();

    // start + (end − start) × clamp(t, 0, 1), raised along world up by 4 × height × t × (1 − t).
    static engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t);

private:
    enum class Space { World, Local };

    engine::Task<void> ArcToTransform(engine::Ref<engine::SceneObject> target, engine::Vec3 offset, float jumpTime,
                                      float jumpHeight, std::function<void()> done, bool autoDestroy, int flight);
    engine::Task<void> ArcToPoint(Space space, engine::Vec3 end, engine::Quat endRotation, float jumpTime,
                                  float jumpHeight, std::function<void()> done, bool autoDestroy, int flight);
    engine::Task<void> Explore(engine::Ref<engine::SceneObject> to, float range, float speed,
                               std::function<void()> done, int flight);
    int Begin();
    // After the callback, unless the callback started another flight here.
    void Finish(int flight, bool remove);

    engine::RoutineHandle flight_;
    int flightId_ = 0;
};
