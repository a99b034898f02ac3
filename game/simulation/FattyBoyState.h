#pragma once
// The life of the big-eater customer, kept in its FattyBoyStateComponent record. Numbers are fixed.
namespace EmergentEvent {

enum class FattyBoyState : int {
    None = 0,
    WaitForCleanChair = 1,
    WaitForCreateNeed = 2,
    WaitForFoodEnough = 3,
    MoveToChair = 4,
    PutOnFood = 5,
    Sit = 6,
    Eat = 7,
    Leave = 8,
};

}  // namespace EmergentEvent
