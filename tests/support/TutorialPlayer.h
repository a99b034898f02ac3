#pragma once
// A player of the first level who does what its grass tutorial shows: walks where the ground arrow
// points, mows Area1 when the wall comes down, and while nothing is pointed at keeps the restaurant
// going (checks out at the counter, clears and wipes the tables, mows floor grass that refuses seats).
// Shared by the scenario tests (a PlayerBot) and the road recorder (which writes what it pressed), so
// both play one way.
#include <cmath>
#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/areaclean/IOriginalCleanArea.h"
#include "game/areaclean/InLoopGrassManager.h"
#include "game/areaclean/OriginalAreaCleanManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/Managers.h"
#include "game/progression/CostLabel.h"
#include "game/framework/UIManager.h"
#include "game/progression/BuildableObject.h"
#include "game/progression/EatInTableBuildLock.h"
#include "game/simulation/Player.h"
#include "game/simulation/Customer_EatIn.h"
#include "game/stations/EatInTable.h"
#include "game/stations/ProcessingChef.h"
#include "game/stations/SingleItemStorage.h"
#include "game/stations/PlayerCarrier.h"
#include "game/tutorial/AimArrow.h"
#include "game/simulation/CustomerComponents.h"
#include "game/simulation/Customer_EatInState.h"
#include "game/simulation/FoodWorld.h"
#include "game/simulation/LinkComponents.h"
#include "game/stations/EatInChair.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/TutorialGrassLevel1.h"
#include "game/ui/RVItemPanel.h"

namespace tutorial_player {

// The level's landmarks, in world units.
inline constexpr float kCashX = 0, kCashZ = 7.6f;        // where the player checks customers out
inline constexpr float kSinkX = 12, kSinkZ = 6;          // the wash-up sink
inline constexpr float kMowerX = 13, kMowerZ = -6;       // the mowing bot's home, with the hand mower
inline constexpr float kAreaWest = -13.5f, kAreaEast = 13.5f;
inline constexpr float kStartNorth = -9, kStartSouth = 13;       // the start area's floor rows
inline constexpr float kArea1North = 15.5f, kArea1South = 24.5f; // Area1's rows
// The food line: the production machine's tray, the kitchen's two input trays, the chef's output.
inline constexpr float kLine[4][2] = {{-5.2f, 13}, {-10.2f, 9.9f}, {-10.2f, 8.1f}, {-8, 7.4f}};

inline GameTutorial::TutorialGrassLevel1* Level() {
    return engine::SceneObject::FindObjectOfType<GameTutorial::TutorialGrassLevel1>();
}
inline int Step() {
    GameTutorial::TutorialGrassLevel1* level = Level();
    return level ? level->TutorialStep() : -1;
}
inline bool Done() {
    GameTutorial::TutorialGrassLevel1* level = Level();
    return level && level->TutorialStep() > level->MaxStep();
}

inline bool GrassRefusesSeats() {
    const InLoopGrassManager* grass = InLoopGrassManager::Instance();
    return grass && grass->grassNeedCut;
}

// Rows over a rectangle of the ground until `done`.
template <class Bot>
void Sweep(Bot& bot, float x0, float x1, float z0, float z1, float step, const std::function<bool()>& done) {
    bool east = true;
    for (float z = z0; z <= z1 && !done(); z += step, east = !east) {
        if (!bot.WalkTo(east ? x0 : x1, z, 0.4f, 20)) return;
        if (!bot.WalkTo(east ? x1 : x0, z, 0.4f, 20)) return;
    }
}

// A lawn of the level, mown row by row over its zone's box until it is clean; false when the level has
// no such lawn or it is clean already.
template <class Bot>
bool MowLawn(Bot& bot, Area area) {
    OriginalAreaCleanManager* manager = OriginalAreaCleanManager::Instance();
    IOriginalCleanArea* lawn = manager ? manager->GetArea(area) : nullptr;
    auto* zone = dynamic_cast<engine::Component*>(lawn);
    engine::BoxCollider* box = zone ? zone->Owner().TryGetComponent<engine::BoxCollider>() : nullptr;
    if (!box || lawn->IsClean()) return false;
    const engine::Vec3 c = zone->Owner().GetTransform().Position(), half = box->Size() * 0.5f;
    Sweep(bot, c.x - half.x + 1, c.x + half.x - 1, c.z - half.z + 1, c.z + half.z - 1, 2, [lawn] { return lawn->IsClean(); });
    return true;
}

// The mowing bot's offer (a video sets the bot mowing, the free button hands over the hand mower)
// while it is shown and its buttons take presses.
inline RVItemPanel* CutGrassOffer() {
    UIManager* ui = Managers::TryUI();
    auto* panel = ui ? dynamic_cast<RVItemPanel*>(ui->TryGetLoaded("CutGrassRVPanel")) : nullptr;
    if (!panel || !panel->IsShow() || !panel->btn_rv || !panel->btn_rv->Owner().ActiveInHierarchy()) return nullptr;
    return panel;
}

// Floor grass that refuses seats: at the bot's home the first cycle hands over the hand mower, later
// ones offer the bot: `useBot` takes it by video and leaves the bot to fade the grass, otherwise the
// free button gives the hand mower and rows over the open floors cut it. False when nothing was done
// (no grass to cut, or the bot is already at it).
template <class Bot>
bool MowFloors(Bot& bot, bool area1Open, bool useBot = false) {
    InLoopGrassManager* grass = InLoopGrassManager::Instance();
    if (!GrassRefusesSeats() || grass->isAICutGrass) return false;
    bot.answersBotOffer = true;
    // The bot answers a touch, the player's walking into it: one already beside it steps away first.
    const engine::Vec3 at = engine::SceneObject::FindObjectOfType<Player>()->Position();
    if (std::hypot(at.x - kMowerX, at.z - kMowerZ) < 2.5f) bot.WalkTo(kMowerX - 3, kMowerZ, 0.4f);
    bot.WalkTo(kMowerX, kMowerZ, 0.5f);
    bot.Wait(3, [grass] { return grass->isManuallyCutGrass || CutGrassOffer() != nullptr; });
    if (CutGrassOffer()) {
        bot.Click(useBot ? "btn_rv" : "generalGet_Btn");
        bot.Wait(3, [grass] { return grass->isManuallyCutGrass || grass->isAICutGrass; });
    }
    bot.answersBotOffer = false;
    if (grass->isAICutGrass) return true;
    Sweep(bot, kAreaWest, kAreaEast, kStartNorth, kStartSouth, 2, [] { return !GrassRefusesSeats(); });
    if (area1Open) Sweep(bot, kAreaWest, kAreaEast, kArea1North, kArea1South, 2, [] { return !GrassRefusesSeats(); });
    return true;
}

// Raw goods from the machine to the kitchen, and the food a chef made onto the back: from the chef
// that makes `wanted` when one is named.
template <class Bot>
void FetchFood(Bot& bot, ItemType wanted = ItemType::NULL_) {
    const double waits[] = {3, 2, 2};
    for (int i = 0; i < 3; ++i) {
        bot.WalkTo(kLine[i][0], kLine[i][1], 0.3f, 30);
        bot.Wait(waits[i]);
    }
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    engine::Vec3 at{kLine[3][0], 0, kLine[3][1]};
    for (ProcessingChef* chef : engine::SceneObject::FindObjectsOfType<ProcessingChef>())
        if (wanted != ItemType::NULL_ && chef->outputStorage && chef->outputStorage->itemType == wanted)
            at = chef->outputStorage->Owner().GetTransform().Position();
    bot.WalkTo(at.x, at.z, 0.3f, 30);
    bot.Wait(3, [player, wanted] {
        if (wanted != ItemType::NULL_) return player->backCarrier->CountOf(wanted) > 0;
        return !player->FrontCarrier->IsEmpty() || !player->backCarrier->IsEmpty();
    });
}

// What the tutorial's order customer, or a partner seated at its table, still waits for and the player
// does not carry; NULL_ when none. The order customer eats only once its partners have their food.
inline ItemType MissingForOrderCustomer(const Player& player) {
    Tutorial* tutorial = Tutorial::Instance();
    EatInSystem::Customer_EatIn* customer = tutorial ? tutorial->TutorialOrderCustomer() : nullptr;
    auto* food = engine::SceneObject::FindObjectOfType<Project::GamePlay::FoodWorld>();
    if (!customer || !food || !food->world) return ItemType::NULL_;
    auto waiting = [food](const EatInSystem::Customer_EatIn& c) {
        const auto* state = food->world->TryGet<Project::GamePlay::Ecs::CustomerState>(c.EntityId());
        return state && state->state == EatInSystem::Customer_EatInState::WaitForFoodEnough;
    };
    std::vector<EatInSystem::Customer_EatIn*> diners{customer};
    const auto* chair = food->world->TryGet<Project::GamePlay::Ecs::Chair>(customer->EntityId());
    if (EatInSystem::EatInTable* table = chair && chair->chair ? chair->chair->table.Get() : nullptr)
        for (EatInSystem::EatInChair* seat : table->GetChairs())
            if (seat && seat->CurCustomer() && seat->CurCustomer() != customer) diners.push_back(seat->CurCustomer());
    for (EatInSystem::Customer_EatIn* c : diners) {
        if (!waiting(*c)) continue;
        for (const auto& [type, count] : c->needDic)
            if (count > 0 && player.backCarrier->CountOf(type) < count) return type;
    }
    return ItemType::NULL_;
}

// A built table that waits for the player: trash to pick up, or a wipe once the trash is gone.
inline EatInSystem::EatInTable* TableToClear() {
    for (EatInTableBuildLock* spot : engine::SceneObject::FindObjectsOfType<EatInTableBuildLock>()) {
        EatInSystem::EatInTable* table = spot->eatInTable.Get();
        if (spot->Level() >= 1 && table && (table->HasTrash() || table->IsDirty())) return table;
    }
    return nullptr;
}

// To the long side of a table, south of it: its chairs stand east and west, and a seated customer there
// would hold the player off the table's cleaning area.
template <class Bot>
void WalkToTableSide(Bot& bot, const EatInSystem::EatInTable& table) {
    const engine::Vec3 p = table.Owner().GetTransform().Position();
    bot.WalkTo(p.x, p.z - 1.1f, 0.3f, 20);
}

// One decision of the player: a walk and a short wait.
template <class Bot>
void PlayOnce(Bot& bot) {
    GameTutorial::TutorialGrassLevel1* level = Level();
    GameTutorial::AimArrow* arrow = level ? level->aimArrow.Get() : nullptr;
    Player* player = engine::SceneObject::FindObjectOfType<Player>();
    if (Step() == 22 && player && MissingForOrderCustomer(*player) != ItemType::NULL_) {
        // The order customer still waits for food the player does not carry: more from the kitchen.
        FetchFood(bot, MissingForOrderCustomer(*player));
        return;
    }
    // A price label pointed at while the wallet is empty: first earn what it asks on a round.
    engine::SceneObject* pointed = arrow && arrow->IsShown() ? arrow->Target() : nullptr;
    BuildableObject* priced = pointed && pointed->Parent() ? pointed->Parent()->TryGetComponent<BuildableObject>() : nullptr;
    const bool broke = priced && priced->costLabel && &priced->costLabel->Owner() == pointed && Data::Currency().Cash() < 1;
    if (arrow && arrow->IsShown() && arrow->Target() && !broke) {
        const engine::Vec3 p = arrow->Target()->GetTransform().Position();
        engine::SceneObject* target = arrow->Target();
        if (EatInSystem::EatInTable* table = TableToClear()) {
            const engine::Vec3 t = table->Owner().GetTransform().Position();
            if (std::hypot(t.x - p.x, t.z - p.z) < 0.5f) {
                WalkToTableSide(bot, *table);
                bot.Wait(3, [arrow] { return !arrow->IsShown(); });
                return;
            }
        }
        // The target may go while the bot walks (a tuft the arrow stood on is mown on the way).
        const engine::Ref<engine::SceneObject> targetAlive(target);
        bot.WalkTo(p.x, p.z, 0.3f, 20);
        // Long enough for a wipe begun at the station's edge (its solid keeps the player off its middle).
        bot.Wait(3, [arrow] { return !arrow->IsShown(); });
        if (!arrow->IsShown() || !targetAlive.Get()) return;
        // An arrow at a storage's assist point stands beside the storage: step onto the storage itself.
        engine::SceneObject* storage = target->Parent();
        if (arrow->IsShown() && arrow->Target() == target && storage && storage->TryGetComponent<engine::BoxCollider>()) {
            const engine::Vec3 s = storage->GetTransform().Position();
            bot.WalkTo(s.x, s.z, 0.3f, 10);
            bot.Wait(2, [arrow] { return !arrow->IsShown(); });
        } else if (arrow->IsShown() && arrow->Target() == target) {
            // A label shown under the standing player is only taken by stepping onto it again.
            const float away = p.x > 0 ? -3.5f : 3.5f;
            bot.WalkTo(p.x + away, p.z - 1, 0.3f, 5);
            bot.WalkTo(p.x, p.z, 0.3f, 5);
            bot.Wait(1.5, [arrow] { return !arrow->IsShown(); });
        }
        return;
    }
    if (Step() == 1 && MowLawn(bot, Area::StartArea)) return;  // the start area's lawn, before the cash
    if (Step() == 4) {
        // The table's arrow waits for a second star, which the table itself brings: its label is there.
        for (BuildableObject* spot : engine::SceneObject::FindObjectsOfType<BuildableObject>())
            if (spot->BuildID == 1161 && spot->costLabel) {
                const engine::Vec3 p = spot->costLabel->Owner().GetTransform().Position();
                bot.WalkTo(p.x, p.z, 0.3f, 20);
                bot.Wait(3);
                return;
            }
    }
    if (Step() == 12) {
        // The wall came down: Area1's lawn is mown with the parked mower.
        IOriginalCleanArea* lawn = OriginalAreaCleanManager::Instance()->GetArea(Area::Area1);
        Sweep(bot, kAreaWest, kAreaEast, kArea1North, kArea1South, 2, [lawn] { return lawn->IsClean(); });
        bot.Wait(0.5);
        return;
    }
    if (MowFloors(bot, Step() > 12)) return;
    if (player && !player->FrontCarrier->IsEmpty()) {
        bot.WalkTo(kSinkX, kSinkZ, 0.3f, 20);
        bot.Wait(1.5);
        return;
    }
    if (EatInSystem::EatInTable* table = TableToClear()) {
        WalkToTableSide(bot, *table);
        bot.Wait(3, [table] { return !table->HasTrash() && !table->IsDirty(); });
        return;
    }
    bot.WalkTo(kCashX, kCashZ, 0.3f, 20);
    bot.Wait(1);
}

}  // namespace tutorial_player
