#pragma once
// The HUD's token counter: the plain count, redrawn on "RefreshTokenCount" while active.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

class CurrencyTokenCell : public engine::Component {
public:
    engine::Ref<engine::Text> txt_cashCount;
    int32_t tokenShow = 0;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshCurrency();

    static void Reflect(engine::Fields<CurrencyTokenCell>& f) { f.Field("txt_cashCount", &CurrencyTokenCell::txt_cashCount); }
};
