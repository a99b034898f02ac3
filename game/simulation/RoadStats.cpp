/*
 * Creates the run counters on first use, stores them as an application service and hooks them into
 * the run report. The report reads the counters when it is built, so it shows their values at that
 * time.
 */
#include "game/simulation/RoadStats.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/data/RunReport.h"

namespace Project::GamePlay {

RoadStats& RoadStats::Current() {
    engine::Application& app = engine::Application::Current();
    if (RoadStats* stats = app.TryGetService<RoadStats>()) return *stats;
    auto stats = std::make_shared<RoadStats>();
    RoadStats* raw = stats.get();
    app.SetService<RoadStats>(stats);
    // A weak reference keeps the report from prolonging the counters' life; if they are gone,
    // their keys are simply left out.
    std::weak_ptr<RoadStats> weak = stats;
    engine::RunReport::Current().AddProvider([weak](engine::Json& report) {
        if (auto s = weak.lock()) {
            report["customersEntered"] = s->customersEntered;
            report["customersLeft"] = s->customersLeft;
            report["tablesWiped"] = s->tablesWiped;
            report["trashSunk"] = s->trashSunk;
            report["staffTrips"] = s->staffTrips;
            report["tablesWipedByStaff"] = s->tablesWipedByStaff;
        }
    });
    return *raw;
}

}  // namespace Project::GamePlay
