#pragma once
// Simulation records of processing tables, staff targets, the bonus meter and cash-pile filling.
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/simulation/TransformRef.h"

class ProcessingOutputStorage;
class ProcessingInputStorage;
class CleanZone;
class ChefTable;
class MoneyStock;
namespace EatInSystem {
class EatInTable;
class WashUpSink;
}  // namespace EatInSystem

namespace Project::GamePlay::Ecs {

struct ProcessingTable {
    engine::Ref<ProcessingOutputStorage> output;
    engine::Ref<ProcessingInputStorage> input;
    TransformRef processingPoint;
    engine::Ref<engine::ParticleSystem> vfx_Smoke;
    int chefAnimatorEntityId = 0;  // the entity whose animator shows the chef working
};

struct Cleaning {
    engine::Ref<CleanZone> cleanZone;
};

struct NeedClean {
    engine::Ref<CleanZone> cleanZone;
};

struct TargetChefTable {
    engine::Ref<ChefTable> targetChefTable;
};

struct TargetTable {
    engine::Ref<EatInSystem::EatInTable> targetTable;
};

struct TargetTrashCan {
    engine::Ref<EatInSystem::WashUpSink> targetTrashCan;
};

struct BonusScore {
    float scoreValue = 0;           // 0 to 1
    float normalBonusDecrease = 0;  // drop per second outside the bonus phase
    float isBonusDecrease = 0;      // drop per second in the bonus phase
};

struct BonusScoreAdd {
    float addValue = 0;
};

struct MoneyGenerationTask {
    int moneyCount = 0;  // bills to make
    engine::Ref<MoneyStock> moneyStock;
    engine::Vec3 position{};  // where bills appear
    double totalValue = 0;    // cash the pile gains at the end
    std::function<void()> callback;
    int generatedAmount = 0;  // bills made so far
};

}  // namespace Project::GamePlay::Ecs
