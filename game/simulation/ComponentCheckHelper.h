#pragma once
// Read-only questions the state machines ask about a customer. All but the first three read their
// state's record and throw MissingComponentError when the customer is not in that state.
namespace Project::Helper::ComponentCheckHelper {

struct CustomerStateHelper {
    static bool IsTableOrderCustomer(int entityId);
    static bool IsWaitForOtherCustomer(int entityId);
    // False, not an error, for a customer still walking to its line point.
    static bool AtCounterLineUpFirst(int entityId);
    static bool IsGetCleanChair(int entityId);
    static bool IsNeedDicCreate(int entityId);
    static bool IsWaitFoodEnough(int entityId);
    static bool IsPayDone(int entityId);
    static bool IsArrivedChair(int entityId);
    static bool IsPutFoodComplete(int entityId);
    static bool IsSitComplete(int entityId);
    static bool IsAllPartnerSitDown(int entityId);
    static bool IsAllPartnerFoodEnough(int entityId);
    static bool IsEatCompolete(int entityId);
    static bool IsSleepComplete(int entityId);
    static bool IsLeaveComplete(int entityId);
};

}  // namespace Project::Helper::ComponentCheckHelper
