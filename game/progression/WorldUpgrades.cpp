/*
 * Turns stored upgrade levels into events at a level start and feeds the run report. ReapplyStored
 * announces each configured upgrade, pushes the player's stats and takes a snapshot of them; the
 * report callback refreshes that snapshot if a player still exists and otherwise writes the last
 * one. The snapshot and the once-only flag share one application service, so they outlast a single
 * level.
 */
#include "game/progression/WorldUpgrades.h"

#include <limits>
#include <memory>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/data/RunReport.h"
#include "game/config/WorldConfig.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/SceneVariables.h"
#include "game/progression/UpgradeInfo.h"
#include "game/simulation/Player.h"

namespace WorldUpgrades {

namespace {

// One provider per run, however many levels start in it.
struct ReportState {
    bool added = false;
    // The player's stats as last seen, for a report written after the level is gone.
    float speed = 0;
    int capacity = 0;
    // False until a player has been found; until then the report leaves speed and capacity out
    // instead of writing zeros.
    bool seen = false;
};

ReportState& State() { return engine::Application::Current().GetOrAddService<ReportState>(); }

// Without a player the earlier values stay as they are.
void RememberPlayer(ReportState& state) {
    if (Player* player = engine::SceneObject::FindObjectOfType<Player>()) {
        state.speed = player->moveSpeed.FinalValue();
        state.capacity = player->playerCapacity.FinalValue();
        state.seen = true;
    }
}

}  // namespace

std::string TypeName(UpgradeType type) {
    switch (type) {
        case UpgradeType::Capacity: return "Capacity";
        case UpgradeType::MoveSpeed: return "MoveSpeed";
        case UpgradeType::CustomerCount: return "CustomerCount";
        case UpgradeType::GlobalCashMul: return "GlobalCashMul";
    }
    return std::to_string(static_cast<int>(type));
}

int StoredValue(const UpgradeCellConfig& cell) {
    // With no pairs there is nothing to look up, so the cell counts as 0.
    if (cell.values.empty()) return 0;
    return cell.GetValueCostPair(Data::World().GetUpgradeLevel(cell.upgradeType)).value;
}

void ReapplyStored() {
    // Registered ahead of the level check, so a game without levels still gets its progression
    // keys.
    AddReportProvider();
    if (Data::LevelCount() <= 0) return;
    for (const UpgradeCellConfig& cell : SceneVariables::WorldConfig().upgradeCellConfigs) {
        UpgradeInfo info;
        info.upgradeType = cell.upgradeType;
        info.Value = StoredValue(cell);
        info.viaLoading = true;
        EventCenter::Invoke(kOnUpgradeEvent, info);
    }
    // A level without a capacity or a speed upgrade still gives the player's carrier and walk the stats.
    if (Player* player = engine::SceneObject::FindObjectOfType<Player>()) {
        player->PushCapacity(false);
        player->PushMoveSpeed();
    }
    RememberPlayer(State());
}

int TravelCount() { return PlayerPrefs::GetInt(kTravelCountKey, 0); }

void CountTravel() {
    const int count = TravelCount();
    // At the largest int the count stays put, since adding 1 would overflow.
    if (count < std::numeric_limits<int>::max()) PlayerPrefs::SetInt(kTravelCountKey, count + 1);
}

void AddReportProvider() {
    ReportState& state = State();
    if (state.added) return;
    state.added = true;
    engine::RunReport::Current().AddProvider([](engine::Json& report) {
        // Fetched anew when the report is written, because the lambda captures nothing and may run
        // long after this function has returned.
        ReportState& s = State();
        RememberPlayer(s);
        engine::Json& progression = report["progression"];
        engine::Json upgrades = engine::Json::object();
        for (UpgradeType type : {UpgradeType::Capacity, UpgradeType::MoveSpeed, UpgradeType::CustomerCount,
                                 UpgradeType::GlobalCashMul})
            upgrades[TypeName(type)] = Data::World().GetUpgradeLevel(type);
        progression["upgrades"] = upgrades;
        progression["travels"] = TravelCount();
        if (s.seen) {
            progression["speed"] = s.speed;
            progression["capacity"] = s.capacity;
        }
    });
}

}  // namespace WorldUpgrades
