/*
 * Scans a table's chairs in list order, so the earliest match wins and null entries are passed
 * over, while GetChair reads one index directly.
 */
#include "game/stations/ChairGroupHandle.h"

#include "engine/log/Log.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/EatInChair.h"

namespace EatInSystem {

EatInChair* ChairGroupHandle::GetCleanChair(const std::vector<EatInChair*>& chairs) {
    for (EatInChair* chair : chairs)
        if (chair && chair->GetChairState() == ChairState::Clean) return chair;
    return nullptr;
}

EatInChair* ChairGroupHandle::GetChair(const std::vector<EatInChair*>& chairs, int index) {
    // A null stored at a valid index is returned without a log, so callers must test the result
    // either way.
    if (index >= 0 && index < static_cast<int>(chairs.size())) return chairs[index];
    engine::Log::Error("超出当前桌子的最大椅子索引!");
    return nullptr;
}

EatInChair* ChairGroupHandle::GetNeedServeChair(const std::vector<EatInChair*>& chairs) {
    for (EatInChair* chair : chairs) {
        if (!chair || chair->GetChairState() != ChairState::HasCustomer) continue;
        if (const Customer_EatIn* customer = chair->CurCustomer(); customer && customer->NeedServe()) return chair;
    }
    return nullptr;
}

}  // namespace EatInSystem
