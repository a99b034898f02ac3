#pragma once
// Which quests are claimed through the quest-complete dialog (1) rather than at once (0), indexed
// like the quest list.
#include <vector>

#include "engine/data/Reflection.h"

namespace VantoQuest {

class QuestPopPanelList {
public:
    std::vector<int> popPanelConfigList;

    // True when the quest at `index` opens the dialog; an index past the list claims at once.
    bool OpensDialog(int index) const {
        return index >= 0 && static_cast<size_t>(index) < popPanelConfigList.size() && popPanelConfigList[static_cast<size_t>(index)] != 0;
    }

    static void Reflect(engine::Fields<QuestPopPanelList>& f) { f.Field("popPanelConfigList", &QuestPopPanelList::popPanelConfigList); }
};

}  // namespace VantoQuest
