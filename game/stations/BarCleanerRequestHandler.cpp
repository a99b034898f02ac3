/*
 * Polls the supply on a short timer, switches the cleaner to match, and uses up units on a longer
 * timer. CheckOrderEnough feeds SetCleanerState, which acts only when the cleaner's own state
 * differs. Stopping the cleaner starts a delayed routine that leads to AskForSupply, and
 * restarting the cleaner cancels it.
 */
#include "game/stations/BarCleanerRequestHandler.h"

#include "engine/core/Time.h"
#include "game/framework/CameraController.h"
#include "game/framework/Managers.h"

void BarCleanerRequestHandler::Update() {
    const float dt = engine::Time::DeltaTime();
    orderCheckTimer += dt;
    consumeItemTimer += dt;
    if (orderCheckTimer <= orderCheckTimeInterval) return;
    orderCheckTimer = 0;
    const bool isEnough = CheckOrderEnough();
    SetCleanerState(isEnough);
    // This test is reached only on a supply check, so with the default 500 and 1 seconds a unit
    // falls due at the first check after the timer passes 500.
    if (consumeItemTimer <= consumeItemInterval) return;
    consumeItemTimer = 0;
    // A unit due while supply is short is skipped, and the interval starts again.
    if (!isEnough) return;
    // isEnough already proves that the house and its storage exist, so neither is tested again
    // here.
    if (engine::SceneObject* unit = productHouse->reciveStorage->Withdraw()) Managers::Resource().Destory(*unit);
}

bool BarCleanerRequestHandler::CheckOrderEnough() const {
    const DetergentProductHouse* house = productHouse.Get();
    return house && house->Level() > 0 && house->reciveStorage && !house->reciveStorage->IsEmpty();
}

void BarCleanerRequestHandler::SetCleanerState(bool isEnough) {
    EatInSystem::Cleaner* staff = cleaner.Get();
    // The cleaner's own state, not a copy: its home starts it when hired and stops it when unbuilt.
    if (!staff || isEnough == staff->IsProgressing()) return;
    if (isEnough) {
        // Supply that returns during the wait must cancel the routine, or the bubble would appear
        // over a working cleaner.
        ask_.Stop();
        staff->StartWorking();
        if (staff->needBubble) staff->needBubble->Hide();
        return;
    }
    staff->StopWorking();
    engine::Ref<BarCleanerRequestHandler> self(this);
    // The handler travels as a parameter, which is kept in the coroutine's frame; a capture would
    // die with the temporary lambda before the wait ends.
    ask_ = engine::StartRoutine(*this, [](engine::Ref<BarCleanerRequestHandler> handler) -> engine::Task<void> {
        co_await engine::WaitSeconds(1);
        if (handler) handler->AskForSupply();
    }(self));
}

void BarCleanerRequestHandler::AskForSupply() {
    EatInSystem::Cleaner* staff = cleaner.Get();
    DetergentProductHouse* house = productHouse.Get();
    if (!staff || !house) return;
    if (NeedBubble_Multiple* bubble = staff->needBubble.Get()) {
        bubble->Init({house->itemType}, {1}, NeedBubble_Multiple::ShowType::MaxCountAndCurCount);
        bubble->Show();
    }
    ::CameraController* camera = Managers::CameraController();
    // The camera may call showArrow later, so it holds a Ref to the house and tests it on arrival.
    engine::Ref<DetergentProductHouse> target(house);
    auto showArrow = [target] {
        if (!target) return;
        engine::SceneObject* arrow = target->aimArrow.Get();
        engine::SceneObject* halo = target->productStorageHalo.Get();
        if (!arrow) return;
        arrow->SetActive(true);
        if (halo) arrow->GetTransform().SetPosition(halo->GetTransform().Position() + engine::Vec3{0, 2.2f, 0});
    };
    if (!camera) {
        showArrow();
        return;
    }
    camera->Focus(staff->GetTransform().Position(), 1, 11, nullptr, showArrow);
    if (house->productStorage) camera->Focus(house->productStorage->GetTransform().Position(), 1, 11);
}
