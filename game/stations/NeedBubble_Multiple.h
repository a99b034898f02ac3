#pragma once
// The world-space bubble over a customer, chair or table: one entry per item type with its icon and a
// count, or a single line of text ("No Seat!").
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Canvas.h"
#include "game/stations/BubbleRoot.h"
#include "game/stations/ItemType.h"

class NeedBubble_Multiple : public engine::Component {
public:
    enum class ShowType { OnlyResidueCount = 0, MaxCountAndCurCount = 1 };

    engine::Ref<engine::SceneObject> visiableRoot;
    bool isPoping = false;
    float timer = 0;
    std::vector<int> maxCounts;
    std::vector<int> curCounts;
    engine::Ref<engine::Canvas> canvas;
    std::vector<engine::Ref<BubbleRoot>> roots;
    std::vector<std::string> iconSprite;  // icon names, one per entry
    std::vector<ItemType> itemTypes;
    float popInterval = 0.1f;
    ShowType showType = ShowType::OnlyResidueCount;

    void Update() override;  // runs the pop
    void OnDisable() override;  // cleared and hidden

    bool IsShow() const { return isShow_; }
    void Init(const std::vector<ItemType>& types, const std::vector<int>& counts, ShowType type);
    void Init(const std::string& description);
    // Logs "bubble中并不包含{0}类型的图标数据！" for a type the bubble does not list.
    void UpdateData(ItemType itemType, int curCount);
    void Show();
    void Hide();
    void Clear();
    void Pop(int index);
    // The text of entry i as shown now; empty when out of range.
    std::string EntryText(int index) const;

    static void Reflect(engine::Fields<NeedBubble_Multiple>& f);

private:
    void SetEntryText(int index);

    bool isShow_ = false;
};
