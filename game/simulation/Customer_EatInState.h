#pragma once
// The life of an eat-in customer, kept in its CustomerState record. Numbers are fixed.
namespace EatInSystem {

enum class Customer_EatInState : int {
    None = 0,
    MovingToTheCounter = 1,
    WaitForCleanChair = 2,
    WaitForCreateNeed = 3,
    WaitForFoodEnough = 4,
    WaitForCashing = 5,
    MoveToChair = 6,
    PutOnFood = 7,
    Sit = 8,
    Eat = 9,
    Sleep = 10,
    Leave = 11,
    WaitForPartnerToSitDown = 12,
    WaitForPartnerToEat = 13,
};

}  // namespace EatInSystem
