/*
 * Creates the run's counters on first use and registers a report provider that copies their values
 * whenever the report calls it.
 */
#include "game/areaclean/ZoneStats.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/data/RunReport.h"

ZoneStats& ZoneStats::Current() {
    engine::Application& app = engine::Application::Current();
    if (ZoneStats* stats = app.TryGetService<ZoneStats>()) return *stats;
    auto stats = std::make_shared<ZoneStats>();
    ZoneStats* raw = stats.get();
    app.SetService<ZoneStats>(stats);
    // A weak pointer keeps the provider from owning the counters; once the application has
    // released them, the keys are simply left out.
    std::weak_ptr<ZoneStats> weak = stats;
    engine::RunReport::Current().AddProvider([weak](engine::Json& report) {
        if (auto s = weak.lock()) {
            report["zonesCleared"] = s->zonesCleared;
            report["grassCut"] = s->grassCut;
            report["investorGifts"] = s->investorGifts;
            report["muchGrassRefusals"] = s->muchGrassRefusals;
        }
    });
    return *raw;
}
