#pragma once
// The ride mounts on the player: the two lists of mounts (for the two groups of the RVTest A/B test),
// the character model that is offset while riding, and the walking dust.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
class Fields;
}

enum class BikeName { Null = 0, 平衡车 = 1, Scooter = 2 };

struct BikeConfig {
    BikeName bikeName = BikeName::Null;
    engine::Vec3 actorOffset{};  // local position of the character model while riding
    float MoveMul = 1.5f;        // speed multiplier while riding
    engine::Ref<engine::SceneObject> bikeModel;

    static void Reflect(engine::Fields<BikeConfig>& f);
};

class BikeContainer : public engine::Component {
public:
    std::vector<BikeConfig> bikeConfigs;
    std::vector<BikeConfig> bikeConfigs_B;
    // Replaced by the new model when a skin is chosen.
    engine::Ref<engine::SceneObject> stickManTran;
    engine::Ref<engine::ParticleSystem> vfx_walkSmoke;
    float GetBikeMoveMul = 1;
    BikeName curActiveBike = BikeName::Null;

    // Mounts the ride. A ride the active list lacks is logged and ignored; a second mount replaces the
    // first's model and multiplier but not its tag or layer weight.
    void ActivateBike(BikeName name);
    void DisActivateBike();
    // Only when that ride is the current one.
    void DisActivateBike(BikeName name);
    // The first record of the active list with that name; null after logging.
    const BikeConfig* GetBikeConfig(BikeName name) const;

    static void Reflect(engine::Fields<BikeContainer>& f);

private:
    const std::vector<BikeConfig>& ActiveList() const;
    void HideModels() const;
};

void RegisterBikeNames();
