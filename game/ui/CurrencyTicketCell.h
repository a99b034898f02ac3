#pragma once
// The HUD's ticket counter: the plain count, redrawn on "RefreshCurrency" while active.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Text.h"

class CurrencyTicketCell : public engine::Component {
public:
    engine::Ref<engine::Text> txt_cashCount;
    int32_t ticketShow = 0;

    void OnEnable() override;
    void OnDisable() override;
    void RefreshCurrency();

    static void Reflect(engine::Fields<CurrencyTicketCell>& f) { f.Field("txt_cashCount", &CurrencyTicketCell::txt_cashCount); }
};
