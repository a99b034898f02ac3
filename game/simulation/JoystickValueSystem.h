#pragma once
#include <cstring>

#include "engine/core/Math.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/ISystem.h"

namespace Project::GamePlay::Ecs {

// The player's stick reading of this frame becomes a camera-relative direction at full speed, a
// target heading (kept while the stick is released) and the walking flag; the reading is consumed.
class JoystickValueSystem : public engine::ecs::ISystem {
public:
    void Init(engine::ecs::World& world) override;
    void Run(engine::ecs::World& world) override;

private:
    // The last input of a derived value and the value: the camera and the stick mostly hold still
    // from frame to frame, and the same bits give the same value without the trigonometry.
    template <class In, class Out>
    struct Memo {
        template <class Derive>
        const Out& Of(const In& input, Derive derive) {
            if (!known || std::memcmp(&in, &input, sizeof input) != 0) {
                in = input;
                out = derive(input);
                known = true;
            }
            return out;
        }

        In in{};
        Out out{};
        bool known = false;
    };

    engine::ecs::Filter* readings_ = nullptr;
    Memo<engine::Quat, float> cameraYaw_;    // from the camera's world rotation
    Memo<float, engine::Quat> cameraTurn_;   // from the camera's yaw
    Memo<engine::Vec2, float> stickHeading_;  // degrees from the stick's forward
};

}  // namespace Project::GamePlay::Ecs
