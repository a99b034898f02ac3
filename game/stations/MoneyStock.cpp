/*
 * Keeps a pile's cash value and its visible bills as two separate tallies. AddValue raises and
 * saves stockAmount, while AddMoneyObjToStock flies a bill into the next grid slot and raises
 * moneyObjCount; neither touches the other's number. InitStorage builds the slots and Load refills
 * them from the saved amount, so the grid has to exist first. Collection pays stockAmount to the
 * wallet, empties both tallies, saves the zero and then flies the detached bills to the collector.
 * The slot references also tell a bill in flight whether its place is still its own.
 */
#include "game/stations/MoneyStock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <random>
#include <string>
#include <system_error>

#include "engine/data/Resources.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/FlyObject.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/GlobalValueHandle.h"
#include "game/services/Analytics.h"
#include "game/services/PlayerFacts.h"
#include "game/simulation/Player.h"
#include "game/stations/Designer.h"
#include "game/stations/Money.h"
#include "game/ui/CollectPop.h"

namespace {

// An extra share on top of the pile, not a full factor: 0 means no bonus, and that is also the
// result while no GlobalValueHandle exists.
float CashMultiplier() {
    const GlobalValueHandle* stats = GlobalValueHandle::Instance();
    return stats ? stats->GlobalCashMul() : 0.f;
}

std::string Plus(double amount) { return "+" + VantoUtility::GetCashFormatString(amount); }

}  // namespace

// [SECTION] lifecycle

void MoneyStock::Start() {
    // Load clamps its bill count to the slots and writes into them, so with the order reversed a
    // saved pile would show no bills.
    InitStorage();
    Load();
}

void MoneyStock::FixedUpdate() {
    // Polled each physics step, so cash that arrives while the player stands in the volume is
    // collected without re-entering. Both tallies must be above zero: value without a bill waits
    // until one is added. Collection zeroes both, so the next step does nothing.
    if (playerInRange && stockAmount > 0 && moneyObjCount > 0) CollectMoney();
}

void MoneyStock::OnTriggerEnter(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    // Only the reference depends on finding a Player component; the range flag is set by the tag
    // alone. CollectingPlayer looks the player up later if the reference is empty.
    if (Player* player = other.Owner().TryGetComponentInParent<Player>()) player_.Reset(player);
    playerInRange = true;
}

void MoneyStock::OnTriggerExit(engine::Collider& other) {
    if (other.Owner().CompareTag("Player")) playerInRange = false;
}

// [SECTION] operations

void MoneyStock::AddMoneyObjToStock(engine::SceneObject& moneyObj) {
    engine::Ref<engine::SceneObject> bill(&moneyObj);
    if (slots.empty()) {
        // A pile without slots has nowhere to put a bill.
        Managers::Resource().Destory(moneyObj);
        return;
    }
    // A full pile still accepts the bill as an effect: it flies to the last slot and is destroyed
    // on landing. With 4 slots and a count of 4, the index is 3, and neither the slot nor the
    // count changes.
    const bool surplus = IsObjFull();
    const size_t index = surplus ? slots.size() - 1 : static_cast<size_t>(moneyObjCount);
    if (!surplus) {
        slots[index].moneyOBj = bill;
        ++moneyObjCount;  // at once, so the next bill aims at the next slot while this one flies
    }

    engine::Transform& t = moneyObj.GetTransform();
    // The bill's own scale is read before it is zeroed, because the tween needs it as the size to
    // grow back to.
    const engine::Vec3 ownScale = t.LocalScale();
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Tween::LocalScale(t, ownScale, 0.4f).SetTarget(moneyObj);

    engine::Transform& base = BasePoint();
    const MoneySlot& slot = slots[index];
    // The flight needs a world pose, so the slot's local offset is turned by the base point's
    // rotation and added to its position. The local pose itself is applied on landing.
    const engine::Vec3 position = base.Position() + base.Rotation() * slot.localPosition;
    const engine::Quat rotation = base.Rotation() * slot.localRotation;
    // The pile and the bill can each disappear during the flight, so the callback holds checked
    // references to both instead of capturing raw pointers.
    engine::Ref<MoneyStock> self(this);
    FlyObject::Of(moneyObj).FlyToPosition(position, rotation, 0.4f, 1.5f, [self, bill, index, surplus] {
        engine::SceneObject* landed = bill.Get();
        if (!landed) return;
        MoneyStock* stock = self.Get();
        if (surplus || !stock) {
            Managers::Resource().Destory(*landed);
            return;
        }
        // A collection during the flight took the bill out; it is flying to the player by then.
        if (index >= stock->slots.size() || stock->slots[index].moneyOBj.Get() != landed) return;
        // Parenting waits until the landing; the exact slot pose then replaces wherever the flight
        // ended.
        landed->SetParent(&stock->BasePoint().Owner(), false);
        landed->GetTransform().SetLocalPosition(stock->slots[index].localPosition);
        landed->GetTransform().SetLocalRotation(stock->slots[index].localRotation);
    });
}

void MoneyStock::AddValue(double value) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    // The second test refuses a payment that would make the total infinite.
    if (!(value > 0) || !std::isfinite(stockAmount + value)) return;
    const double bound = MaxAmount();
    if (stockAmount + value > bound) {
        // Logged when the pile reaches its bound, not at every payment beyond it.
        if (stockAmount < bound)
            engine::Log::Error("MoneyStock: " + SaveKey() + " is full at " + FormatAmount(bound) + "; more cash is not added to it");
        // The payment is cut to the room left: with 5 left below the bound, a payment of 20 adds
        // 5. A pile already at its bound leaves on the next line without saving.
        value = bound - stockAmount;
        if (!(value > 0)) return;
    }
    stockAmount += value;
    Save();
}

double MoneyStock::MaxAmount() {
    // Bills stand for any amount (a full pile keeps what it is paid); the bound is what the wallet can
    // take once the cash multiplier is added on collection.
    return CurrencyDataModel::kMaxCash / 4;
}

void MoneyStock::CollectMoney() {
    // TakeBills reads moneyObjCount, so it has to run before the count is zeroed below. Emptying
    // the slots also makes a bill still on its way to the pile leave its landing callback early.
    std::vector<engine::Ref<engine::SceneObject>> taken = TakeBills();
    const double amount = stockAmount;
    // With 200 in the pile and a multiplier of 0.25 the bonus is 50 and the wallet receives 250.
    // The popup then shows the 200 and the 50 separately; without a bonus it shows a single
    // figure.
    const double bonus = amount * CashMultiplier();
    const double credited = amount + bonus;
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(credited, "Money_Gain", std::string(MoneyStockKey) + std::to_string(ID));
    wallet.Save();

    Player* player = CollectingPlayer();
    const engine::Vec3 at = player ? player->Position() : GetTransform().Position();
    if (bonus > 0)
        CollectPop::Create(CollectPopName::MoneyPop, at, Plus(amount), "(" + Plus(bonus) + ")");
    else
        CollectPop::Create(CollectPopName::MoneyPop, at, Plus(credited));

    // Both tallies are cleared and the zero saved before the effects start, so the callback in
    // FinishCollection already sees an empty pile.
    moneyObjCount = 0;
    stockAmount = 0;
    Save();

    using Project::Analytics::Analytics;
    Analytics::DesignEvent("Player_TakeMoney:Star_" + PlayerFacts::StarText());
    Analytics::LogEvent("Player_TakeMoney", {{"Level", PlayerFacts::Level()},
                                             {"ExpLevel", PlayerFacts::ExpLevel()},
                                             {"Star", PlayerFacts::StarText()}});

    // The bills head for the player's moneyPoint if it is set, else for the player's object. A
    // null point makes FlyBillsTo destroy them instead.
    engine::SceneObject* point = player ? (player->moneyPoint ? player->moneyPoint.Get() : &player->Owner()) : nullptr;
    FlyBillsTo(taken, point);
    FinishCollection();
}

// Collection by any transform, not just the player: it pays the bare stockAmount without the cash
// multiplier and sends no analytics events. The order of taking, paying, clearing and flying is
// the same as above.
void MoneyStock::CollectMoney(engine::Transform& collector) {
    std::vector<engine::Ref<engine::SceneObject>> taken = TakeBills();
    const double credited = stockAmount;
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(credited, "Money_Gain", std::string(MoneyStockKey) + std::to_string(ID));
    wallet.Save();
    CollectPop::Create(CollectPopName::MoneyPop, collector.Position(), Plus(credited));
    moneyObjCount = 0;
    stockAmount = 0;
    Save();
    FlyBillsTo(taken, &collector.Owner());
    FinishCollection();
}

// Empties the pile without paying anyone; the zero is saved, so the cash does not return at the
// next load.
void MoneyStock::DestoryMoneyInStock() {
    std::vector<engine::Ref<engine::SceneObject>> taken = TakeBills();
    moneyObjCount = 0;
    stockAmount = 0;
    Save();
    for (auto& bill : taken)
        if (engine::SceneObject* o = bill.Get()) Managers::Resource().Destory(*o);
}

void MoneyStock::Save() { PlayerPrefs::SetString(SaveKey(), FormatAmount(stockAmount)); }

void MoneyStock::Load() {
    // Bills of an earlier load go back before the pile is rebuilt.
    for (auto& bill : TakeBills())
        if (engine::SceneObject* o = bill.Get()) Managers::Resource().Destory(*o);
    // Zeroed before the text is read, because the failure path below calls Save and must write an
    // empty pile.
    stockAmount = 0;
    moneyObjCount = 0;
    const std::string key = SaveKey();
    // A missing key is simply a pile that has not been saved yet: it stays empty, with no error
    // and nothing written.
    if (!PlayerPrefs::HasKey(key)) return;
    const std::string text = PlayerPrefs::GetString(key);
    const std::optional<double> amount = ParseAmount(text);
    if (!amount || *amount < 0 || *amount > MaxAmount()) {
        // Kept aside: the pile's next save writes the key again.
        PlayerPrefs::SetString(key + "_Unreadable", text);
        engine::Log::Error("MoneyStock: " + key + " holds \"" + text + "\", which is not an amount from 0 to " +
                           FormatAmount(MaxAmount()) + "; the pile starts empty (kept under " +
                           key + "_Unreadable in " + PlayerPrefs::Location() + ")");
        // The empty pile is saved at once, so the next start does not report the same text again.
        Save();
        return;
    }
    stockAmount = *amount;
    if (stockAmount == 0) return;
    // The number of bills is not saved but worked out again from the amount, so after a load it
    // can differ from what was on show before. The clamps limit the display alone; stockAmount
    // keeps its full value.
    moneyObjCount = std::min(Designer::CalculateMoneyItemCount(stockAmount), MaxCapacity);
    moneyObjCount = std::min(moneyObjCount, static_cast<int>(slots.size()));
    engine::SceneObject& base = BasePoint().Owner();
    for (int n = 0; n < moneyObjCount; ++n) {
        engine::SceneObject& bill = CreateMoneyObj(&base);
        bill.SetParent(&base, false);
        bill.GetTransform().SetLocalPosition(slots[n].localPosition);
        bill.GetTransform().SetLocalRotation(slots[n].localRotation);
        slots[n].moneyOBj.Reset(&bill);
    }
}

void MoneyStock::InitStorage() {
    // A negative size counts as 0, and one zero dimension leaves the pile without slots. Such a
    // pile still stores value, but AddMoneyObjToStock destroys each bill it is given.
    int x = std::max(0, storageSize[0]);
    int y = std::max(0, storageSize[1]);
    int z = std::max(0, storageSize[2]);
    // The product of three ints overflows, and each slot is an object: a pile has a bounded grid.
    constexpr long long kMaxSlots = 10000;
    if (static_cast<long long>(x) * y * z > kMaxSlots) {
        engine::Log::Error("MoneyStock: " + Owner().Name() + " (" + SaveKey() + ") asks for a " + std::to_string(x) + " x " +
                           std::to_string(y) + " x " + std::to_string(z) + " grid of bills; it is limited to " +
                           std::to_string(kMaxSlots) + " slots");
        // Each dimension is cut to what the earlier ones leave. For 100 x 50 x 10, x stays 100, y
        // may be up to 100 and stays 50, and z is cut to 10000 / 5000 = 2, which gives exactly
        // 10000 slots.
        x = static_cast<int>(std::min<long long>(x, kMaxSlots));
        y = static_cast<int>(std::min<long long>(y, kMaxSlots / std::max(1, x)));
        z = static_cast<int>(std::min<long long>(z, kMaxSlots / std::max(1LL, static_cast<long long>(x) * std::max(1, y))));
    }
    // Computed after the limit, so the int product stays within 10000.
    MaxCapacity = x * y * z;
    slots.clear();
    slots.reserve(static_cast<size_t>(MaxCapacity));
    // The range may be entered in either order, while the distribution requires its lower bound
    // first.
    const float low = std::min(rdRotationY.x, rdRotationY.y);
    const float high = std::max(rdRotationY.x, rdRotationY.y);
    std::uniform_real_distribution<float> yaw(low, high);
    const float m = moneyScaleMultiple;
    // Bottom layer first, growing away from the base point along -x.
    for (int i = 0; i < y; ++i)
        for (int j = 0; j < x; ++j)
            for (int k = 0; k < z; ++k) {
                // The slot's index is i * x * z + j * z + k, and bills fill by index, so a layer
                // is complete before the next one starts. With a size of {2, 3, 4}, index 13 is
                // layer 1, j 1, k 1.
                MoneySlot slot;
                // With padding {0.5, 0.1, 0.3} and a multiple of 2, the slot at i = j = k = 1 sits
                // at (-1.0, 0.2, 0.6) from the base point.
                slot.localPosition = {padding.x * static_cast<float>(-j) * m, padding.y * static_cast<float>(i) * m,
                                      padding.z * static_cast<float>(k) * m};
                slot.localRotation = engine::Quat::Euler(0, yaw(VantoUtility::Random()), 0);
                slots.push_back(slot);
            }
}

// [SECTION] helpers

engine::SceneObject& MoneyStock::CreateMoneyObj(engine::SceneObject* parent) {
    return Managers::Resource().Create("Money", parent);
}

std::string MoneyStock::FormatAmount(double amount) {
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    // The shortest form of a double fits well within 64 characters.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    return std::string(buffer, result.ptr);
}

std::optional<double> MoneyStock::ParseAmount(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so the end test is what refuses
    // "12abc". It also accepts "inf" and "nan", which the finite test turns away; empty text fails
    // through the error code.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// ID 7 gives "MoneyStock7". Piles that share an ID share one saved amount, so IDs must be unique
// among the piles.
std::string MoneyStock::SaveKey() const { return std::string(MoneyStockKey) + std::to_string(ID); }

engine::Transform& MoneyStock::BasePoint() const {
    engine::SceneObject* base = storageBasePoint.Get();
    return base ? base->GetTransform() : GetTransform();
}

std::vector<engine::Ref<engine::SceneObject>> MoneyStock::TakeBills() {
    std::vector<engine::Ref<engine::SceneObject>> taken;
    // A negative count is raised to 0 before the cast, since as a size_t it would become a huge
    // number. Neither moneyObjCount nor the bills' parents change here; each caller resets the
    // count itself.
    const size_t count = std::min(static_cast<size_t>(std::max(0, moneyObjCount)), slots.size());
    for (size_t i = 0; i < count; ++i) {
        if (slots[i].moneyOBj) taken.push_back(slots[i].moneyOBj);
        slots[i].moneyOBj.Reset();
    }
    return taken;
}

Player* MoneyStock::CollectingPlayer() {
    if (player_ && !player_->IsDestroying()) return player_.Get();
    engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player");
    player_.Reset(tagged ? tagged->TryGetComponent<Player>() : nullptr);
    return player_.Get();
}

void MoneyStock::FlyBillsTo(const std::vector<engine::Ref<engine::SceneObject>>& bills, engine::SceneObject* target) {
    for (const auto& ref : bills) {
        engine::SceneObject* bill = ref.Get();
        if (!bill || !bill->ActiveInHierarchy()) continue;
        if (!target) {
            Managers::Resource().Destory(*bill);
            continue;
        }
        // The loop's reference belongs to the caller's list, which is gone when the flight ends,
        // so the callback keeps a copy.
        engine::Ref<engine::SceneObject> flying = ref;
        FlyObject::Of(*bill).ExploreFlyTo(*target, exploreRange, speed, [flying] {
            if (engine::SceneObject* o = flying.Get()) Managers::Resource().Destory(*o);
        });
    }
}

void MoneyStock::FinishCollection() {
    // Runs after the pile has been cleared and saved, so a callback that adds new cash is not
    // wiped by this collection.
    if (onCollectCallback) onCollectCallback();
    if (AudioManager* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::CollectMoney, 1, 1);
    Managers::Vibrate().Haptic(engine::HapticPreset::MediumImpact);
}

// [SECTION] registration

void MoneyStock::Reflect(engine::Fields<MoneyStock>& f) {
    // Placement and tuning values are listed here, but not the amount, the bill count or the
    // slots: those are rebuilt at Start from the grid size and the saved text.
    f.Field("ID", &MoneyStock::ID)
        .Field("exploreRange", &MoneyStock::exploreRange)
        .Field("speed", &MoneyStock::speed)
        .Field("exploreTimer", &MoneyStock::exploreTimer)
        .Field("storageBasePoint", &MoneyStock::storageBasePoint)
        .Field("storageSize", &MoneyStock::storageSize)
        .Field("padding", &MoneyStock::padding)
        .Field("rdRotationY", &MoneyStock::rdRotationY)
        .Field("moneyScaleMultiple", &MoneyStock::moneyScaleMultiple);
}
