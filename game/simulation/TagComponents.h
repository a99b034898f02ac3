#pragma once
// Simulation records without fields: their presence is the information.
namespace Project::GamePlay::Ecs {

// [SECTION] entity kinds
struct PlayerTag {};
struct CarrierComponent {};
struct TableOrder {};
struct WaitOtherCustomer {};

// [SECTION] counter line
struct RemoveInLine {};
struct Cahsier {};

// [SECTION] the kind of seat a customer was given
struct TableChair {};
struct DeckChair {};
struct PoolTableChair {};
struct InWaterTableChair {};

// [SECTION] movement, swimming and the player's equipment
struct StopMove {};
struct StopRotate {};
struct Swim {};
struct StopSwim {};
struct Scooter {};
struct CleanMachine {};
struct CutMachine {};
struct Mower {};
struct IsBonus {};

// [SECTION] removal and storage requests
struct Destroy {};
struct ClearStorage {};
struct ItemGive {};

// [SECTION] processing-table states
struct OutputFull {};
struct OutputStore {};
struct InputEmpty {};
struct Working {};

// [SECTION] staff task states of the entity-driven staff loop
struct CleanerWorking {};
struct GoCleaning {};
struct GoPutting {};
struct GoTakeing {};
struct PutFood {};
struct PutTrash {};
struct TakeFood {};
struct TakeTrash {};
struct MoveToTarget {};

}  // namespace Project::GamePlay::Ecs
