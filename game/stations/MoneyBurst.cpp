/*
 * Runs a cash pickup from throw to payout. Burst books the value in throwing_ and starts a
 * coroutine that creates the bills one by one; when the last has landed, the value moves to
 * stockAmount, which is what arms the trigger. Touching the volume then credits the wallet, sends
 * the bills to the player and destroys the object two seconds later. Until collection, throwing_
 * and stockAmount together hold the unpaid value, so a payout in either phase adds them.
 */
#include "game/stations/MoneyBurst.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/FlyObject.h"
#include "game/framework/Managers.h"
#include "game/framework/VantoUtility.h"
#include "game/simulation/Player.h"
#include "game/stations/Designer.h"
#include "game/stations/MoneyStock.h"
#include "game/ui/CollectPop.h"

MoneyBurst& MoneyBurst::CreateMoneyBurst(engine::Vec3 worldPos, float radius) {
    engine::SceneObject& object = engine::SceneObject::Create("burst");
    object.GetTransform().SetPosition(worldPos);
    auto& volume = object.AddComponent<engine::SphereCollider>();
    volume.SetRadius(radius);
    volume.SetTrigger(true);
    return object.AddComponent<MoneyBurst>();
}

void MoneyBurst::Burst(int moneyCount, double moneyValue, engine::Vec3 burstPos, float range, float minDegree,
                       float maxDegree) {
    // Booked before the coroutine starts, so the value is already payable if CollectMoney is
    // called mid-throw. For a burst worth 50, throwing_ is 50 and stockAmount 0 during the throw,
    // then 0 and 50 after the landing.
    throwing_ += moneyValue;
    throw_ = engine::StartRoutine(*this, BurstCor(moneyCount, moneyValue, burstPos, range, minDegree, maxDegree));
}

engine::Task<void> MoneyBurst::BurstCor(int moneyCount, double moneyValue, engine::Vec3 burstPos, float range,
                                        float minDegree, float maxDegree) {
    std::uniform_int_distribution<int> yaw(0, 359);
    for (int n = 0; n < moneyCount; ++n) {
        // No wait before the first bill: 5 bills are spaced by 4 intervals.
        if (n > 0) {
            engine::WaitSeconds interval(Designer::WITHDRAW_INTERVAL);
            co_await interval;
        }
        engine::SceneObject& bill = MoneyStock::CreateMoneyObj(&Owner());
        bill.GetTransform().SetPosition(burstPos);
        // Kept so that CollectMoney can find the bills again; the references tolerate a bill that
        // has gone by then.
        moneyObjs.emplace_back(&bill);
        const engine::Quat rotation = engine::Quat::Euler(0, static_cast<float>(yaw(VantoUtility::Random())), 0);
        FlyObject::Of(bill).FlyToPosition(GetRandomMoneyPos(range, minDegree, maxDegree), rotation, 0.4f, 1.f, nullptr,
                                          false);
    }
    // The last bill lands before the pickup pays anything.
    engine::NextFrame frame;
    co_await frame;
    // Matches the 0.4f flight time passed to FlyToPosition above; change the two together.
    engine::WaitSeconds landing(0.4);
    co_await landing;
    throwing_ -= moneyValue;
    stockAmount += moneyValue;
}

void MoneyBurst::CollectMoney() {
    // The object outlives its payout by two seconds with its trigger still in place, so this flag
    // keeps a second call from paying again.
    if (collected_) return;
    collected_ = true;
    // A burst collected while it still throws pays its whole value and throws no more.
    throw_.Stop();
    // Read after the coroutine has stopped, so the value cannot move between the two terms. It is
    // counted once whichever phase the burst is in.
    const double credited = stockAmount + throwing_;
    throwing_ = 0;
    CurrencyDataModel& wallet = Data::Currency();
    wallet.AddCash(credited, "Money_Gain", "MoneyBurst");
    wallet.Save();

    Player* player = CollectingPlayer();
    const engine::Vec3 at = player ? player->Position() : GetTransform().Position();
    CollectPop::Create(CollectPopName::MoneyPop, at, "+" + VantoUtility::GetCashFormatString(credited));
    stockAmount = 0;

    // The player's moneyPoint is preferred, then the player's own object. With no player the
    // target is null and the bills are destroyed on the spot, but the cash has already been
    // credited.
    engine::SceneObject* target = player ? (player->moneyPoint ? player->moneyPoint.Get() : &player->Owner()) : nullptr;
    for (const auto& ref : moneyObjs) {
        engine::SceneObject* bill = ref.Get();
        if (!bill) continue;
        // Off the burst, so the burst's own end does not take a bill still flying with it.
        bill->SetParent(nullptr, true);
        if (!target) {
            Managers::Resource().Destory(*bill);
            continue;
        }
        // The callback runs after this loop has ended and moneyObjs is cleared, so it holds its
        // own reference and checks it before use.
        engine::Ref<engine::SceneObject> flying = ref;
        FlyObject::Of(*bill).ExploreFlyTo(*target, 1.5f, 6.f, [flying] {
            if (engine::SceneObject* o = flying.Get()) Managers::Resource().Destory(*o);
        });
    }
    if (AudioManager* audio = Managers::Audio()) audio->PlaySfx(Sound::SoundType::CollectMoney, 1, 1);
    Managers::Vibrate().Haptic(engine::HapticPreset::MediumImpact);
    moneyObjs.clear();

    engine::Ref<engine::SceneObject> self(&Owner());
    // The delay leaves time for the flights started above.
    engine::StartRoutine(*this, VantoUtility::DelayCall(2.f, [self] {
                             if (engine::SceneObject* o = self.Get()) engine::SceneObject::Destroy(o);
                         }));
}

engine::Vec3 MoneyBurst::GetRandomMoneyPos(float range, float degreeMin, float degreeMax) const {
    auto& random = VantoUtility::Random();
    // The distance is uniform in radius, not in area, so bills lie denser near the centre. A
    // negative range counts as 0, and the degrees may come in either order, because the
    // distribution requires its lower bound first.
    std::uniform_real_distribution<float> distance(0.f, std::max(0.f, range));
    std::uniform_real_distribution<float> degree(std::min(degreeMin, degreeMax), std::max(degreeMin, degreeMax));
    const float r = distance(random);
    const float a = degree(random) * std::numbers::pi_v<float> / 180.f;
    // Centred on this object, not on the burstPos the bills start from, and at this object's
    // height. A distance of 2 at 90 degrees lands about 2 units along +z.
    return GetTransform().Position() + engine::Vec3{r * std::cos(a), 0, r * std::sin(a)};
}

void MoneyBurst::OnTriggerStay(engine::Collider& other) {
    if (!other.Owner().CompareTag("Player")) return;
    // Remembered before the stock test, so a player who touches the burst during the throw is
    // already known at the payout. Since this is the stay event, a player who waits inside is paid
    // without leaving and re-entering.
    if (Player* player = other.Owner().TryGetComponentInParent<Player>()) player_.Reset(player);
    if (stockAmount > 0) CollectMoney();
}

Player* MoneyBurst::CollectingPlayer() {
    // A reference can still resolve while its player is being destroyed, hence the second test
    // before falling back to the tag.
    if (player_ && !player_->IsDestroying()) return player_.Get();
    engine::SceneObject* tagged = engine::SceneObject::FindWithTag("Player");
    player_.Reset(tagged ? tagged->TryGetComponent<Player>() : nullptr);
    return player_.Get();
}
