/*
 * Builds the table that turns names in tree documents into task objects and their fields.
 * StaffBehaviour passes the shared registry to the tree loader, which looks up variable kinds and
 * tasks in it. The strings are therefore part of the document format: renaming one here means
 * changing the trees that use it, while renaming a C++ member does not. A new task needs its
 * header included above and an entry in Register before a tree can name it.
 */
#include "game/simulation/BehaviourTree/StaffTasks.h"

#include "engine/bt/TaskRegistry.h"
#include "engine/core/Application.h"
#include "game/simulation/BehaviourTree/AddCash.h"
#include "game/simulation/BehaviourTree/CanCleanTargetCleanZone.h"
#include "game/simulation/BehaviourTree/CanGetTrashOnTable.h"
#include "game/simulation/BehaviourTree/CanOrderFoodToTable.h"
#include "game/simulation/BehaviourTree/CheckBool.h"
#include "game/simulation/BehaviourTree/CheckCarrierState.h"
#include "game/simulation/BehaviourTree/CheckSingleItemStorageState.h"
#include "game/simulation/BehaviourTree/CleaningCleanZone.h"
#include "game/simulation/BehaviourTree/ContainItemInCarrier.h"
#include "game/simulation/BehaviourTree/FillWait.h"
#include "game/simulation/BehaviourTree/GetAvaliableSink.h"
#include "game/simulation/BehaviourTree/GetCanGetFoodSingleItemStorage.h"
#include "game/simulation/BehaviourTree/GetCanPutFoodSingleItemStorage.h"
#include "game/simulation/BehaviourTree/GetCleanableZone.h"
#include "game/simulation/BehaviourTree/GetHasOrderFoodStorage.h"
#include "game/simulation/BehaviourTree/GetItemOnStorage.h"
#include "game/simulation/BehaviourTree/GetNeedCleanTable.h"
#include "game/simulation/BehaviourTree/GetNeedOrderTable.h"
#include "game/simulation/BehaviourTree/GetTrashOnTable.h"
#include "game/simulation/BehaviourTree/GetTrashTable.h"
#include "game/simulation/BehaviourTree/GiveOrderFoodToTable.h"
#include "game/simulation/BehaviourTree/HasCanGetFoodSingleItemStorage.h"
#include "game/simulation/BehaviourTree/HasCanPutFoodSingleItemStorage.h"
#include "game/simulation/BehaviourTree/HasOrderingCustomer.h"
#include "game/simulation/BehaviourTree/MoveToTarget.h"
#include "game/simulation/BehaviourTree/PutItemOnStorage.h"
#include "game/simulation/BehaviourTree/PutTrashToSink.h"
#include "game/simulation/BehaviourTree/SetAnimator.h"
#include "game/simulation/BehaviourTree/SetTableAssistant.h"
#include "game/simulation/BehaviourTree/TargetTableCanClean.h"

namespace Project::GamePlay::BehaviourTree {

namespace {
// Wraps the registry so that creating the service also fills it. The registry member is
// constructed before the constructor body runs, so Register receives a ready object.
struct StaffTaskRegistry {
    StaffTaskRegistry() { StaffTasks::Register(registry); }
    engine::bt::TaskRegistry registry;
};
}  // namespace

// The first call creates and fills the service, and later calls return the same registry. The
// reference belongs to the current application's service, so it should not be kept beyond that
// application.
const engine::bt::TaskRegistry& StaffTasks::Registry() {
    return engine::Application::Current().GetOrAddService<StaffTaskRegistry>().registry;
}

// Fills any registry it is given, so it can be used apart from the shared one. Variable kinds come
// first, then the tasks whose fields use them.
void StaffTasks::Register(engine::bt::TaskRegistry& r) {
    auto& variables = r.Variables();
    // Each kind is registered by the type it holds, matching an alias in SharedVariables.h.
    // StaffBehaviour's typed lookups use the same types: "frontCarrier" is found as
    // engine::Ref<Carrier>.
    variables.Register<engine::Ref<Carrier>>("SharedCarrier");
    variables.Register<engine::Ref<CleanZone>>("SharedCleanZone");
    variables.Register<ItemType>("SharedItemType");
    variables.Register<engine::Ref<SingleItemStorage>>("SharedSingleItemStorage");
    variables.Register<engine::Ref<Storage>>("SharedStorage");
    variables.Register<engine::Ref<EatInSystem::EatInTable>>("SharedTable");
    variables.Register<engine::Ref<EatInSystem::WashUpSink>>("SharedWashUpSink");
    // Named without the Shared prefix: documents write "Transform" for what the code calls
    // SharedTransform. The value is the scene object, from which a task takes the transform.
    variables.Register<engine::Ref<engine::SceneObject>>("Transform");

    // [SECTION] actions
    r.Register<AddCash>("AddCash")
        .Field("cashCount", &AddCash::cashCount)
        .Field("cashUIPopPoint", &AddCash::cashUIPopPoint)
        .Field("addCashMessage1", &AddCash::addCashMessage1)
        .Field("addCashMessage2", &AddCash::addCashMessage2);
    // The document gives the animator parameter as plain text; the task does the hashing.
    r.Register<SetAnimator>("SetAnimator")
        .Field("animatorHashString", &SetAnimator::animatorHashString)
        .Field("enable", &SetAnimator::enable);
    r.Register<CanCleanTargetCleanZone>("CanCleanTargetCleanZone")
        .Field("cleanZone", &CanCleanTargetCleanZone::cleanZone)
        .Field("targetTable", &CanCleanTargetCleanZone::targetTable);
    r.Register<CanGetTrashOnTable>("CanGetTrashOnTable").Field("targetTable", &CanGetTrashOnTable::targetTable);
    r.Register<CleaningCleanZone>("CleaningCleanZone").Field("cleanZone", &CleaningCleanZone::cleanZone);
    r.Register<FillWait>("FillWait").Field("waitTime", &FillWait::waitTime);
    // The key must match the documents letter for letter, so its spelling is fixed by the trees
    // that use it.
    r.Register<GetAvaliableSink>("GetAvaliableSink")
        .Field("washUpSink", &GetAvaliableSink::washUpSink)
        .Field("targetPoint", &GetAvaliableSink::targetPoint);
    // Has the same three field keys as the put variant below, so a tree node can be switched
    // between them by changing the task name alone.
    r.Register<GetCanGetFoodSingleItemStorage>("GetCanGetFoodSingleItemStorage")
        .Field("itemType", &GetCanGetFoodSingleItemStorage::itemType)
        .Field("singleItemStorage", &GetCanGetFoodSingleItemStorage::singleItemStorage)
        .Field("targetPoint", &GetCanGetFoodSingleItemStorage::targetPoint);
    r.Register<GetCanPutFoodSingleItemStorage>("GetCanPutFoodSingleItemStorage")
        .Field("itemType", &GetCanPutFoodSingleItemStorage::itemType)
        .Field("singleItemStorage", &GetCanPutFoodSingleItemStorage::singleItemStorage)
        .Field("targetPoint", &GetCanPutFoodSingleItemStorage::targetPoint);
    r.Register<GetCleanableZone>("GetCleanableZone")
        .Field("servingTable", &GetCleanableZone::servingTable)
        .Field("cleanZone", &GetCleanableZone::cleanZone)
        .Field("cleanZoneTarget", &GetCleanableZone::cleanZoneTarget);
    r.Register<GetHasOrderFoodStorage>("GetHasOrderFoodStorage")
        .Field("targetStorage", &GetHasOrderFoodStorage::targetStorage)
        .Field("targetPoint", &GetHasOrderFoodStorage::targetPoint);
    r.Register<GetItemOnStorage>("GetItemOnStorage")
        .Field("sharedCarrier", &GetItemOnStorage::sharedCarrier)
        .Field("sharedStorage", &GetItemOnStorage::sharedStorage);
    r.Register<GetNeedCleanTable>("GetNeedCleanTable")
        .Field("targetTable", &GetNeedCleanTable::targetTable)
        .Field("targetPoint", &GetNeedCleanTable::targetPoint);
    r.Register<GetNeedOrderTable>("GetNeedOrderTable")
        .Field("targetTable", &GetNeedOrderTable::targetTable)
        .Field("targetPoint", &GetNeedOrderTable::targetPoint);
    // Field keys belong to their task: the table is "table" here, "targetTable" in GetTrashTable
    // and "sharedTable" in SetTableAssistant.
    r.Register<GetTrashOnTable>("GetTrashOnTable").Field("table", &GetTrashOnTable::table);
    r.Register<GetTrashTable>("GetTrashTable")
        .Field("targetTable", &GetTrashTable::targetTable)
        .Field("targetPoint", &GetTrashTable::targetPoint);
    r.Register<GiveOrderFoodToTable>("GiveOrderFoodToTable").Field("table", &GiveOrderFoodToTable::table);
    // targetPoint is a "Transform" variable, so a tree can point it at the bound "idlePoint" to
    // send the staff member back. The two flags are plain bools that start as false for rotating
    // and true for arriving.
    r.Register<MoveToTarget>("MoveToTarget")
        .Field("targetPoint", &MoveToTarget::targetPoint)
        .Field("needRotateToTarget", &MoveToTarget::needRotateToTarget)
        .Field("needArriveToTarget", &MoveToTarget::needArriveToTarget);
    // itemType matters only with needSpecificItem set; otherwise the task takes the type of the
    // carrier's top item.
    r.Register<PutItemOnStorage>("PutItemOnStorage")
        .Field("sharedCarrier", &PutItemOnStorage::sharedCarrier)
        .Field("sharedStorage", &PutItemOnStorage::sharedStorage)
        .Field("needSpecificItem", &PutItemOnStorage::needSpecificItem)
        .Field("itemType", &PutItemOnStorage::itemType);
    // The carrier can be either of the variables StaffBehaviour binds, "frontCarrier" or
    // "backCarrier".
    r.Register<PutTrashToSink>("PutTrashToSink").Field("sink", &PutTrashToSink::sink).Field("carrier", &PutTrashToSink::carrier);
    r.Register<SetTableAssistant>("SetTableAssistant").Field("sharedTable", &SetTableAssistant::sharedTable);
    // It only tests the table, but it derives from Action and so is listed with the actions.
    r.Register<TargetTableCanClean>("TargetTableCanClean").Field("targetTable", &TargetTableCanClean::targetTable);

    // [SECTION] conditions
    r.Register<CanOrderFoodToTable>("CanOrderFoodToTable").Field("targetTable", &CanOrderFoodToTable::targetTable);
    r.Register<CheckBool>("CheckBool").Field("checkValue", &CheckBool::checkValue).Field("targetValue", &CheckBool::targetValue);
    // EnumField lists the words a document may use for the state. A value added to the enum also
    // needs a word here before trees can select it.
    r.Register<CheckCarrierState>("CheckCarrierState")
        .Field("carrier", &CheckCarrierState::carrier)
        .EnumField("carrierState", &CheckCarrierState::carrierState,
                   {{"Empty", CheckCarrierState::CarrierStateType::Empty}, {"Full", CheckCarrierState::CarrierStateType::Full}})
        .Field("judgeState", &CheckCarrierState::judgeState);
    // Uses the same two words as the carrier check, but for its own enum and under the key
    // "state", not "carrierState".
    r.Register<CheckSingleItemStorageState>("CheckSingleItemStorageState")
        .Field("singleItemStorage", &CheckSingleItemStorageState::singleItemStorage)
        .EnumField("state", &CheckSingleItemStorageState::state,
                   {{"Empty", CheckSingleItemStorageState::StateType::Empty},
                    {"Full", CheckSingleItemStorageState::StateType::Full}})
        .Field("judgeState", &CheckSingleItemStorageState::judgeState);
    r.Register<ContainItemInCarrier>("ContainItemInCarrier")
        .Field("carrier", &ContainItemInCarrier::carrier)
        .Field("itemType", &ContainItemInCarrier::itemType)
        .Field("hasFood", &ContainItemInCarrier::hasFood);
    // Registers only the item type, while GetCanGetFoodSingleItemStorage also has fields for the
    // storage and its point.
    r.Register<HasCanGetFoodSingleItemStorage>("HasCanGetFoodSingleItemStorage")
        .Field("itemType", &HasCanGetFoodSingleItemStorage::itemType);
    r.Register<HasCanPutFoodSingleItemStorage>("HasCanPutFoodSingleItemStorage")
        .Field("itemType", &HasCanPutFoodSingleItemStorage::itemType);
    // Has no fields: what it checks comes from the tree owner's Cleaner.
    r.Register<HasOrderingCustomer>("HasOrderingCustomer");
}

}  // namespace Project::GamePlay::BehaviourTree
