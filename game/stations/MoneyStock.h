#pragma once
// A saved pile of bills at a fixed place, laid out on a grid of slots; the player collects all of it
// by standing in its volume. The amount is stored under "MoneyStock" + ID.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "game/simulation/Player.h"

namespace engine {
class Collider;
}

struct MoneySlot {
    std::array<int, 3> coord{};
    engine::Vec3 localPosition{};
    engine::Quat localRotation = engine::Quat::Identity();
    engine::Ref<engine::SceneObject> moneyOBj;
};

class MoneyStock : public engine::Component {
public:
    static constexpr const char* MoneyStockKey = "MoneyStock";

    int ID = 0;
    float exploreRange = 1.5f;
    float speed = 6;
    float exploreTimer = 0.2f;
    std::function<void()> onCollectCallback;
    int MaxCapacity = 0;
    engine::Ref<engine::SceneObject> storageBasePoint;
    std::array<int, 3> storageSize{1, 1, 1};
    engine::Vec3 padding{};
    engine::Vec2 rdRotationY{-20, 20};
    float moneyScaleMultiple = 1;
    int moneyObjCount = 0;
    std::vector<MoneySlot> slots;
    double stockAmount = 0;
    bool playerInRange = false;

    void Start() override;  // InitStorage, then Load
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsObjFull() const { return moneyObjCount >= static_cast<int>(slots.size()); }
    void AddMoneyObjToStock(engine::SceneObject& moneyObj);
    void AddValue(double value);
    void CollectMoney();
    void CollectMoney(engine::Transform& collector);
    void DestoryMoneyInStock();
    void Save();
    void Load();
    void InitStorage();

    // A bill from the "Money" template through the pool, under the parent.
    static engine::SceneObject& CreateMoneyObj(engine::SceneObject* parent = nullptr);
    // The saved text of an amount: shortest decimal that reads back to exactly the same double, with a
    // point whatever the device's culture.
    static std::string FormatAmount(double amount);
    // Null unless the whole text is one finite number.
    static std::optional<double> ParseAmount(std::string_view text);
    // The most a pile holds: what the wallet can take with the cash multiplier on top. A saved amount
    // beyond it is damage.
    static double MaxAmount();

    static void Reflect(engine::Fields<MoneyStock>& f);

private:
    std::string SaveKey() const;
    engine::Transform& BasePoint() const;
    // Empties the first moneyObjCount slots and returns the bills they held.
    std::vector<engine::Ref<engine::SceneObject>> TakeBills();
    // The player that walked in, else the scene object tagged "Player".
    Player* CollectingPlayer();
    // Without a target the bills go back at once.
    void FlyBillsTo(const std::vector<engine::Ref<engine::SceneObject>>& bills, engine::SceneObject* target);
    void FinishCollection();

    engine::Ref<Player> player_;
};
