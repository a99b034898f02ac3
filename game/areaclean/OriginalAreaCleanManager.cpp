/*
 * Collects the zones once on waking and answers lookups from that list. Entries are held as
 * component handles and cast back to the zone interface on each lookup, so zones destroyed since
 * are skipped.
 */
#include "game/areaclean/OriginalAreaCleanManager.h"

#include "engine/core/SceneObject.h"
#include "game/areaclean/ZoneStats.h"

void OriginalAreaCleanManager::Awake() {
    MonoSingleton<OriginalAreaCleanManager>::Awake();
    // A duplicate manager stops here and leaves its own list empty.
    if (Instance() != this) return;
    ZoneStats::Current();  // the report carries the zone counts from the level's start
    areaList_.clear();
    if (!areaRoot) return;
    for (engine::Component* c : areaRoot->GetComponentsInChildren<engine::Component>(false))
        if (dynamic_cast<IOriginalCleanArea*>(c)) areaList_.emplace_back(c);
}

IOriginalCleanArea* OriginalAreaCleanManager::GetArea(Area area) const {
    for (const auto& ref : areaList_) {
        auto* zone = ref ? dynamic_cast<IOriginalCleanArea*>(ref.Get()) : nullptr;
        // Sub-zones share the list, so they are filtered here, while Areas returns them too.
        if (zone && zone->GetAreaType() == area && !zone->IsSubArea()) return zone;
    }
    return nullptr;
}

std::vector<IOriginalCleanArea*> OriginalAreaCleanManager::Areas() const {
    std::vector<IOriginalCleanArea*> out;
    for (const auto& ref : areaList_)
        if (auto* zone = ref ? dynamic_cast<IOriginalCleanArea*>(ref.Get()) : nullptr) out.push_back(zone);
    return out;
}
