/*
 * Shows the star level and its progress bar and plays the gain of stars. A star change reaches
 * FlyStar, which fixes the fill targets and starts Burst; on the main panel stars fly out and push
 * the back bar forward as they land, then UpdateUI runs the front bar and the count after them.
 * When that fill ends, OnFillDone may raise the level and call UpdateUI again, so a large gain
 * climbs level by level. curLevel_show and curStar_show hold what is on screen and can lag behind
 * StarSystem while this plays.
 */
#include "game/ui/StarCell.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/camera/Camera.h"
#include "engine/data/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIScreen.h"
#include "game/framework/Managers.h"
#include "game/framework/PlayerPrefs.h"
#include "game/framework/UIManager.h"
#include "game/progression/StarSystem.h"
#include "game/ui/HudTables.h"
#include "game/ui/ReddotUI.h"

namespace {

// A missing entry reads as 0, so the pass counts as locked until 1 is stored.
bool BattlePassUnlocked() { return PlayerPrefs::GetInt("BattlePassUnlock", 0) == 1; }

// The share of the span; a level without a span shows a full bar.
float Share(int stars, int span) { return span > 0 ? std::clamp(static_cast<float>(stars) / span, 0.0f, 1.0f) : 1.0f; }

}  // namespace

void StarCell::OnEnable() {
    StarSystem::onStarChanged().Add(this, [this](int count) { FlyStar(count); });
    StarSystem::onLevelChanged().Add(this, [this] { OnLevelChanged(); });
    loadingDone_.Listen(*this, [this] { RefreshCellUI(); });
    RefreshCellUI();
}

// Drops whatever is still playing. The counts live in StarSystem and OnEnable redraws from them,
// so no stars are lost with the animation.
void StarCell::OnDisable() {
    StarSystem::onStarChanged().Remove(this);
    StarSystem::onLevelChanged().Remove(this);
    loadingDone_.Stop();
    burst_.Stop();
    filling_.Stop();
    fillTween_.Kill();
}

// Jumps straight to the current state without animation. Nothing is drawn before the tables are
// ready, which is why OnEnable also listens for the end of loading and calls this again.
void StarCell::RefreshCellUI() {
    if (!HudTables::Ready()) return;
    curLevel_show = StarSystem::CurLevel();
    if (StarSystem::IsMax()) {
        if (txt_level) txt_level->text = std::to_string(curLevel_show);
        ShowFill(1);
    } else {
        // Requirements are running totals, so the level's own share is a difference. With 10 for
        // level 1 and 25 for level 2, 18 stars at level 2 give low 10 and span 15: the text reads
        // 8/15 and the bar stands at about 0.53.
        const int low = StarSystem::GetLevelStarReq(curLevel_show - 1);
        const int span = StarSystem::GetLevelStarReq(curLevel_show) - low;
        curStar_show = StarSystem::StarCount() - low;
        ShowFill(Share(curStar_show, span));
        if (txt_star) txt_star->text = std::to_string(curStar_show) + "/" + std::to_string(span);
        if (txt_level) txt_level->text = std::to_string(curLevel_show);
    }
    RefreshReddot();
}

void StarCell::RefreshReddot() {
    if (!isMainPanel || !battlePassReddot) return;
    engine::SceneObject& dot = battlePassReddot->Owner();
    if (!BattlePassUnlocked()) {
        dot.SetActive(false);
        return;
    }
    dot.SetActive(true);
    battlePassReddot->InitUI();
}

void StarCell::OnLevelChanged() {
    if (isMainPanel && battlePassReddot && BattlePassUnlocked()) battlePassReddot->Owner().SetActive(true);
}

// The targets are measured against the level on screen, not the one the new total may reach. With
// 15 stars to the level and 20 collected, the target is clamped to a full bar and the rise in
// level is left to OnFillDone.
void StarCell::FlyStar(int count) {
    if (count == 0) return;
    hittedStar = 0;
    fixStarCount = count;
    if (StarSystem::IsMax()) {
        targetStar = levelStep = 0;
        currentFillAmount = targetFillAmount = 1;
    } else {
        const int low = StarSystem::GetLevelStarReq(curLevel_show - 1);
        levelStep = StarSystem::GetLevelStarReq(curLevel_show) - low;
        targetStar = StarSystem::StarCount() - low;
        currentFillAmount = fill ? fill->FillAmount() : 0;
        targetFillAmount = levelStep > 0 ? std::clamp(static_cast<float>(targetStar) / levelStep, 0.0f, 1.0f) : 0.0f;
    }
    burst_.Stop();
    burst_ = engine::StartRoutine(*this, Burst());
}

engine::Task<void> StarCell::Burst() {
    // Other widgets send no stars and go directly to the bar.
    if (!isMainPanel) {
        UpdateUI();
        co_return;
    }
    engine::SceneObject* layer = nullptr;
    if (UIManager* ui = Managers::TryUI())
        if (engine::Canvas* upper = ui->UpperRuntimeElements()) layer = &upper->Owner();
    engine::SceneObject& stars = engine::SceneObject::Create("Stars", layer);
    engine::Ref<engine::SceneObject> starsRef(&stars);
    // Stars are earned on a build spot's label, where the player stands: they burst from there.
    const engine::Camera* camera = engine::Camera::Main();
    const engine::SceneObject* player = engine::SceneObject::FindWithTag("Player");
    if (camera && player) {
        const engine::Vec3 screen = camera->WorldToScreenPoint(player->GetTransform().Position());
        // A point behind the camera has no usable screen position, so the stars then stay where
        // they were created.
        if (screen.z > 0) stars.GetTransform().SetPosition({screen.x, screen.y, 0});
    }
    const int count = fixStarCount;
    for (int i = 0; i < count; ++i) {
        // Stars leave 0.1 s apart and each flies 1.5 s (0.5 out, 0.3 settling, 0.7 to the target),
        // so the last of five lands about 1.9 s after the first one starts.
        if (i > 0) co_await engine::WaitSeconds(0.1);
        engine::SceneObject* star =
            starSpritePref.empty() ? nullptr : engine::Resources::Current().TryInstantiate(starSpritePref, starsRef.Get());
        if (!star) {
            OnStarHitted();  // a star without a look lands at once
            continue;
        }
        star->SetActive(true);
        star->GetTransform().SetLocalScale({0.5f, 0.5f, 0});
        StarSeq(*star, i);
    }
    engine::Ref<StarCell> self(this);
    // Stars without a look have been counted as landed too, so they cannot hold up this wait; a
    // destroyed cell ends it as well.
    auto allLanded = [self] { return !self || self->hittedStar >= self->fixStarCount; };
    co_await engine::WaitUntil(allLanded);
    // The landed stars were only switched off; they are children of this object and go with it.
    if (starsRef) engine::SceneObject::Destroy(starsRef.Get());
    UpdateUI();
}

void StarCell::StarSeq(engine::SceneObject& star, int index) {
    engine::Transform& t = star.GetTransform();
    // The scatter is spread on a golden-angle spiral, not drawn: the HUD takes nothing from the
    // seeded source the simulation draws from.
    const float radius = static_cast<float>(static_cast<int>(engine::UIScreen::Current().size.x * 300) / 1080);
    // At a screen width of 1080 the radius is 300 pixels, at 720 it is 200. Star 0 lands about 80
    // pixels out and star 6 about 289; star 7 returns to the inner distance at another angle.
    const float angle = 2.39996323f * static_cast<float>(index);
    const float r = radius * std::sqrt((static_cast<float>(index % 7) + 0.5f) / 7.0f);
    const engine::Vec3 here = t.Position();
    const engine::Vec3 scatter{here.x + r * std::cos(angle), here.y + r * std::sin(angle), here.z};
    engine::Ref<StarCell> self(this);
    engine::Ref<engine::SceneObject> starRef(&star);
    auto seq = engine::Sequence::Create();
    // The target's position is read once, while the sequence is built, so a target that moves
    // later is not followed.
    seq.Append(engine::Tween::Move(t, scatter, 0.5f).SetEase(engine::Ease::InSine))
        .Join(engine::Tween::LocalScale(t, 1.3f, 0.5f).SetEase(engine::Ease::OutBack))
        .Append(engine::Tween::LocalScale(t, 1.0f, 0.3f))
        .Append(engine::Tween::Move(t, GetTargetAnchor(), 0.7f).SetEase(engine::Ease::OutSine))
        .Join(engine::Tween::LocalScale(t, 0.8f, 0.7f))
        .AppendCallback([self, starRef] {
            if (starRef) starRef->SetActive(false);
            if (self) self->OnStarHitted();
        });
    seq.SetTarget(star);
}

engine::Vec3 StarCell::GetTargetAnchor() const {
    // On the overlay canvases the stars and the target share one space: screen pixels.
    const engine::SceneObject* at = target ? target.Get() : &Owner();
    return at->GetTransform().Position();
}

// Moves only the back bar, by the share of stars landed: from 0.2 towards 0.6, the second of five
// stars sets 0.36. The front bar waits for UpdateUI.
void StarCell::OnStarHitted() {
    ++hittedStar;
    if (engine::Image* back = backFill.Get()) {
        back->Owner().SetActive(true);
        const float k = fixStarCount > 0 ? std::clamp(static_cast<float>(hittedStar) / fixStarCount, 0.0f, 1.0f) : 0.0f;
        back->SetFillAmount(currentFillAmount + (targetFillAmount - currentFillAmount) * k);
    }
}

// The animation starts from the count last shown, and curStar_show takes the new count at once.
// The level on screen supplies the limits, so it must be set before this is called.
void StarCell::UpdateUI() {
    if (StarSystem::IsMax()) {
        if (txt_level) txt_level->text = std::to_string(StarSystem::CurLevel());
        ShowFill(1);
        return;
    }
    const int low = StarSystem::GetLevelStarReq(curLevel_show - 1);
    const int span = StarSystem::GetLevelStarReq(curLevel_show) - low;
    const int now = StarSystem::StarCount() - low;
    const int from = curStar_show;
    curStar_show = now;
    filling_.Stop();
    filling_ = engine::StartRoutine(*this, FillAnimation(from, now, span));
}

engine::Task<void> StarCell::FillAnimation(int from, int to, int span) {
    // OnFillDone can start the next fill from inside the one that is ending; waiting a frame keeps
    // the new fill's work out of that call.
    co_await engine::NextFrame();
    auto done = std::make_shared<bool>(false);
    engine::Ref<StarCell> self(this);
    fillTween_.Kill();
    fillTween_ = engine::Tween::FloatFromTo(static_cast<float>(from), static_cast<float>(to), 0.3f, [self, span](float v) {
                     if (!self) return;
                     // The cast drops the fraction, so 8.7 shows as 8. The text is not clamped as
                     // the bar is: 20 stars against a span of 15 read 20/15 on a full bar.
                     if (self->txt_star) self->txt_star->text = std::to_string(static_cast<int>(v)) + "/" + std::to_string(span);
                     self->ShowFill(span > 0 ? std::clamp(v / span, 0.0f, 1.0f) : 1.0f);
                 })
                     .SetEase(engine::Ease::InSine)
                     .SetTarget(Owner())
                     .OnComplete([done] { *done = true; });
    auto finished = [done] { return *done; };
    co_await engine::WaitUntil(finished);
    curLevel_show = StarSystem::CurLevel();
    if (txt_level) txt_level->text = std::to_string(curLevel_show);
    OnFillDone();
    if (engine::Image* back = backFill.Get()) {
        // The back bar is matched to the front one before it is hidden, so it does not reappear at
        // an old amount.
        back->SetFillAmount(fill ? fill->FillAmount() : 0);
        back->Owner().SetActive(false);
    }
}

void StarCell::OnFillDone() {
    // Another widget's fill ends here: it shows the count and has no level to raise.
    if (!isMainPanel || StarSystem::IsMax()) return;
    const int level = StarSystem::CurLevel();
    if (StarSystem::StarCount() < StarSystem::GetLevelStarReq(level)) return;
    // One level per fill: with totals of 25 and 45 for levels 2 and 3, 50 stars at level 2 take
    // two rounds to reach level 4. The level is stored before the event so that listeners read the
    // new one, and curLevel_show is set before UpdateUI, which derives the new span from it.
    StarSystem::SetCurLevel(level + 1);
    curLevel_show = level + 1;
    StarSystem::InvokeLevelChanged();
    UpdateUI();
}

void StarCell::ShowFill(float amount) {
    if (engine::Image* bar = fill.Get()) bar->SetFillAmount(amount);
}

void StarCell::Reflect(engine::Fields<StarCell>& f) {
    f.Field("target", &StarCell::target)
        .Field("txt_level", &StarCell::txt_level)
        .Field("txt_star", &StarCell::txt_star)
        .Field("backFill", &StarCell::backFill)
        .Field("fill", &StarCell::fill)
        .Field("starSpritePref", &StarCell::starSpritePref)
        .Field("isMainPanel", &StarCell::isMainPanel)
        .Field("battlePassReddot", &StarCell::battlePassReddot);
}
