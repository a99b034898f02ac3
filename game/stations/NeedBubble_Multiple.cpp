/*
 * Shows several needs in one bubble, or a single description. Init fills parallel lists of types,
 * counts and icons, where index i also selects roots[i]; UpdateData finds an entry by type,
 * rewrites its text and pulses it. Show and Hide switch the whole bubble, and disabling the
 * component clears and hides it. One timer and one isPoping flag serve all entries.
 */
#include "game/stations/NeedBubble_Multiple.h"

#include "engine/core/Time.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "game/framework/Managers.h"

namespace {

void SetRootActive(BubbleRoot* root, bool active) {
    if (root) root->Owner().SetActive(active);
}

}  // namespace

// [SECTION] lifecycle

void NeedBubble_Multiple::Update() {
    if (!isPoping) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    isPoping = false;
    // The index of the pulsed entry is not kept, so every root is sent back to scale 1; for the
    // others this changes nothing visible.
    for (auto& root : roots)
        if (BubbleRoot* r = root.Get()) engine::Tween::LocalScale(r->GetTransform(), 1.f, 0.1f).SetTarget(r->Owner());
}

void NeedBubble_Multiple::OnDisable() {
    Clear();
    Hide();
}

// [SECTION] operations

void NeedBubble_Multiple::Init(const std::vector<ItemType>& types, const std::vector<int>& counts, ShowType type) {
    // The lists are appended to below, so leftovers from an earlier Init would shift the indices
    // away from the roots.
    Clear();
    showType = type;
    for (size_t i = 0; i < types.size(); ++i) {
        if (i >= roots.size() || !roots[i]) {
            // More entries than the bubble was built with: the rest cannot be shown.
            engine::Log::Error("bubble的条目不足以显示" + ItemTypeName(types[i]));
            // Stopping, rather than skipping the entry, keeps list index and root index equal.
            break;
        }
        SetRootActive(roots[i].Get(), true);
        roots[i]->Show(BubbleRoot::BubbleType::Icon_Description);
        itemTypes.push_back(types[i]);
        // A type without a matching count gets a maximum of 0, so the lists stay equally long.
        maxCounts.push_back(i < counts.size() ? counts[i] : 0);
        curCounts.push_back(0);
        iconSprite.push_back(Managers::Resource().LoadIcon("Icon_item_" + ItemTypeName(types[i])));
        // Reads the lists at index i, so it must follow the pushes above.
        SetEntryText(static_cast<int>(i));
    }
}

void NeedBubble_Multiple::Init(const std::string& description) {
    Clear();
    if (roots.empty() || !roots[0]) return;
    SetRootActive(roots[0].Get(), true);
    // No type is recorded for a description. Show reactivates roots by recorded type, so after a
    // Hide the description needs another Init.
    roots[0]->Init(description);
}

void NeedBubble_Multiple::UpdateData(ItemType itemType, int curCount) {
    for (size_t i = 0; i < itemTypes.size(); ++i) {
        if (itemTypes[i] != itemType) continue;
        curCounts[i] = curCount;
        SetEntryText(static_cast<int>(i));
        Pop(static_cast<int>(i));
        // The first match ends the search; a type listed twice has just its first entry updated.
        return;
    }
    engine::Log::Error("bubble中并不包含" + ItemTypeName(itemType) + "类型的图标数据！");
}

void NeedBubble_Multiple::Show() {
    // A repeated Show must not restart the growth from zero.
    if (isShow_) return;
    isShow_ = true;
    if (engine::SceneObject* root = visiableRoot.Get()) root->SetActive(true);
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(true);
    for (size_t i = 0; i < itemTypes.size() && i < roots.size(); ++i) SetRootActive(roots[i].Get(), true);
    engine::Transform& t = GetTransform();
    t.SetLocalScale(engine::Vec3::Zero());
    engine::Transform* grown = &t;
    engine::Tween::LocalScale(t, 1.f, 0.3f).SetTarget(Owner()).OnComplete([grown] { grown->SetLocalScale(engine::Vec3::One()); });
}

void NeedBubble_Multiple::Hide() {
    if (engine::SceneObject* root = visiableRoot.Get()) root->SetActive(false);
    for (auto& root : roots) SetRootActive(root.Get(), false);
    if (engine::Canvas* c = canvas.Get()) c->SetEnabled(false);
    isPoping = false;
    timer = popInterval;
    // Without this reset, the next Show would return early and leave the bubble hidden.
    isShow_ = false;
}

void NeedBubble_Multiple::Clear() {
    itemTypes.clear();
    maxCounts.clear();
    curCounts.clear();
    iconSprite.clear();
    for (auto& root : roots) SetRootActive(root.Get(), false);
}

void NeedBubble_Multiple::Pop(int index) {
    // While one entry pulses, a request for another is dropped, though its text has already been
    // updated.
    if (isPoping || index < 0 || index >= static_cast<int>(roots.size())) return;
    isPoping = true;
    if (BubbleRoot* root = roots[index].Get())
        engine::Tween::LocalScale(root->GetTransform(), 1.2f, 0.1f).SetTarget(root->Owner());
    timer = popInterval;
}

std::string NeedBubble_Multiple::EntryText(int index) const {
    if (index < 0 || index >= static_cast<int>(roots.size()) || !roots[index]) return {};
    return roots[index]->ShownText();
}

void NeedBubble_Multiple::SetEntryText(int index) {
    // With a maximum of 5 and a current count of 2, the text is "2/5" in MaxCountAndCurCount mode,
    // else the remaining "3". The index is not checked here; both callers pass one taken from the
    // lists.
    const int max = maxCounts[index];
    const int cur = curCounts[index];
    const std::string text = showType == ShowType::MaxCountAndCurCount ? std::to_string(cur) + "/" + std::to_string(max)
                                                                       : std::to_string(max - cur);
    if (BubbleRoot* root = roots[index].Get()) root->Init(iconSprite[index], text);
}

// [SECTION] registration

void NeedBubble_Multiple::Reflect(engine::Fields<NeedBubble_Multiple>& f) {
    f.Field("visiableRoot", &NeedBubble_Multiple::visiableRoot)
        .Field("canvas", &NeedBubble_Multiple::canvas)
        .Field("roots", &NeedBubble_Multiple::roots)
        .Field("popInterval", &NeedBubble_Multiple::popInterval)
        .Field("showType", &NeedBubble_Multiple::showType);
}
