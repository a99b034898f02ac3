/*
 * Keeps a table spot's upgrade level in PlayerPrefs and makes the models and the panel follow it.
 * Both purchase paths check, take payment and end in Upgrade, which saves the new level, swaps the
 * models and blocks further upgrades until the new one has scaled in. UpdateUI derives the whole
 * panel from the saved level and the wallet, so it can be called at any time. The floating panel
 * and the sun umbrella are separate components that read or listen to a table.
 */
#include "game/stations/UpgradableTable.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/CurrencyDataModel.h"
#include "game/framework/Data.h"
#include "game/framework/EventCenter.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/ResourceManager.h"
#include "game/framework/UIManager.h"
#include "game/framework/VantoUtility.h"
#include "game/progression/RVTableBuildLock.h"
#include "game/services/AdsManager.h"
#include "game/simulation/Player.h"
#include "game/stations/EatInTable.h"

namespace EatInSystem {

// [SECTION] lifecycle

void UpgradableTable::Start() {
    UpdateUI();
    // The spot shows the saved model once it is built; before that no model is there to seat anyone.
    RVTableBuildLock* lock = rVTableBuildLock.Get();
    const BuildableObject* build = lock ? lock->GetBuild() : nullptr;
    // A non-null build implies a non-null lock, so the lock can be used here without its own
    // check.
    if (build && build->buildLevel > 0 && lock->IsVIPTable()) InitCurTable();
}

void UpgradableTable::OnEnable() {
    if (btn_Money) moneyClickId_ = btn_Money->AddClickListener([this] { UpgradeByMoney(); });
    if (btn_RV) rvClickId_ = btn_RV->AddClickListener([this] { UpgradeByRv(); });
    // The money button follows the wallet.
    Data::Currency().onCashChange.Add(this, [this](double) { UpdateUI(); });
    Data::Currency().onTicketChange.Add(this, [this](int64_t) { UpdateUI(); });
    // The wallet may have changed while the listeners were off, so the panel is refreshed once
    // here.
    UpdateUI();
}

void UpgradableTable::OnDisable() {
    if (btn_Money && moneyClickId_ >= 0) btn_Money->RemoveClickListener(moneyClickId_);
    if (btn_RV && rvClickId_ >= 0) btn_RV->RemoveClickListener(rvClickId_);
    // Back to -1, the mark for no listener, so a repeated disable does not remove an old id again.
    moneyClickId_ = rvClickId_ = -1;
    Data::Currency().onCashChange.Remove(this);
    Data::Currency().onTicketChange.Remove(this);
}

// [SECTION] level

int UpgradableTable::BuildID() const {
    RVTableBuildLock* lock = rVTableBuildLock.Get();
    const BuildableObject* build = lock ? lock->GetBuild() : nullptr;
    // Spots without a lock or build use id 0 and therefore share one saved level.
    return build ? build->BuildID : 0;
}

std::string UpgradableTable::LevelKey() const { return "RVTables" + std::to_string(BuildID()) + "_Level"; }

int UpgradableTable::Level() const {
    // A saved level beyond the models shows the top one rather than none.
    return std::clamp(PlayerPrefs::GetInt(LevelKey(), 1), 1, std::max(1, MaxUpgradeLevel()));
}

// Stores the value unclamped; Level() limits it on reading.
void UpgradableTable::SetLevel(int level) { PlayerPrefs::SetInt(LevelKey(), level); }

double UpgradableTable::CurLevelUpgradeCost() const {
    const int level = Level();
    if (level >= MaxUpgradeLevel()) return 10;
    // Levels count from 1 and prices from 0. With 3 models and prices {50, 120}, level 2 reads
    // index 1 and costs 120. A price list that is too short falls back to 10.
    const size_t index = static_cast<size_t>(level - 1);
    return index < upgradeCostList.size() ? upgradeCostList[index] : 10;
}

std::string UpgradableTable::UpgradeSource() const {
    return "RVTables" + std::to_string(BuildID()) + "_Level" + std::to_string(Level());
}

// [SECTION] panel

void UpgradableTable::UpdateUI() {
    const bool top = IsMaxLevel();
    const double cost = CurLevelUpgradeCost();
    if (cost_txt) cost_txt->text = top ? "Max" : VantoUtility::ToCashFormatString(cost);
    // The upgrade check matters because wallet events can call this during the scale-in, when the
    // button must stay hidden.
    if (btn_RV) btn_RV->Owner().SetActive(!top && !upgrading_);
    // At least 1, so the fill division below never divides by zero. Level 2 of 4 fills half.
    const int max = std::max(1, MaxUpgradeLevel());
    if (level_txt) level_txt->text = std::to_string(Level()) + "/" + std::to_string(MaxUpgradeLevel());
    if (fill) fill->SetFillAmount(static_cast<float>(Level()) / static_cast<float>(max));
    if (btn_Money) btn_Money->interactable = !top && cost <= Data::Currency().Cash();
    const bool tickets = Data::Currency().TicketCount() > 0;
    if (rv_img) rv_img->SetActive(!tickets);
    if (ticket_img) ticket_img->SetActive(tickets);
    if (upgradeLabel && top) upgradeLabel->SetActive(false);
}

// [SECTION] models

void UpgradableTable::ShowModel(size_t index, bool shown) {
    EatInTable* table = index < eatInTableList.size() ? eatInTableList[index].Get() : nullptr;
    // Hiding index 0 switches off only its visible part, while hiding a later index switches off
    // the table object as well.
    if (!table) return;
    // The first model's object carries the spot's lock visuals; the others are off while hidden.
    if (index > 0 || shown) table->Owner().SetActive(shown);
    if (engine::SceneObject* visible = table->tableVisiable.Get()) visible->SetActive(shown);
}

void UpgradableTable::InitCurTable() {
    for (size_t i = 0; i < eatInTableList.size(); ++i) {
        EatInTable* table = eatInTableList[i].Get();
        engine::SceneObject* shown = table ? table->tableVisiable.Get() : nullptr;
        // A later model whose visible part is already hidden still goes through ShowModel, since
        // its table object may be active on its own.
        if (!shown || !shown->ActiveInHierarchy()) {
            if (i > 0) ShowModel(i, false);
            continue;
        }
        ShowModel(i, false);
        table->ResetTable();
    }
    if (eatInTableList.empty()) return;
    // Level() never exceeds the model count, so with the empty list ruled out this index is valid.
    const size_t current = static_cast<size_t>(Level() - 1);
    EatInTable* table = eatInTableList[current].Get();
    if (!table) return;
    ShowModel(current, true);
    table->isDirty = false;
    table->InitCleanTable();
}

void UpgradableTable::SetButtonsShown(bool shown) {
    if (btn_RV) btn_RV->Owner().SetActive(shown);
    if (btn_Money) btn_Money->Owner().SetActive(shown);
}

void UpgradableTable::Upgrade() {
    // Level() is at least 1, so an empty model list also counts as the top level and stops here,
    // before any indexing.
    if (upgrading_ || IsMaxLevel()) return;
    for (size_t i = 0; i < eatInTableList.size(); ++i) {
        EatInTable* table = eatInTableList[i].Get();
        engine::SceneObject* shown = table ? table->tableVisiable.Get() : nullptr;
        if (!shown || !shown->ActiveInHierarchy()) continue;
        table->ResetTable();
        ShowModel(i, false);
    }
    // Saved before the animation starts, so the level is kept even if the scale-in never finishes.
    SetLevel(Level() + 1);
    upgrading_ = true;
    SetButtonsShown(false);
    // Level() now returns the raised level: going from 2 to 3 selects index 2, the third model.
    const size_t index = static_cast<size_t>(Level() - 1);
    EatInTable* table = eatInTableList[index].Get();
    engine::SceneObject* model = table ? table->tableVisiable.Get() : nullptr;
    engine::Ref<UpgradableTable> self(this);
    auto done = [self, index] {
        if (!self) return;
        // Cleared before UpdateUI runs below, which would otherwise hide the video button again.
        self->upgrading_ = false;
        self->SetButtonsShown(true);
        if (EatInTable* t = self->eatInTableList[index].Get()) {
            const engine::SceneObject& at = t->tableVisiable ? *t->tableVisiable.Get() : t->Owner();
            Managers::Resource().Create("VFX/ConfettiBlastRainbow").GetTransform().SetPosition(at.GetTransform().Position() +
                                                                                               engine::Vec3{0, 0.5f, 0});
        }
        // Comes after SetButtonsShown(true), which shows both buttons regardless of level; at the
        // top level this hides the video button again.
        self->UpdateUI();
    };
    // Without a model there is nothing to animate, so the upgrade finishes at once and the buttons
    // are not left hidden.
    if (!model) {
        done();
        return;
    }
    // Shrunk before it is shown, so the model does not appear at full size during the delay.
    model->GetTransform().SetLocalScale({0, 0, 0});
    ShowModel(index, true);
    table->ResetTable();
    scaleIn_.Kill();
    scaleIn_ = engine::Tween::LocalScale(model->GetTransform(), 1.0f, 0.2f);
    // The 0.2 s delay and the 0.2 s scaling put the end of the upgrade about 0.4 s after the
    // purchase.
    scaleIn_.SetEase(engine::Ease::OutBack).SetDelay(0.2f).OnComplete(done);
}

void UpgradableTable::UpgradeByMoney() {
    // Upgrade has the same guard, but returns silently, so it is repeated here before any cash is
    // taken.
    if (upgrading_ || IsMaxLevel()) return;
    CurrencyDataModel& wallet = Data::Currency();
    const double cost = CurLevelUpgradeCost();
    if (!wallet.CheckCashEnough(cost)) return;
    // The source is built before the level rises, so it names the level paid from:
    // "RVTables3_Level2" for build id 3 going from 2 to 3.
    wallet.CostCash(cost, "Money_Spend", UpgradeSource(), true);
    wallet.Save();
    Upgrade();
}

void UpgradableTable::UpgradeByRv() {
    if (upgrading_ || IsMaxLevel()) return;
    const std::string source = UpgradeSource();
    CurrencyDataModel& wallet = Data::Currency();
    // Tickets go first; an ad is requested only when there is none to spend.
    if (wallet.CheckTicketsEnough(1)) {
        wallet.CostTickets(1, "RVTables", source);
        Upgrade();
        EventCenter::Invoke("OnWatchRVSuccess");
        return;
    }
    AdsManager* ads = Managers::AD();
    if (!ads) return;
    engine::Ref<UpgradableTable> self(this);
    // The ad reports back later. If the level has moved from 2 to 3 by then, the comparison fails
    // and the reward raises nothing.
    const int from = Level();
    ads->TryShowRewardedAd("RVTables", source, [self, from](bool success) {
        // Paid once, for the level it was asked at.
        if (success && self && self->Level() == from) self->Upgrade();
    });
}

void UpgradableTable::Reflect(engine::Fields<UpgradableTable>& f) {
    f.Field("eatInTableList", &UpgradableTable::eatInTableList)
        .Field("upgradeCostList", &UpgradableTable::upgradeCostList)
        .Field("rVTableBuildLock", &UpgradableTable::rVTableBuildLock)
        .Field("btn_Money", &UpgradableTable::btn_Money)
        .Field("btn_RV", &UpgradableTable::btn_RV)
        .Field("level_txt", &UpgradableTable::level_txt)
        .Field("cost_txt", &UpgradableTable::cost_txt)
        .Field("rv_img", &UpgradableTable::rv_img)
        .Field("ticket_img", &UpgradableTable::ticket_img)
        .Field("fill", &UpgradableTable::fill)
        .Field("upgradeLabel", &UpgradableTable::upgradeLabel);
}

// [SECTION] the panel over the table

void UpgradeableTable_UI::Start() {
    // On the dialog canvas the panel takes taps; a world-space label leaves them to the joystick.
    if (UIManager* ui = Managers::TryUI())
        if (engine::Canvas* layer = ui->LowerRuntimeElements()) Owner().SetParent(&layer->Owner(), false);
    // Run once now so the panel is placed or hidden without waiting for the first late update.
    LateUpdate();
}

void UpgradeableTable_UI::OnEnable() {
    if (UpgradableTable* table = upgradableTable.Get()) table->UpdateUI();
}

void UpgradeableTable_UI::LateUpdate() {
    UpgradableTable* table = upgradableTable.Get();
    if (!table) {
        // The level it belonged to is gone.
        engine::SceneObject::Destroy(&Owner());
        return;
    }
    RVTableBuildLock* lock = table->rVTableBuildLock.Get();
    const BuildableObject* build = lock ? lock->GetBuild() : nullptr;
    // The build check comes before the lock is used, and a build can only have come from a
    // non-null lock.
    bool shown = table->Owner().ActiveInHierarchy() && build && build->buildLevel > 0 && lock->IsVIPTable();
    const engine::SceneObject& at = anchor ? *anchor.Get() : table->Owner();
    const Player* player = engine::SceneObject::FindObjectOfType<Player>();
    // The limit is inclusive: at the default of 5, a player exactly 5 away still sees the panel.
    shown = shown && player && engine::Vec3::Distance(player->Position(), at.GetTransform().Position()) <= showDistance;
    const engine::Camera* camera = engine::Camera::Main();
    engine::Vec3 screen{};
    if (shown && camera) {
        screen = camera->WorldToScreenPoint(at.GetTransform().Position());
        // A point behind the camera can still project to screen coordinates, so only positive
        // depth counts as visible.
        shown = screen.z > 0;
    }
    // Switches the children and leaves the panel's own object active, so this method can go on
    // running and show them again.
    for (size_t i = 0; i < Owner().GetTransform().ChildCount(); ++i) Owner().GetTransform().GetChild(i).Owner().SetActive(shown);
    if (!shown) return;
    const engine::Transform* parent = GetTransform().Parent();
    const engine::Vec3 local = parent ? parent->InverseTransformPoint({screen.x, screen.y, 0}) : engine::Vec3{screen.x, screen.y, 0};
    // The offset is added after the conversion to the parent's space, so it is measured in canvas
    // units, not screen pixels.
    GetTransform().SetLocalPosition(local + screenOffset);
}

// [SECTION] sun umbrella

void PoolSunUmbrella::Start() {
    // The callback holds a bare this, so it must be removed before the umbrella goes; OnDestroy
    // does that.
    if (EatInTable* table = eatInTable.Get()) listenerId_ = table->AddTableCustomerState([this](bool seated) { SetUmbrellaActive(seated); });
}

void PoolSunUmbrella::OnDestroy() {
    if (EatInTable* table = eatInTable.Get(); table && listenerId_ >= 0) table->RemoveTableCustomerState(listenerId_);
    listenerId_ = -1;
}

void PoolSunUmbrella::SetUmbrellaActive(bool active) {
    if (engine::Animator* a = animator.Get()) a->SetBool("isOpen", active);
}

void PoolSunUmbrella::Reflect(engine::Fields<PoolSunUmbrella>& f) {
    f.Field("eatInTable", &PoolSunUmbrella::eatInTable).Field("animator", &PoolSunUmbrella::animator);
}

}  // namespace EatInSystem
