#pragma once
// What grass and trash zones share: a trigger volume the player clears by walking over it with the
// matching machine. Every `detectionInterval` the zone casts a ray down from the machine's work point
// onto its ground (`grassLayer`), removes the indexed objects in the square round the hit, counts its
// progress and throws a money burst per `flyMoneyInterval` of it; above `cleanAllPercentage` the rest
// goes at once and "OnGrassAreaClean" is raised, once.
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/areaclean/ClearAreaMachineType.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/areaclean/ZoneLayers.h"

class AreaMoneyCreator;
class IAreaObjGenerator;
class IClearAreaMachine;
class Player;
class QuadtreeContainer;

class MachineClearArea : public engine::Component, public IOriginalCleanArea {
public:
    Area type = Area::StartArea;
    bool isInitialize = false, isClean = false, isSubArea = false, isAreaStart = false;
    float clearPercent = 0;
    int totalGrassCount = 100;  // objects generated
    ClearAreaMachineType areaMachineType = ClearAreaMachineType::Mower;
    float lastTriggeredPercentage = 0;
    float cleanAllPercentage = 0.95f;  // completes when the progress is strictly above
    engine::Ref<engine::ParticleSystem> areaCleanEffect;
    bool needFlyMoney = true;
    float flyMoneyInterval = 0.1f;  // progress between money bursts
    int clearedGrassCount = 0;
    double nextDetectionTime = 0;  // game time of the next removal step
    float detectionInterval = 0.2f;
    float removeRadius = 2;
    int grassLayer = kGrassLayerMask;

    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    Area GetAreaType() const override { return type; }
    bool IsSubArea() const override { return isSubArea; }
    bool IsInitialize() const override { return isInitialize; }
    bool IsClean() const override { return isClean; }
    float ClearPercent() const override { return clearPercent; }
    void StartArea() override { isAreaStart = true; }
    void ResetArea() override;

    // The player's current machine exists, is of this zone's kind and is open.
    bool CheckMachineIsWork();
    // Counts one removed object (an inactive one is ignored) and throws a burst per progress step.
    void RemoveGrass(engine::SceneObject& object);
    virtual void MowerModelSetAcitve(bool active) = 0;
    QuadtreeContainer* Container() const;

protected:
    // Takes the generator, container and money creator and generates; returns the objects placed.
    int GenerateObjects();
    // The completion's shared steps: clear all, effect, sound, the working machine closed.
    void ClearAllAndClose();
    void RemovalStep(IClearAreaMachine& machine);
    virtual void HandOver(IClearAreaMachine& machine, engine::SceneObject& object) = 0;
    virtual void AfterRemovalStep() {}
    virtual void OnPlayerStays() {}
    virtual bool ClosesOnExit() const = 0;
    Player* FindPlayer();

    template <class T>
    static void ReflectShared(engine::Fields<T>& f) {
        f.Field("area", &T::type)
            .Field("isSubArea", &T::isSubArea)
            .Field("totalGrassCount", &T::totalGrassCount)
            .Field("areaMachineType", &T::areaMachineType)
            .Field("cleanAllPercentage", &T::cleanAllPercentage)
            .Field("areaCleanEffect", &T::areaCleanEffect)
            .Field("needFlyMoney", &T::needFlyMoney)
            .Field("flyMoneyInterval", &T::flyMoneyInterval)
            .Field("detectionInterval", &T::detectionInterval)
            .Field("removeRadius", &T::removeRadius)
            .Field("grassLayer", &T::grassLayer);
    }

    engine::Ref<AreaMoneyCreator> areaMoneyCreator_;
    engine::Ref<engine::Component> generator_;
    engine::Ref<QuadtreeContainer> quadtreeContainer_;
    engine::Ref<Player> player_;
};
