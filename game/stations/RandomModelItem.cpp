/*
 * One pass sets every model on or off, so the previous pick is hidden without being remembered.
 */
#include "game/stations/RandomModelItem.h"

#include <random>

#include "game/stations/Designer.h"

void RandomModelItem::OnEnable() {
    const int n = static_cast<int>(randomModelList.size());
    if (n <= 0) return;
    const int shown = Designer::RandomIndex(n);
    for (int i = 0; i < n; ++i)
        if (auto* model = randomModelList[i].Get()) model->SetActive(i == shown);
}
