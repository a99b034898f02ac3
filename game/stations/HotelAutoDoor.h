#pragma once
// The hotel's sliding entrance: two door leaves that slide apart while customers stand in its volume
// and close once the last one has left. Only colliders on the "Customer" layer count; the player
// does not open it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
template <class T>
class Fields;
}  // namespace engine

class HotelAutoDoor : public engine::Component {
public:
    engine::Ref<engine::SceneObject> leftDoor;
    engine::Ref<engine::SceneObject> rightDoor;
    float openDistance = 1.5f;
    float animationDuration = 0.5f;
    int customerLayer = 0;
    int customerCount = 0;
    engine::Vec3 leftDoorClosedPosition{};
    engine::Vec3 rightDoorClosedPosition{};

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void Reflect(engine::Fields<HotelAutoDoor>& f);

private:
    void Slide(float leftX, float rightX, bool opening);
};
