/*
 * Keeps the counts in a service of the current application, created on first use, and adds them to
 * the run report through a provider registered once.
 */
#include "game/stations/ProductionReport.h"

#include "engine/core/Application.h"
#include "engine/data/RunReport.h"

namespace {
ProductionReport& Current() { return engine::Application::Current().GetOrAddService<ProductionReport>(); }
}  // namespace

void ProductionReport::Produced(ItemType type) {
    ProductionReport& self = Current();
    ++self.counts_[type];
    if (self.reported_) return;
    self.reported_ = true;
    // The provider reads the counts through this pointer when it is called, so items made after
    // registration are included. The service must still exist then.
    ProductionReport* report = &self;
    engine::RunReport::Current().AddProvider([report](engine::Json& out) {
        engine::Json& produced = out["itemsProduced"];
        if (!produced.is_object()) produced = engine::Json::object();  // a fresh key is null, and value() throws on null
        // Adds to a number already there: 3 in the report plus 2 here gives 5.
        for (const auto& [itemType, count] : report->counts_)
            produced[ItemTypeName(itemType)] = produced.value(ItemTypeName(itemType), 0) + count;
    });
}

int ProductionReport::Count(ItemType type) {
    ProductionReport& self = Current();
    auto it = self.counts_.find(type);
    return it == self.counts_.end() ? 0 : it->second;
}
